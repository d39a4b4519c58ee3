// The conditions of boundary rules: what each asks of the units around a position.
#pragma once

#include <cstddef>
#include <string_view>

#include "tts/chinese/prosody/boundary_rules.h"

namespace tts {

// `record` runs from a condition record to the end of its block. A record that is cut short, or
// names a feature or a comparison that does not exist, is false.
bool brt_condition_holds(const brt_context& rules, size_t position, std::string_view record);

}  // namespace tts
