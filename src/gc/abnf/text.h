// What a grammar unit does to plain text and paths. Nothing here has state.
#pragma once

#include <string>
#include <string_view>

namespace gc {

// The text without the bytes below 0x20 and those of `set` at either end. With `gbk` the full-width
// blank goes too, and other pairs are never cut.
std::string_view trim_text(std::string_view text, std::string_view set = " ", bool gbk = false);

std::string_view strip_trailing_semicolon(std::string_view text);

// Checks only the shape of the sequences, which may be up to six bytes long. A zero byte is
// invalid.
bool validate_utf8(std::string_view text);

std::string join_path(std::string_view directory, std::string_view name);

}  // namespace gc
