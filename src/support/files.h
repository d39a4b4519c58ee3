// Whole files, read at once. Nothing here logs, and any thread may call it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, file_closer>;

// True for anything that exists and is not a directory.
bool file_exists(const std::string& path);

// When the file was last changed; 0 when it cannot be examined.
std::time_t modification_time(const std::string& path);

// The file's bytes; nothing when it cannot be opened or read to its end.
std::optional<std::string> read_bytes(const std::string& path);

// The number, from 1, of the first line of the file that holds a zero byte; 0 when none does or the
// file cannot be read. No text of the library's holds one, and every reader would take it for the
// end of a line or of the file, so a file that holds one is damaged. Zero bytes at the very end are
// let be: they are the terminator of a C string that was written out with it.
size_t line_with_zero_byte(const std::string& path);

// Replaces `lines` by the lines of a file and returns the buffer that they point into, or null when
// the file cannot be read. Each line is followed by a zero byte. Any run of CR and LF is one line
// end, a zero byte ends the text, and a text that ends with a line end has a last, empty line.
[[nodiscard]] std::unique_ptr<char[]> read_lines(const std::string& path,
                                                 std::vector<std::string_view>& lines,
                                                 bool skip_bom = false);

constexpr int read_file_unreadable = 100;
constexpr int read_file_no_memory = 101;

// Reads a file into `buffer`, with a line feed added unless it ends in one; `length` is the size of
// the file itself. Returns 0 or one of the codes above. A file that cannot be opened is also named
// on the standard error stream.
int read_file(const std::string& path, std::string& buffer, size_t& length);

}  // namespace support
