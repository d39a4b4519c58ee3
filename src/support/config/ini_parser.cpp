#include "support/config/ini_parser.h"

#include <algorithm>
#include <cstdarg>

#include "support/files.h"
#include "support/text/ascii.h"
#include "support/text/strings.h"

namespace support {
namespace {

constexpr size_t max_piece = 2047;

struct status_row {
  int code;
  std::string_view text;
  const char* detail_format = nullptr;
  std::string_view detail_arguments = {};
};

constexpr status_row ini_status_table[] = {
    {ini_status::ok, "everything is ok\n"},
    {ini_status::general_error, "general error\n"},
    {ini_status::unknown_code, "error code not exist\n", "unsupported code = %d\n", "error_code"},
    {ini_status::null_pointer, "pointer is null\n"},
    {ini_status::file_not_found, "file not found\n", "cannot locate file [%s]\n",
     "error file name"},
    {ini_status::no_section_name, "No section name in [ ]\n"},
    {ini_status::section_redefined, "Section name redefined\n", "Name is[%s]\n", "section name"},
    {ini_status::malformed_entry, "key value format error\n", "content is[%s]\n",
     "error line content"},
    {ini_status::not_a_bool, "value is not bool\n", "section=[%s], key = [%s], value=[%s]\n",
     "section, key, value"},
    {ini_status::out_of_bounds, "Beyond the boundary of array!\n"},
    {ini_status::section_not_found, "Section name not found\n", "section_name [%s]\n",
     "section name(c_str())"},
    {ini_status::key_not_found, "Key name not found\n", "section [%s] not found key [%s]\n",
     "section name, key name"}};

// The row of the unknown code for a code without one.
const status_row& row_of(int code) {
  const auto* row = std::ranges::find(ini_status_table, code, &status_row::code);
  return row != std::end(ini_status_table) ? *row : row_of(ini_status::unknown_code);
}

bool has_content(std::string_view line) {
  return !line.empty() && !line.starts_with('#') && !line.starts_with(";;");
}

std::vector<std::string> content_lines(std::string_view text) {
  std::vector<std::string> lines;
  bool first = true;
  while (!text.empty()) {
    std::string_view line = trimmed(take_piece(text, max_piece));
    if (!has_content(line)) continue;
    if (first) line = trimmed(without_bom(line));
    first = false;
    if (has_content(line)) lines.emplace_back(line);
  }
  return lines;
}

std::string_view without_blanks_and_quotes(std::string_view value) {
  for (size_t before = value.npos; value.size() != before;) {
    before = value.size();
    value = trimmed(trimmed(value), '"');
  }
  return value;
}

}  // namespace

int ini_parser::load(const std::string& path) {
  clear();
  const auto text = read_bytes(path);
  if (!text) return fail(ini_status::file_not_found, path);
  lines_ = content_lines(*text);
  return parse(lines_);
}

int ini_parser::parse(const std::vector<std::string>& lines) {
  std::string section;
  for (const std::string& line : lines) {
    const int result =
        line.starts_with('[') ? open_section(line, section) : add_entry(line, section);
    if (result != ini_status::ok) return result;
  }
  return ini_status::ok;
}

int ini_parser::open_section(std::string_view header, std::string& current) {
  const std::string_view name = header.substr(0, header.find(']')).substr(1);
  if (name.empty()) return fail(ini_status::no_section_name);
  current = trimmed(name);
  if (!sections_.try_emplace(current).second) return fail(ini_status::section_redefined, current);
  return ini_status::ok;
}

int ini_parser::add_entry(const std::string& line, const std::string& section) {
  std::vector<std::string_view> sides;
  split_tokens(line, sides, "=");
  if (sides.size() != 2) return fail(ini_status::malformed_entry, line);
  const std::string_view value = without_blanks_and_quotes(sides[1]);
  if (!value.empty()) sections_[section].try_emplace(std::string(sides[0]), value);
  return ini_status::ok;
}

void ini_parser::clear() { *this = {}; }

int ini_parser::get_value(const std::string& section, const std::string& key, std::string& value) {
  const auto keys = sections_.find(section);
  if (keys == sections_.end()) return fail(ini_status::section_not_found, section);
  const auto entry = keys->second.find(key);
  if (entry == keys->second.end()) return fail(ini_status::key_not_found, section, key);
  value = entry->second;
  return ini_status::ok;
}

int ini_parser::get_bool(const std::string& section, const std::string& key, bool& value) {
  std::string text;
  if (const int result = get_value(section, key, text); result != ini_status::ok) return result;
  if (text != "true" && text != "false") return fail(ini_status::not_a_bool, section, key, text);
  value = text == "true";
  return ini_status::ok;
}

int ini_parser::get_int(const std::string& section, const std::string& key, int& value) {
  std::string text;
  const int result = get_value(section, key, text);
  if (result == ini_status::ok) value = parse_int(text);
  return result;
}

int ini_parser::set_status(int code) {
  const status_row& row = row_of(code);
  status_ = row.code;
  status_text_ = row.text;
  return row.code == code ? ini_status::ok : ini_status::unknown_code;
}

int ini_parser::format_detail(int code, ...) {
  const status_row& row = row_of(code);
  if (row.code != code) {
    format_detail(row.code, code);
    return set_status(code);
  }
  if (row.detail_format != nullptr) {
    std::va_list arguments;
    va_start(arguments, code);
    detail_ = vformat_text(row.detail_format, arguments);
    va_end(arguments);
  }
  return ini_status::ok;
}

std::string ini_parser::describe() const {
  if (status_ == ini_status::ok) return std::string(row_of(status_).text);
  return format_text("error %d, ", status_).append(status_text_) + ", " + detail_ + ". \n";
}

}  // namespace support
