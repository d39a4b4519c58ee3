// How a failure is described and passed upwards. The object that detects it fills its own
// ErrorRecord; each owner copies that record into its own, up to the manager, whose record the
// caller of GCCompile sees.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "gc/error_codes.h"
#include "gc/gc.h"

namespace gc {

// printf into a text of at most 1023 bytes.
[[gnu::format(printf, 1, 2)]] std::string str_printf(const char* format, ...);

// A text or a number that stands in the details of an error.
class ErrorArgument {
 public:
  explicit ErrorArgument(std::string_view text);
  explicit ErrorArgument(int number) : text_(std::to_string(number)) {}

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Each '%' and the byte after it stand for the next argument, whatever that byte is.
std::string fill_in(std::string_view format, std::initializer_list<ErrorArgument> arguments);
std::string format_details(int code, std::initializer_list<ErrorArgument> arguments);

// The details of an error, such as "Fatal error: C10015: Cannot open file: /a.lst.". The arguments
// are texts of any kind and ints, as gc/error_codes.h names them.
template <typename... Arguments>
std::string format_error(int code, const Arguments&... arguments) {
  return format_details(code, {ErrorArgument(arguments)...});
}

class ErrorRecord {
 public:
  ErrorRecord() { refresh_view(); }
  ErrorRecord(const ErrorRecord& other) : ErrorRecord() { assign(other); }
  ErrorRecord& operator=(const ErrorRecord& other);

  void reset() noexcept;
  void set(std::string_view file, int line, int column, int code, std::string_view details);
  void set_code(int code);  // The description follows the code.
  void set_details(std::string_view details);
  void set_file(std::string_view file);
  ErrorRecord& assign(const ErrorRecord& other);

  // `set` with the details of format_error. Returns the code.
  template <typename... Arguments>
  int fail(std::string_view file, int line, int column, int code, const Arguments&... arguments) {
    set(file, line, column, code, format_error(code, arguments...));
    return code;
  }

  int code() const { return code_; }
  int line() const { return line_; }
  int column() const { return column_; }
  const std::string& file() const { return file_; }
  const std::string& description() const { return description_; }
  const std::string& details() const { return details_; }

  // Stays at one address and follows every change of the record.
  const GCErrorInfo& view() const { return view_; }

 private:
  void refresh_view() noexcept;

  int code_ = error::ok;
  int line_ = 0;
  int column_ = 0;
  std::string file_;
  std::string description_;
  std::string details_;
  GCErrorInfo view_{};
};

// The whole record on four lines, for the log.
std::string format_error_info(const ErrorRecord& record);

}  // namespace gc
