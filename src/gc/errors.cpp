// The texts of an error, made from the error table, and the record that holds them.
#include "gc/errors.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "gc/error_table.h"

namespace gc {
namespace {

constexpr size_t longest_text = 1023;

std::string unknown_error(int code) { return str_printf("Unknown error C%d.", code); }

std::string with_severity(const ErrorEntry& entry, const char* text) {
  return str_printf("%s: C%d: %s", severity_name(entry.severity), entry.code, text);
}

std::string describe(int code) {
  const ErrorEntry* entry = find_error(code);
  return entry != nullptr ? with_severity(*entry, entry->title) : unknown_error(code);
}

}  // namespace

// The format is chosen at run time, where no compiler can check it against the arguments. So they
// arrive as texts, and a missing one leaves a gap.
std::string fill_in(std::string_view format, std::initializer_list<ErrorArgument> arguments) {
  std::string text;
  const ErrorArgument* next = arguments.begin();
  for (size_t at = format.find('%'); at != std::string_view::npos; at = format.find('%')) {
    text += format.substr(0, at);
    if (at + 1 == format.size()) return text;  // A '%' that ends the format names nothing.
    if (next != arguments.end()) text += (next++)->text();
    format.remove_prefix(at + 2);
  }
  return text += format;
}

std::string str_printf(const char* format, ...) {
  char text[longest_text + 1] = {};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  return text;
}

// The host reads C strings, so a text ends at its first zero byte.
ErrorArgument::ErrorArgument(std::string_view text) {
  text = text.substr(0, longest_text);
  text_ = text.substr(0, text.find('\0'));
}

std::string format_details(int code, std::initializer_list<ErrorArgument> arguments) {
  const ErrorEntry* entry = find_error(code);
  if (entry == nullptr) return unknown_error(code);
  return with_severity(*entry, fill_in(entry->detail_format, arguments).c_str());
}

ErrorRecord& ErrorRecord::operator=(const ErrorRecord& other) {
  if (this != &other) assign(other);
  return *this;
}

void ErrorRecord::reset() noexcept {
  code_ = line_ = column_ = 0;
  file_.clear();
  description_.clear();
  details_.clear();
  refresh_view();
}

void ErrorRecord::set(std::string_view file, int line, int column, int code,
                      std::string_view details) {
  // All that can throw comes first, so that the view never points at a text that is gone.
  std::string new_file(file);
  std::string new_details(details);
  description_ = describe(code);
  file_ = std::move(new_file);
  details_ = std::move(new_details);
  code_ = code;
  line_ = line;
  column_ = column;
  refresh_view();
}

void ErrorRecord::set_code(int code) {
  description_ = describe(code);
  code_ = code;
  refresh_view();
}

void ErrorRecord::set_details(std::string_view details) {
  details_ = details;
  refresh_view();
}

void ErrorRecord::set_file(std::string_view file) {
  file_ = file;
  refresh_view();
}

ErrorRecord& ErrorRecord::assign(const ErrorRecord& other) {
  set(other.file_, other.line_, other.column_, other.code_, other.details_);
  return *this;
}

void ErrorRecord::refresh_view() noexcept {
  view_ = {sizeof view_,         code_,           line_, column_, file_.c_str(),
           description_.c_str(), details_.c_str()};
}

std::string format_error_info(const ErrorRecord& record) {
  return str_printf("Location: File %s, Line %d, Column: %d.\n", record.file().c_str(),
                    record.line(), record.column()) +
         str_printf("Errorcode: %d.\n", record.code()) +
         str_printf("Description: %s\n", record.description().c_str()) +
         str_printf("Details: %s\n", record.details().c_str());
}

}  // namespace gc
