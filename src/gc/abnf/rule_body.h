// Builds the network of a rule's body from its tokens.
#pragma once

#include <string_view>

#include "gc/abnf/token.h"
#include "gc/errors.h"
#include "gc/net/compile_net.h"

namespace gc {

// Names of the form _ti_..._ belong to the compiler.
bool is_reserved_name(std::string_view name);

// The body ends with its ';'. An error inside brackets is placed at the outermost opening one.
int compile_body(Tokens body, bool gdb, NetHandle& net, ErrorRecord& error);

}  // namespace gc
