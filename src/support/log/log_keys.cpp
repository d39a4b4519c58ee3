#include "support/log/log_keys.h"

#include <utility>

#include "support/files.h"
#include "support/text/ascii.h"
#include "support/text/strings.h"

namespace support {
namespace {

constexpr size_t max_piece = 999;
constexpr size_t max_field = 400;

}  // namespace

std::vector<std::string_view> split_log_fields(std::string_view text, std::string_view delimiters) {
  std::vector<std::string_view> fields;
  split_tokens(text, fields, delimiters, {.quotes = true});
  for (std::string_view& field : fields) field = field.substr(0, max_field);
  return fields;
}

Log_Cfg_Heap_Reg::Log_Cfg_Heap_Reg(std::string default_section, const std::string& path)
    : default_section_(std::move(default_section)), text_(read_bytes(path)) {}

int Log_Cfg_Heap_Reg::get_value(std::string_view key, std::string& value,
                                const char* section) const {
  if (!text_) return -1;
  const std::string_view wanted = section != nullptr ? section : default_section_.c_str();
  bool in_section = wanted.empty();
  for (std::string_view rest = *text_; !rest.empty();) {
    const std::string_view line = trimmed(take_piece(rest, max_piece));
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      in_section = equal_ignoring_case(line.substr(1, line.size() - 2), wanted);
    } else if (in_section) {
      const std::vector<std::string_view> fields = split_log_fields(line, "=");
      if (!equal_ignoring_case(fields[0], key)) continue;
      if (fields.size() > 1 && !fields[1].empty()) value = fields[1];
      break;
    }
  }
  return 0;
}

}  // namespace support
