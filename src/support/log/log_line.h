// One line of the log, narrow or wide, assembled on the stack.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <type_traits>

#include "support/log/logger.h"

namespace support {

template <typename Char>
class log_line {
 public:
  using text_view = std::basic_string_view<Char>;

  log_line(const Char* subject, uint32_t level, uint32_t style, text_view text) {
    add_prefix(subject, level, style);
    if (size_ > 0 || std::is_same_v<Char, wchar_t>) add(' ');
    add_text(text, (style & log_style::line_end) != 0);
    chars_[size_] = 0;
  }

  // Followed by a zero.
  text_view view() const { return {chars_, size_}; }

 private:
  static constexpr size_t subject_width = 8;

  void add(Char c) { chars_[size_++] = c; }

  void add_field(std::string_view ascii) {
    add('[');
    for (const char c : ascii) add(c);
    add(']');
  }

  void add_id(char kind, pid_t id) {
    char field[16];
    std::snprintf(field, sizeof field, "%cx%04x", kind, static_cast<unsigned>(id));
    add_field(field);
  }

  void add_subject(text_view subject) {
    add('[');
    for (size_t i = 0; i < subject_width; ++i) add(i < subject.size() ? subject[i] : ' ');
    add(']');
  }

  void add_prefix(const Char* subject, uint32_t level, uint32_t style) {
    if (style & (log_style::long_time | log_style::short_time)) {
      const auto form =
          style & log_style::long_time ? stamp_form::long_time : stamp_form::short_time;
      add_field(Log_Impl_T::time_stamp(form).data());
    }
    if (style & log_style::level_tag) add_field(Log_Impl_T::level_name(level));
    if (style & log_style::process_id) add_id('P', getpid());
    if (style & log_style::thread_id) add_id('T', gettid());
    if ((style & log_style::subject) && subject != nullptr) add_subject(subject);
  }

  // A text that must be cut gives way to the line feed, whether that is its own or an added one.
  void add_text(text_view text, bool end_line) {
    const size_t room = log_line_capacity - 1 - size_;
    const bool add_line_feed = text.ends_with('\n') || (end_line && !text.ends_with('\r')) ||
                               (end_line && text.size() > room);
    if (text.ends_with('\n')) text.remove_suffix(1);
    size_ += text.copy(chars_ + size_, add_line_feed ? room - 1 : room);
    if (add_line_feed) add('\n');
  }

  Char chars_[log_line_capacity];
  size_t size_ = 0;
};

}  // namespace support
