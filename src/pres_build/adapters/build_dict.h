// The builder's way into the grammar compiler. Nothing touches a file: the compiler's callbacks
// read from a text and write to a buffer.
#pragma once

#include <string>

#include "support/auto_buffer.h"

namespace pres::namexp_imp {

// Compiles dictionary text and appends the resource to `dictionary`, where the compiler builds it
// in place. Returns 0 or the compiler's code; a compile that fails, by its code or by an exception,
// leaves the buffer as it was. The text is freed as soon as the compiler has read it, before the
// resource is made. Any number of threads may compile at once.
int build_and_write_nlp_dict(std::string text, support::AutoBuffer& dictionary);

}  // namespace pres::namexp_imp
