// The bounds of a repeat, as written between angle brackets with numbers of one or two digits:
//
//   3   three times        2+   twice or more
//   3-  up to three times  2-5  two to five times
#pragma once

#include <string_view>

namespace gc {

inline constexpr std::string_view repeat_characters = "+-0123456789";

// Where there is no upper bound, the maximum is unbounded_repeat.
int parse_repeat(std::string_view text, int& minimum, int& maximum);

}  // namespace gc
