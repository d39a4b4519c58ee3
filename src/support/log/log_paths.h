// The path functions with which the log finds and makes its own files. Unlike those of paths.h they
// work on the text alone: they never ask whether a path is a directory, and a join adds no
// separator.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace support::ZORV_LOG {

// Makes every separator `separator` and every run of them one, after a leading pair of backslashes.
// Returns the length without that pair.
size_t normalize_path(std::string& path, char separator = '/');

// Appends the name to a directory that ends with a separator. False, with the directory unchanged,
// when together they are longer than max_path.
[[nodiscard]] bool join_path(std::string& directory, std::string_view name, char separator = '/');

// The normalised path up to and including its last separator; empty when it has none.
std::string file_dir(std::string_view path, char separator = '/');

// The library's file name; and the path and directory of the executable (selector 0) or the
// library.
std::string mod_file_name();
std::string mod_path_name(int module_selector);
std::string mod_dir(int module_selector);

// Puts that directory before a relative path, unless the two are too long to join.
void place_beside_module(std::string& path, int module_selector);

// When the file was last changed, in local time and at most 127 bytes; empty when that is not
// known.
std::string file_time_text(const std::string& path, const char* format = "%Y-%m-%d %H:%M:%S");

// Appends every directory on the way: "/var/log" gives "/var" and "/var/log". Returns 0, or -1 for
// an empty path.
int split_path(std::string_view path, std::vector<std::string>& parts);

// Makes the directory and those above it. Returns 0 or an error number; or -1 for an empty path,
// with `fail_if_exists` for an existing directory, and without `allow_deep` for more than two
// parts.
int make_dirs(const std::string& path, bool fail_if_exists, bool allow_deep);

// '?' matches one byte, and '*' whatever comes before the first occurrence of the bytes after it.
bool matches_wildcards(std::string_view name, std::string_view pattern);

// Appends the paths of the matching files in a directory, given with its final '/', and in its
// matching subdirectories. Returns 0 or the error number of the first failure.
int list_files(const std::string& directory, std::string_view pattern,
               std::vector<std::string>& paths);

}  // namespace support::ZORV_LOG
