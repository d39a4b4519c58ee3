// The first stage of reading a grammar: its bytes become numbered lines without comments, divided
// into head and body. A block comment turns into blanks, so what follows it keeps its column.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gc/errors.h"

namespace gc {

struct AbnfLine {
  std::string text;
  int line;  // Its number in the file, from 1.
};

class AbnfFormat {
 public:
  // Called once. The text ends at its first zero byte, and is not needed afterwards.
  int load(std::string_view text);

  // The head runs from the line with "#ABNF" through the one with "HEAD-END".
  std::span<const AbnfLine> head() const { return std::span(lines_).first(head_size_); }
  std::span<const AbnfLine> body() const { return std::span(lines_).subspan(head_size_); }

  // Without the name of the file.
  const ErrorRecord& error() const { return error_; }

  // Removes every byte pair A1 A1, the full-width blank of GBK.
  static void remove_fullwidth_blanks(std::span<AbnfLine> lines);

 private:
  int format_get_all_lines(std::string_view text);
  int format_all_lines();
  int set_abnf_info();
  int fail(int code) { return error_.fail("", 0, 0, code); }

  ErrorRecord error_;
  std::vector<AbnfLine> lines_;
  size_t head_size_ = 0;
};

}  // namespace gc
