// The files that full logs are kept in: "<log name>_<time stamp>.log", beside the log.
#pragma once

#include <string>
#include <string_view>

namespace support {

std::string backup_name(std::string_view log_file, std::string_view stamp);

// Deletes one backup if there are `maxcount` or more: the second-oldest, so that the record of how
// everything began is kept, or else the only one. Does nothing unless `maxcount` is positive.
void make_room_for_backup(std::string_view log_file, int maxcount);

}  // namespace support
