// The matcher's reading of text: GBK steps, trimming, splitting, numbers and lines. Every view that
// is returned points into the argument.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzy_match {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the text begins with a two-byte character.
bool is_gbk_pair(std::string_view text);

// The longest run of whole characters at the start that takes at most `max_size` bytes.
std::string_view gbk_prefix(std::string_view text, size_t max_size);

// Removes control bytes and `removable` from both ends. With `gbk`, two-byte characters are kept
// whole and the full-width blank is removed too.
std::string_view trim_text(std::string_view text, char removable, bool gbk);

// trim_text, once for each byte of `removables` in turn.
std::string_view trim_text_chars(std::string_view text, std::string_view removables = " ",
                                 bool gbk = false);

// Appends the non-empty pieces between the separators.
void split_by(std::string_view text, std::vector<std::string_view>& pieces,
              std::string_view separator);

// The decimal number that the text begins with, after any blanks, whatever the locale; 0 if none.
int leading_integer(std::string_view text);
float leading_float(std::string_view text);

// The trimmed lines of a file, a line longer than `max_line_size` coming as several; nothing when
// the file cannot be read, or holds a zero byte before its end, which is then reported.
std::optional<std::vector<std::string>> read_trimmed_lines(const char* path, size_t max_line_size);

}  // namespace fuzzy_match
