// A missing configuration file is no error, so nothing here fails.
#include "gc/config_file.h"

#include <cstdio>
#include <utility>

#include "gc/log.h"
#include "support/files.h"
#include "support/paths.h"

namespace gc {

// Picks the configuration file, resolves paths against the working path, and copies a file into
// the log. A given name that exists is returned as it stands; otherwise the default name goes
// through resolve_gc_path, and an empty result means no file.
std::string choose_config_file(const char* given) {
  std::string working_path = support::sp::get_bin_pathname();
  log_critical("GCInitialize | working path is \"%s\"", working_path.c_str());
  if (given != nullptr && support::file_exists(given)) return given;
  std::string path = "ZorvGC.cfg";
  // On failure path may already hold the joined name, so it is cleared.
  if (resolve_gc_path(working_path, path, support::path_kind::file) == nullptr) path.clear();
  if (given != nullptr && *given != '\0') {
    log_configuration_fault("GCInitialize | the configuration %s is no file: %s%s", given,
                            path.empty() ? "every setting keeps its default" : "reading ",
                            path.c_str());
  }
  return path;
}

const char* resolve_gc_path(std::string& working_path, std::string& path,
                            support::path_kind wanted) {
  if (!support::is_absolute_path(path)) {
    if (working_path.empty()) working_path = support::sp::get_bin_pathname();
    // Joining a copy leaves path as it was if the join fails.
    std::string joined = working_path;
    if (!support::path_join(joined, path)) return nullptr;
    path = std::move(joined);
  }
  const bool found =
      wanted == support::path_kind::file ? support::file_exists(path) : support::is_dir(path);
  // The pointer is into path, and holds only until that string changes or dies.
  return found ? path.c_str() : nullptr;
}

void dump_config_file(const std::string& path) {
  const support::file_handle file(std::fopen(path.c_str(), "re"));
  if (file == nullptr) return;
  // The zeros and the one byte held back from fread keep the text terminated for %s.
  char text[10240] = {};
  const size_t size = std::fread(text, 1, sizeof text - 1, file.get());
  log_critical("cfg file size = %d, path = %s.\ncfg detail:\n{{\n%s\n}}", static_cast<int>(size),
               path.c_str(), text);
}

}  // namespace gc
