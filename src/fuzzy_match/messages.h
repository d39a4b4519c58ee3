// The matcher's few messages, handed to the sink that its host has set; without one they go
// nowhere, so the matcher never writes to a stream of the process.
#pragma once

#include "fuzzy_match/fuzzy_match.h"

namespace fuzzy_match {

[[gnu::format(printf, 2, 3)]] void report(MessageLevel level, const char* format, ...);

}  // namespace fuzzy_match
