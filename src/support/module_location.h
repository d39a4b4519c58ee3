// Where this library and the running executable lie in the file system. Failures give an empty
// text; as the log may not be open yet, the few messages go to the standard error stream.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace support {

// The absolute path of the file that holds this code, with symbolic links resolved, whatever name
// it was loaded by.
std::string library_path();

// `caller` begins the message that is written on failure.
std::string executable_path(const char* caller);

// The library's file name as the dynamic loader knows it, without a directory.
std::string module_file_name();

namespace sp {

// As the address of a module name, this is refused.
constexpr uintptr_t IU_INVALID_HANDLE = UINTPTR_MAX;

// The directory, ending in '/', of the first mapped file whose path holds the name; of the
// executable when the name is null.
std::string get_bin_pathname(const char* module_name = nullptr);

}  // namespace sp

// The directory above the directory of the path, ending in '/'. Null and "." stand for the
// executable; throws std::logic_error when the path is null and that lies in the root.
std::string parent_dir_of(const char* path);

enum class path_kind { directory, file };

// Remembers the library's directory. It has no lock: start-up asks first, before any build can.
class module_dir_holder {
 public:
  // The library's directory and the one above it, each ending in '/'.
  const std::string& get_module_path();
  const std::string& get_module_dir();

  // Puts the library's directory before a relative path, in place. Returns the path when it names
  // an existing entry of the wanted kind, else null.
  const char* resolve_module_path(std::string& path, path_kind wanted);

 private:
  std::string module_path_;
  std::string module_base_;
};

}  // namespace support
