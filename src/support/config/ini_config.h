// The reader of the library's configuration files: loaded once, then asked by section and key. The
// syntax is described in docs/configuration.md.
//
// Section names are stored in lower case. Keys match in any letter case, and the first of equal
// keys wins. There is no lock: any number of threads may read while none loads or clears.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

// Keys and values in file order.
using ini_pair = std::pair<std::string, std::string>;
using ini_section = std::vector<ini_pair>;

class ini_config {
 public:
  // Both add the file's sections, each in place of a stored one of the same name, and return 0, or
  // -1 for a file that cannot be read. load_gc loses a section whose header has text after its ']'.
  // A line of 1,000 bytes or more ends the reading; `long_line` receives its number from 1, or 0
  // when the whole file was read.
  int load(const std::string& path);
  int load(const std::string& path, size_t& long_line);
  int load_gc(const std::string& path);
  int load_gc(const std::string& path, size_t& long_line);

  // Stores one section under exactly this name, if the file has entries for it. Returns 0.
  int load_section(const std::string& path, std::string_view name);
  void clear() { sections_.clear(); }

  // Appends the entries under every header of that name. Returns 0, or -1 as load does.
  static int parse_file(ini_section& pairs, const std::string& path, std::string_view name);
  // A relative path that names no file is tried in `base`, unless that is null.
  static int parse_file_relative(ini_section& pairs, const std::string& path, std::string_view name,
                                 const char* base);

  // Null when there is no such key.
  static const ini_pair* find_key(const ini_section& pairs, std::string_view key);

  // These look the section up under exactly the given name, and tell whether the key exists. A
  // missing or empty value gives the fallback; without a fallback it leaves `value` as it is.
  bool get_section(std::string_view section, ini_section& pairs) const;
  bool get_string(std::string_view section, std::string_view key, std::string& value,
                  const char* fallback = "") const;
  bool get_bool(std::string_view section, std::string_view key, bool& value) const;
  bool get_int(std::string_view section, std::string_view key, int& value, int fallback = 0) const;
  bool get_float(std::string_view section, std::string_view key, float& value,
                 float fallback = 0) const;

  // These take the section's name in any letter case.
  bool get_section_lower(std::string_view section, ini_section& pairs) const;
  bool get_bool_lower(std::string_view section, std::string_view key, bool& value) const;
  // The value or the fallback, brought into the bounds; without the section, the fallback as it is.
  int get_int_range(std::string_view section, std::string_view key, int fallback, int lower,
                    int upper) const;

 private:
  using header_rule = std::string_view (*)(std::string_view header);

  int load_sections(const std::string& path, header_rule name_of, size_t* long_line);
  void store(std::string_view name, ini_section pairs);
  const ini_section* find_section(std::string_view name) const;
  const std::string* find_value(std::string_view section, std::string_view key) const;

  std::map<std::string, ini_section, std::less<>> sections_;
};

// Both return 0, or -1 for a missing key. An empty value leaves `value` as it is.
int ini_section_get_int(const ini_section& pairs, std::string_view key, int& value);
int ini_section_get_bool(const ini_section& pairs, std::string_view key, bool& value);

// "true" and "false" in any letter case, "0", or a number other than zero; else, and for null, the
// fallback.
bool str_to_bool(const char* text, bool fallback);

}  // namespace support
