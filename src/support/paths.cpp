#include "support/paths.h"

#include <sys/stat.h>

#include <stdexcept>
#include <vector>

#include "support/text/strings.h"

namespace support {
namespace {

size_t prefix_size(std::string_view path) {
  return path.starts_with(network_prefix) ? network_prefix.size() : 0;
}

void mark_directory(std::string& path, char separator) {
  const std::string local = path.substr(prefix_size(path));
  if (!local.ends_with(separator) && is_dir(local)) path += separator;
}

}  // namespace

bool is_dir(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFDIR) != 0;
}

bool is_absolute_path(std::string_view path) {
  return path.starts_with('/') || path.starts_with(network_prefix) || path.find(':') != path.npos;
}

bool is_rooted_path(std::string_view path) { return path.starts_with('/'); }

bool is_normal_path(std::string_view path) {
  const auto holds = [&](std::string_view part) { return path.find(part) != path.npos; };
  return is_absolute_path(path) && !holds("/./") && !holds("/../") && !holds("//");
}

size_t unify_separators(std::string& path, char separator, leading_run leading) {
  const size_t start = prefix_size(path);
  const size_t always_kept = start + (leading == leading_run::pair ? 2 : 1);
  size_t end = start;
  for (size_t at = start; at < path.size(); ++at) {
    if (path_separators.find(path[at]) == path.npos) {
      path[end++] = path[at];
    } else if (at < always_kept || path[end - 1] != separator) {
      path[end++] = separator;
    }
  }
  path.erase(end);
  return end - start;
}

size_t normalize_separators(std::string& path, char separator) {
  const size_t prefix = prefix_size(path);
  unify_separators(path, separator, leading_run::pair);
  mark_directory(path, separator);
  return path.size() - prefix;
}

std::string normalize_separators_str(std::string_view path, char separator) {
  std::string normal(path.substr(0, max_path - 1));
  normalize_separators(normal, separator);
  return normal;
}

bool path_join(std::string& base, std::string_view name, char separator) {
  if (base.size() + name.size() > max_path) return false;
  std::string tail(name);
  unify_separators(tail, separator, leading_run::pair);
  if (normalize_separators(base, separator) == 0) {
    base = tail;
  } else {
    if (!base.ends_with(separator)) base += separator == '/' ? '/' : '\\';
    base.append(tail, tail.starts_with(separator) ? 1 : 0);
  }
  mark_directory(base, separator);
  return true;
}

std::string path_join_str(std::string_view base, std::string_view name, char separator) {
  std::string path(base.substr(0, max_path - 1));
  if (!path_join(path, name, separator)) throw std::logic_error("path_join_str: path too long");
  return path;
}

std::string dir_of_path(std::string_view path, char separator) {
  std::string normal(path);
  normalize_separators(normal, separator);
  return normal.substr(0, directory_size(normal, separator));
}

std::string file_name_of(std::string_view path) {
  std::string normal(path);
  normalize_separators(normal);
  return normal.substr(directory_size(normal));
}

std::string normalize_path(std::string_view path) {
  if (is_normal_path(path)) return std::string(path);
  std::vector<std::string_view> components;
  split_tokens(path, components, "/", {.skip_empty = true});

  std::vector<std::string_view> kept;
  if (path.starts_with('/')) kept.emplace_back();
  for (const std::string_view component : components) {
    if (component == "..") {
      if (kept.size() <= 1) return {};
      kept.pop_back();
    } else if (component != ".") {
      kept.push_back(component);
    }
  }

  std::string normal;
  for (const std::string_view component : kept) normal.append(component) += '/';
  if (!normal.empty()) normal.pop_back();
  return normal;
}

}  // namespace support
