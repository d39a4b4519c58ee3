#include "support/config/ini_config.h"

#include <algorithm>
#include <set>

#include "support/files.h"
#include "support/paths.h"
#include "support/text/ascii.h"
#include "support/text/gbk.h"
#include "support/text/strings.h"

namespace support {
namespace {

constexpr size_t max_line = 999;

// Given as the extra byte to `trimmed`, this leaves it only the control bytes to remove.
constexpr char only_controls = '\n';

// The two ways to name a section. A header is the text after its '['.
std::string_view up_to_last_bracket(std::string_view header) {
  return header.substr(0, header.rfind(']'));
}
std::string_view without_outer_brackets(std::string_view header) { return trimmed(header, ']'); }

std::string stored_name(std::string_view name) {
  std::string lower(name);
  to_lower_ascii(lower);
  return lower;
}

// Equal for the names that one header matches. Unlike a stored name, it ignores GBK pairs.
std::string match_key(std::string_view name) {
  std::string key(name);
  std::ranges::transform(key, key.begin(), to_lower);
  return key;
}

ini_pair parse_entry(std::string_view line) {
  const size_t equals = line.find('=');
  std::string_view value = equals == line.npos ? "" : trimmed(line.substr(equals + 1));
  if (!value.empty() && is_quote(value.front()) && value.back() == value.front()) {
    value = value.substr(1, std::max<size_t>(value.size(), 2) - 2);
  }
  return ini_pair(trimmed(line.substr(0, equals)), value);
}

// One reading of a file, from which any number of sections can be taken.
class ini_file {
 public:
  explicit ini_file(std::string_view text) {
    ini_section* open_section = nullptr;
    size_t number = 0;
    while (!text.empty()) {
      ++number;
      if (std::min(text.find('\n'), text.size()) > max_line) {
        long_line_ = number;
        break;
      }
      const std::string_view line = trimmed(take_piece(text, max_line + 1), only_controls);
      if (line.empty() || line.front() == '#' || line.front() == ';') continue;
      if (line.front() == '[') {
        headers_.emplace(line.substr(1));
        open_section = &entries_[match_key(up_to_last_bracket(line.substr(1)))];
      } else if (open_section != nullptr) {
        open_section->push_back(parse_entry(line));
      }
    }
  }

  const std::set<std::string>& headers() const { return headers_; }
  size_t long_line() const { return long_line_; }

  ini_section entries(std::string_view name) const {
    const auto found = entries_.find(match_key(name));
    return found != entries_.end() ? found->second : ini_section();
  }

