// The builder's way into the grammar compiler. Nothing touches a file: the compiler's callbacks
// read from a text and write to a buffer.
#pragma once

#include <string_view>

#include "support/auto_buffer.h"

namespace pres::namexp_imp {

// Compiles dictionary text and appends the resource to `dictionary`. Returns 0 or the compiler's
// code. Any number of threads may compile at once.
int build_and_write_nlp_dict(std::string_view text, support::AutoBuffer& dictionary);

}  // namespace pres::namexp_imp
