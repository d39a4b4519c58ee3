// Single keys from the log's section of a configuration file. The syntax is the log's own, and
// differs from ini_config's in details: see docs/configuration.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// The trimmed fields between delimiters outside quotes, each cut to 400 bytes. Quotes stay.
std::vector<std::string_view> split_log_fields(std::string_view text, std::string_view delimiters);

// Reads the file once, when it is made.
class Log_Cfg_Heap_Reg {
 public:
  Log_Cfg_Heap_Reg(std::string default_section, const std::string& path);

  // Sets `value` if the first line with that key has one. Returns 0, found or not, or -1 when the
  // file could not be read. A null section stands for the default one.
  int get_value(std::string_view key, std::string& value, const char* section = nullptr) const;

 private:
  std::string default_section_;
  std::optional<std::string> text_;
};

}  // namespace support
