// Cuts the lines of a grammar's body into tokens. No token spans two lines.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "gc/abnf/source.h"
#include "gc/abnf/token.h"
#include "gc/errors.h"

namespace gc {

// The tokens point into `texts`, which must not change while they are in use.
int tokenize_lines(std::span<const AbnfLine> lines, std::vector<AbnfToken>& tokens,
                   std::string& texts, ErrorRecord& error);

}  // namespace gc
