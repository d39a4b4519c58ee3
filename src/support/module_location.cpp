// The loader knows a library only by the name it was asked for, which may be relative to a working
// directory that has changed since. The kernel's memory map has the real path, so the library looks
// there for the mapping that holds its own code.
#include "support/module_location.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <stdexcept>

#include "support/files.h"
#include "support/paths.h"

namespace support {
namespace {

struct mapping {
  uintptr_t begin = 0;
  uintptr_t end = 0;
  std::string_view path;  // Empty for anonymous memory.
};

// A line reads "begin-end permissions offset device inode path", and the path may hold blanks.
mapping parse_mapping(const char* line) {
  constexpr std::string_view deleted_mark = " (deleted)";
  mapping parsed;
  int path_at = 0;
  std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %*s %*s %*s %*s %n", &parsed.begin, &parsed.end,
              &path_at);
  if (path_at == 0) return parsed;
  parsed.path = line + path_at;
  if (parsed.path.ends_with('\n')) parsed.path.remove_suffix(1);
  if (parsed.path.ends_with(deleted_mark)) parsed.path.remove_suffix(deleted_mark.size());
  return parsed;
}

template <typename Test>
std::string first_mapped_path(Test wanted) {
  constexpr size_t fields_before_path = 128;
  const file_handle map(std::fopen("/proc/self/maps", "re"));
  char line[fields_before_path + PATH_MAX];
  while (map && std::fgets(line, sizeof line, map.get()) != nullptr) {
    if (const mapping found = parse_mapping(line); wanted(found)) return std::string(found.path);
  }
  return {};
}

// A function without linkage, whose address is in this file whatever the host defines.
void* own_code() { return reinterpret_cast<void*>(&parse_mapping); }

}  // namespace

std::string library_path() {
  const auto address = reinterpret_cast<uintptr_t>(own_code());
  return first_mapped_path([&](const mapping& m) { return m.begin <= address && address < m.end; });
}

std::string executable_path(const char* caller) {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length > 0) return {path, static_cast<size_t>(length)};
  std::fprintf(stderr, "%s | readlink failed, ret = %d, errno = %d.", caller,
               static_cast<int>(length), errno);
  return {};
}

std::string module_file_name() {
  Dl_info info{};
  if (dladdr(own_code(), &info) == 0 || info.dli_fname == nullptr) return {};
  return file_name_of(info.dli_fname);
}

std::string sp::get_bin_pathname(const char* module_name) {
  if (reinterpret_cast<uintptr_t>(module_name) == IU_INVALID_HANDLE) {
    std::fputs("sp::get_bin_pathname | IU_INVALID_HANDLE not support, modname instead", stderr);
    return {};
  }
  if (module_name == nullptr) return dir_of_path(executable_path("sp::get_bin_pathname"));
  return dir_of_path(
      first_mapped_path([&](const mapping& m) { return m.path.find(module_name) != m.path.npos; }));
}

std::string parent_dir_of(const char* path) {
  const bool own = path == nullptr || std::string_view(path) == ".";
  std::string directory = own ? sp::get_bin_pathname() : dir_of_path(path);
  if (directory.size() <= 1) {
    if (path == nullptr) throw std::logic_error("parent_dir_of: no directory");
    return path;
  }
  const size_t above = directory.rfind('/', directory.size() - 2);
  if (above != directory.npos) directory.erase(above + 1);
  return directory;
}

const std::string& module_dir_holder::get_module_path() {
  if (module_path_.empty()) module_path_ = dir_of_path(library_path());
  return module_path_;
}

const std::string& module_dir_holder::get_module_dir() {
  if (module_base_.empty()) module_base_ = parent_dir_of(get_module_path().c_str());
  return module_base_;
}

const char* module_dir_holder::resolve_module_path(std::string& path, path_kind wanted) {
  if (!is_absolute_path(path)) path = path_join_str(get_module_path(), path);
  const bool found = wanted == path_kind::file ? file_exists(path) : is_dir(path);
  return found ? path.c_str() : nullptr;
}

}  // namespace support