 private:
  std::set<std::string> headers_;
  std::map<std::string, ini_section> entries_;
  size_t long_line_ = 0;
};

int as_int(std::string_view value) { return parse_int(value, number_base::automatic); }

}  // namespace

int ini_config::load(const std::string& path) {
  return load_sections(path, up_to_last_bracket, nullptr);
}

int ini_config::load(const std::string& path, size_t& long_line) {
  return load_sections(path, up_to_last_bracket, &long_line);
}

int ini_config::load_gc(const std::string& path) {
  return load_sections(path, without_outer_brackets, nullptr);
}

int ini_config::load_gc(const std::string& path, size_t& long_line) {
  return load_sections(path, without_outer_brackets, &long_line);
}

int ini_config::load_sections(const std::string& path, header_rule name_of, size_t* long_line) {
  const auto text = read_bytes(path);
  if (!text) return -1;
  const ini_file file(*text);
  if (long_line != nullptr) *long_line = file.long_line();
  // Headers that give one name give that section once: the entries under all of them.
  std::set<std::string> names;
  for (const std::string& header : file.headers()) names.insert(stored_name(name_of(header)));
  for (const std::string& name : names) store(name, file.entries(name));
  return 0;
}

int ini_config::load_section(const std::string& path, std::string_view name) {
  ini_section pairs;
  parse_file(pairs, path, name);
  store(name, std::move(pairs));
  return 0;
}

void ini_config::store(std::string_view name, ini_section pairs) {
  if (!pairs.empty()) sections_[std::string(name)] = std::move(pairs);
}

int ini_config::parse_file(ini_section& pairs, const std::string& path, std::string_view name) {
  const auto text = read_bytes(path);
  if (!text) return -1;
  const ini_section found = ini_file(*text).entries(name);
  pairs.insert(pairs.end(), found.begin(), found.end());
  return 0;
}

int ini_config::parse_file_relative(ini_section& pairs, const std::string& path,
                                    std::string_view name, const char* base) {
  const bool in_base = base != nullptr && !file_exists(path) && !is_absolute_path(path);
  return parse_file(pairs, in_base ? path_join_str(base, path) : path, name);
}

const ini_pair* ini_config::find_key(const ini_section& pairs, std::string_view key) {
  for (const ini_pair& pair : pairs) {
    if (equal_ignoring_case(pair.first, key)) return &pair;
  }
  return nullptr;
}

const ini_section* ini_config::find_section(std::string_view name) const {
  const auto found = sections_.find(name);
  return found != sections_.end() ? &found->second : nullptr;
}

const std::string* ini_config::find_value(std::string_view section, std::string_view key) const {
  const ini_section* pairs = find_section(section);
  const ini_pair* pair = pairs != nullptr ? find_key(*pairs, key) : nullptr;
  return pair != nullptr ? &pair->second : nullptr;
}

bool ini_config::get_section(std::string_view section, ini_section& pairs) const {
  const ini_section* found = find_section(section);
  if (found != nullptr) pairs = *found;
  return found != nullptr;
}

bool ini_config::get_string(std::string_view section, std::string_view key, std::string& value,
                            const char* fallback) const {
  const std::string* text = find_value(section, key);
  if (text != nullptr && !text->empty()) {
    value = trimmed(*text, '"');
  } else if (fallback != nullptr) {
    value = fallback;
  }
  return text != nullptr;
}

bool ini_config::get_bool(std::string_view section, std::string_view key, bool& value) const {
  const ini_section* pairs = find_section(section);
  return pairs != nullptr && ini_section_get_bool(*pairs, key, value) == 0;
}

bool ini_config::get_int(std::string_view section, std::string_view key, int& value,
                         int fallback) const {
  value = fallback;
  const ini_section* pairs = find_section(section);
  return pairs != nullptr && ini_section_get_int(*pairs, key, value) == 0;
}

bool ini_config::get_float(std::string_view section, std::string_view key, float& value,
                           float fallback) const {
  const std::string* text = find_value(section, key);
  value = text != nullptr && !text->empty() ? static_cast<float>(parse_double(*text)) : fallback;
  return text != nullptr;
}

bool ini_config::get_section_lower(std::string_view section, ini_section& pairs) const {
  return get_section(stored_name(section), pairs);
}

bool ini_config::get_bool_lower(std::string_view section, std::string_view key, bool& value) const {
  return get_bool(stored_name(section), key, value);
}

int ini_config::get_int_range(std::string_view section, std::string_view key, int fallback,
                              int lower, int upper) const {
  const ini_section* pairs = find_section(stored_name(section));
  if (pairs == nullptr) return fallback;
  int value = fallback;
  ini_section_get_int(*pairs, key, value);
  return value < lower ? lower : std::min(value, upper);
}

int ini_section_get_int(const ini_section& pairs, std::string_view key, int& value) {
  const ini_pair* pair = ini_config::find_key(pairs, key);
  if (pair == nullptr) return -1;
  if (!pair->second.empty()) value = as_int(pair->second);
  return 0;
}

int ini_section_get_bool(const ini_section& pairs, std::string_view key, bool& value) {
  const ini_pair* pair = ini_config::find_key(pairs, key);
  if (pair == nullptr) return -1;
  if (!pair->second.empty()) value = str_to_bool(pair->second.c_str(), false);
  return 0;
}

bool str_to_bool(const char* text, bool fallback) {
  if (text == nullptr) return fallback;
  const std::string_view word = text;
  if (equal_ignoring_case(word, "false") || word == "0") return false;
  return equal_ignoring_case(word, "true") || as_int(word) != 0 || fallback;
}

}  // namespace support
