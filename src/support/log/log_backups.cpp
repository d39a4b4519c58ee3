/*
 * Builds backup names and finds existing backups by the same rule, with "*" in place of the stamp;
 * one call deletes at most one of them.
 */
#include "support/log/log_backups.h"

#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "support/log/log_paths.h"
#include "support/paths.h"

namespace support {

std::string backup_name(std::string_view log_file, std::string_view stamp) {
  const size_t dot = log_file.rfind('.');
  // A dot before the last separator belongs to a directory: with stamp "S", "logs.d/app" becomes
  // "logs.d/app_S.log" and "logs.d/app.txt" does too. Without a dot the whole name is kept.
  const bool has_extension = log_file.find_first_of(path_separators, dot) == log_file.npos;
  std::string name(has_extension ? log_file.substr(0, dot) : log_file);
  name.append("_").append(stamp).append(".log");
  return name;
}

void make_room_for_backup(std::string_view log_file, int maxcount) {
  if (maxcount <= 0) return;
  std::string pattern = backup_name(log_file, "*");
  ZORV_LOG::normalize_path(pattern);
  const std::string directory = ZORV_LOG::file_dir(pattern);
  pattern.erase(0, directory.size());

  std::vector<std::string> backups;
  ZORV_LOG::list_files(directory.empty() ? "./" : directory, pattern, backups);
  if (std::cmp_less(backups.size(), maxcount)) return;
  std::ranges::sort(backups);  // By age, as the stamps begin with the year.
  unlink(backups[backups.size() > 1 ? 1 : 0].c_str());
}

}  // namespace support
