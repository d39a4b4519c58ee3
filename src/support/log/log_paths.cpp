#include "support/log/log_paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <memory>
#include <utility>

#include "support/files.h"
#include "support/log/log_config.h"
#include "support/module_location.h"
#include "support/paths.h"
#include "support/text/ascii.h"

namespace support::ZORV_LOG {
namespace {

constexpr mode_t directory_permissions = 0755;
constexpr size_t max_shallow_parts = 2;

bool is_separator(char c) { return path_separators.find(c) != std::string_view::npos; }

// The bytes of a leading "/", "\\" or "c:/".
size_t root_size(std::string_view path) {
  if (path.starts_with('/')) return 1;
  if (path.size() <= 2) return 0;
  if (path.starts_with(network_prefix)) return network_prefix.size();
  return is_letter(path[0]) && path[1] == ':' && is_separator(path[2]) ? 3 : 0;
}

struct directory_closer {
  void operator()(DIR* directory) const { closedir(directory); }
};

}  // namespace

size_t normalize_path(std::string& path, char separator) {
  return unify_separators(path, separator, leading_run::single);
}

bool join_path(std::string& directory, std::string_view name, char separator) {
  if (directory.size() + name.size() > max_path) return false;
  std::string tail(name);
  normalize_path(directory, separator);
  normalize_path(tail, separator);
  directory.append(tail, !directory.empty() && tail.starts_with(separator) ? 1 : 0);
  return true;
}

std::string file_dir(std::string_view path, char separator) {
  std::string normal(path);
  normalize_path(normal, separator);
  return normal.substr(0, directory_size(normal, separator));
}

std::string mod_file_name() { return module_file_name(); }

std::string mod_path_name(int module_selector) {
  return module_selector == log_module::executable ? executable_path("ZORV_LOG::mod_path_name")
                                                   : library_path();
}

std::string mod_dir(int module_selector) { return file_dir(mod_path_name(module_selector)); }

void place_beside_module(std::string& path, int module_selector) {
  if (is_rooted_path(path)) return;
  std::string placed = mod_dir(module_selector);
  if (join_path(placed, path)) path = std::move(placed);
}

std::string file_time_text(const std::string& path, const char* format) {
  const std::time_t time = modification_time(path);
  std::tm local{};
  if (time == 0 || localtime_r(&time, &local) == nullptr) return {};
  char text[128];
  return {text, std::strftime(text, sizeof text, format, &local)};
}

int split_path(std::string_view path, std::vector<std::string>& parts) {
  if (path.empty()) return -1;
  for (size_t at = root_size(path); at < path.size(); ++at) {
    if (is_separator(path[at])) parts.emplace_back(path.substr(0, at));
  }
  if (!is_separator(path.back())) parts.emplace_back(path);
  return 0;
}

int make_dirs(const std::string& path, bool fail_if_exists, bool allow_deep) {
  if (is_dir(path)) return fail_if_exists ? -1 : 0;
  std::vector<std::string> parts;
  if (split_path(path, parts) != 0) return -1;
  if (!allow_deep && parts.size() > max_shallow_parts) return -1;
  for (const std::string& part : parts) {
    if (!is_dir(part) && mkdir(part.c_str(), directory_permissions) != 0) return errno;
  }
  return 0;
}

bool matches_wildcards(std::string_view name, std::string_view pattern) {
  while (!name.empty() && !pattern.empty()) {
    const char wanted = pattern.front();
    pattern.remove_prefix(1);
    if (wanted == '*') {
      if (pattern.empty()) return true;
      const size_t found = name.find(pattern.substr(0, pattern.find_first_of("*?")));
      if (found == name.npos) return false;
      name.remove_prefix(found);
    } else {
      if (wanted != '?' && wanted != name.front()) return false;
      name.remove_prefix(1);
    }
  }
  return name.empty() && pattern.empty();
}

int list_files(const std::string& directory, std::string_view pattern,
               std::vector<std::string>& paths) {
  const std::unique_ptr<DIR, directory_closer> listing(opendir(directory.c_str()));
  if (!listing) return errno;
  while (const dirent* entry = readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || !matches_wildcards(name, pattern)) continue;
    std::string path = directory + entry->d_name;
    normalize_path(path);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return errno;
    if (!S_ISDIR(status.st_mode)) {
      paths.push_back(std::move(path));
    } else if (const int error = list_files(path + '/', pattern, paths); error != 0) {
      return error;
    }
  }
  return 0;
}

}  // namespace support::ZORV_LOG
