// From pinyin as dictionaries print it to the spellings that the pack writer takes.
#pragma once

#include <string>
#include <string_view>

namespace default_pack {

// "lǜ" in UTF-8 gives "lv4", and "le" gives "le5". Empty for what is no syllable of the engine's.
std::string numbered_pinyin(std::string_view marked);

}  // namespace default_pack
