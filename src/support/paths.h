// Paths as byte strings. Both '/' and '\' separate on input, and a leading pair of backslashes is
// kept as it is. Any thread may call these.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace support {

// The most that the two sides of a join may hold together.
constexpr size_t max_path = 260;

constexpr std::string_view path_separators = "/\\";
constexpr std::string_view network_prefix = "\\\\";

// The bytes up to and including the last separator; 0 without one.
constexpr size_t directory_size(std::string_view path, char separator = '/') {
  const size_t last = path.rfind(separator);
  return last == path.npos ? 0 : last + 1;
}

bool is_dir(const std::string& path);

// Begins with '/' or two backslashes, or holds a ':' anywhere: absolute on some system. The
// grammar compiler takes its sources' paths so.
bool is_absolute_path(std::string_view path);

// Begins with '/', the one absolute form on this system. A path of the library's configuration is
// judged by this, so that a relative name that holds a ':' or begins with two backslashes is still
// taken in the directory that it is relative to.
bool is_rooted_path(std::string_view path);

// Absolute, and free of "/./", "/../" and "//".
bool is_normal_path(std::string_view path);

// What becomes of several separators at the very start of a path.
enum class leading_run { single, pair };

// Makes every separator `separator` and every run of them one. Returns the length after a backslash
// prefix.
size_t unify_separators(std::string& path, char separator, leading_run leading);

// Unifies the separators, keeping a leading pair, and ends the path of an existing directory with
// one. Returns the length after a backslash prefix.
size_t normalize_separators(std::string& path, char separator = '/');

// The same for a copy of the first 259 bytes.
std::string normalize_separators_str(std::string_view path, char separator = '/');

// Normalises both and appends the name to the base with one separator between them. False, with the
// base unchanged, when together they are longer than max_path.
[[nodiscard]] bool path_join(std::string& base, std::string_view name, char separator = '/');

// The same for a copy of the base's first 259 bytes. Throws std::logic_error where path_join fails.
std::string path_join_str(std::string_view base, std::string_view name, char separator = '/');

// The normalised path up to and including its last separator; empty when it has none.
std::string dir_of_path(std::string_view path, char separator = '/');

// The rest of the normalised path.
std::string file_name_of(std::string_view path);

// Resolves "." and ".." in a path that is not normal; empty when a ".." leaves nothing.
std::string normalize_path(std::string_view path);

}  // namespace support
