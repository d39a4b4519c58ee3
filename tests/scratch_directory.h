// A fresh directory for one test's files, removed with all it holds when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

inline std::string file_bytes(const std::string& path) {
  // A file that cannot be opened reads as empty text, just like an empty one.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class scratch_directory {
 public:
  scratch_directory() : path_(std::filesystem::temp_directory_path() / "pres_build_XXXXXX") {
    // mkdtemp replaces the six X's in place, so path_ holds the real name from here on.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
  }
  ~scratch_directory() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which would end the
    // process in a destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the directory while the other object still used it.
  scratch_directory(const scratch_directory&) = delete;
  scratch_directory& operator=(const scratch_directory&) = delete;

  const std::string& path() const { return path_; }
  std::string path(std::string_view name) const { return path_ + '/' + std::string(name); }

  // Returns the file's path.
  std::string write(std::string_view name, std::string_view bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes can be read as soon
    // as the path is returned.
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }
  std::string read(std::string_view name) const { return file_bytes(path(name)); }

 private:
  std::string path_;
};
