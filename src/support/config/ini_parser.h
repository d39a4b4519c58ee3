// A strict ini reader: one value for each key, letter case counts, and a malformed line is an error
// with a number, a text and a detail. One thread at a time may use a parser.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace support {

namespace ini_status {
constexpr int ok = 0;
constexpr int general_error = 1;
constexpr int unknown_code = 2;
constexpr int null_pointer = 32;
constexpr int file_not_found = 33;
constexpr int no_section_name = 34;
constexpr int section_redefined = 35;
constexpr int malformed_entry = 36;
constexpr int not_a_bool = 37;
constexpr int out_of_bounds = 38;
constexpr int section_not_found = 39;
constexpr int key_not_found = 40;
}  // namespace ini_status

// Whatever returns an int returns a status. A failure is also recorded, and stays so through later
// successes until the parser is cleared or loaded again.
class ini_parser {
 public:
  // Replaces all that the parser holds. Lines that begin with '#' or ";;" are comments.
  int load(const std::string& path);
  // Adds to what it holds, up to the first line that fails.
  int parse(const std::vector<std::string>& lines);
  void clear();

  // A failure leaves `value` as it is. Keys before the first header are in the section "".
  int get_value(const std::string& section, const std::string& key, std::string& value);
  int get_bool(const std::string& section, const std::string& key, bool& value);
  int get_int(const std::string& section, const std::string& key, int& value);

  int set_status(int code);
  // The arguments are those of the code's detail format.
  int format_detail(int code, ...);
  std::string describe() const;

  int status() const { return status_; }
  // What the last load kept of its file.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  int open_section(std::string_view header, std::string& current);
  int add_entry(const std::string& line, const std::string& section);

  template <typename... Texts>
  int fail(int code, const Texts&... details) {
    set_status(code);
    format_detail(code, details.c_str()...);
    return code;
  }

  std::map<std::string, std::map<std::string, std::string>> sections_;
  std::vector<std::string> lines_;
  int status_ = ini_status::ok;
  std::string_view status_text_;
  std::string detail_;
};

}  // namespace support
