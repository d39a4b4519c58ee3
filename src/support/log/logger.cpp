#include "support/log/logger.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cstdio>
#include <mutex>
#include <new>

#include "support/files.h"
#include "support/log/log_backups.h"
#include "support/log/log_line.h"
#include "support/log/log_paths.h"
#include "support/log/wide_text.h"
#include "support/text/strings.h"

namespace support {
namespace {

constexpr std::time_t reload_interval = 10;
constexpr size_t sep_line_width = 80;
constexpr char banner_rule[] = "=============================================================\n";

void apply_locale(const std::string& name) {
  if (name.empty() || name == "null" || name == "skip") return;
  std::setlocale(LC_ALL, name == "empty" ? "" : name.c_str());
}

std::string path_with_time(const std::string& path) {
  return path + ' ' + (path.empty() ? " " : ZORV_LOG::file_time_text(path));
}

void print(const char* line, log_charset charset) {
  if (charset != log_charset::wide) {
    std::fputs(line, stdout);
  } else {
    std::fputs(ZORV_LOG::to_multibyte(ZORV_LOG::to_wide(line).c_str()).c_str(), stdout);
  }
}

void print(const wchar_t* line, log_charset charset) {
  const auto convert =
      charset == log_charset::narrow ? ZORV_LOG::to_narrow : ZORV_LOG::to_multibyte;
  std::fputs(convert(line).c_str(), stdout);
}

std::string bytes_of(const char* line) { return line; }
std::string bytes_of(const wchar_t* line) { return ZORV_LOG::to_multibyte(line); }

}  // namespace

Log_Impl_T::Log_Impl_T(const char* file, const char* title, int mode) : record_(file, title, mode) {
  publish_settings();
}

void Log_Impl_T::publish_settings() {
  output_ = record_.output();
  level_ = record_.level();
  console_level_ = record_.console_level();
  style_ = record_.style();
}

int Log_Impl_T::open(const Log_Cfg_T* cfg, Log_IO* device) {
  close();
  if (device != nullptr) record_.assign(device->cfg());
  if (cfg != nullptr) record_.assign(*cfg);
  publish_settings();
  apply_locale(record_.settings.locale);

  lock_ = device != nullptr && device->lock() != nullptr ? device->lock() : &own_lock_;
  if ((record_.output() & log_output::file) == 0) return 0;
  const std::lock_guard guard(*lock_);
  if (device == nullptr) return open_own_device();
  device_ = device;
  return 0;
}

int Log_Impl_T::open_own_device() {
  own_device_ = std::make_unique<Log_Uni_Type>();
  device_ = own_device_.get();
  device_->set_lock(lock_);
  const std::string& path = record_.settings.file;
  ZORV_LOG::make_dirs(ZORV_LOG::file_dir(path), /*fail_if_exists=*/false, /*allow_deep=*/true);
  if (const int error = device_->open(path, lock_, record_.mode()); error != 0) return error;
  if (record_.head()) write_head(/*created=*/true);
  device_->set_cfg(&record_);
  return 0;
}

int Log_Impl_T::close() {
  if (own_device_) {
    const std::lock_guard guard(guarding_lock());
    try {
      if (record_.head()) write_tail(/*end=*/true);
    } catch (const std::bad_alloc&) {
      // Closing must succeed, with the banner or without.
    }
    own_device_.reset();
    device_ = nullptr;
  }
  if (lock_ == &own_lock_) lock_ = nullptr;
  return 0;
}

void Log_Impl_T::check_reload() {
  const std::time_t now = std::time(nullptr);
  if (now <= no_reload_until_) return;
  const std::lock_guard guard(guarding_lock());
  log_settings& settings = record_.settings;
  if (modification_time(settings.cfg_file) != settings.cfg_time) {
    Log_Cfg_T changed = record_;
    changed.read(nullptr, nullptr);
    settings.cfg_time = changed.settings.cfg_time;
    settings.output = changed.output();
    settings.level = settings.console_level = changed.level();
    settings.flush = changed.flush();
    settings.style = changed.style();
    publish_settings();
  }
  no_reload_until_ = now + reload_interval;
}

void Log_Impl_T::log_msg_i(const char* subject, uint32_t level, uint32_t style,
                           std::string_view text) {
  check_reload();
  if (!wants(level) || !record_.subject_allowed(text, subject)) return;
  const log_line<char> line(subject, level, style != 0 ? style : style_.load(), text);
  emit(level, line.view(), "log_msg_i");
}

void Log_Impl_T::log_msg_i_w(const wchar_t* subject, uint32_t level, uint32_t style,
                             std::wstring_view text) {
  check_reload();
  if (!wants(level)) return;
  const log_line<wchar_t> line(subject, level, style != 0 ? style : style_.load(), text);
  emit(level, line.view(), "log_msg_i_w");
}

// The line is followed by a zero.
template <typename Char>
void Log_Impl_T::emit(uint32_t level, std::basic_string_view<Char> line, const char* caller) {
  const uint32_t output = output_;
  if ((output & log_output::file) && device_ != nullptr) {
    const std::lock_guard guard(guarding_lock());
    try {
      if (device_->size() + line.size() > record_.maxsize()) backup();
      if (record_.settings.mask != 0) {
        write_masked(bytes_of(line.data()) + '\0');
      } else {
        write_to_device(line.data());
      }
      if (record_.flush()) device_->flush();
    } catch (...) {
      std::printf("\nLog_Impl_T<IO, LOCK, CFG>::%s catch exception CATCHED.\n", caller);
    }
  }
  if ((output & log_output::console) && (level & console_level_)) {
    print(line.data(), record_.charset());
  }
}

void Log_Impl_T::write_to_device(const char* text) {
  if (record_.charset() == log_charset::wide) {
    device_->write_w(ZORV_LOG::to_wide(text).c_str());
  } else {
    device_->write(text);
  }
}

void Log_Impl_T::write_to_device(const wchar_t* text) {
  if (record_.charset() == log_charset::narrow) {
    device_->write(ZORV_LOG::to_narrow(text).c_str());
  } else {
    device_->write_w(text);
  }
}

int Log_Impl_T::write_masked(std::string bytes) {
  return device_->write_bytes(bytes.data(), mask_text(bytes.data(), bytes.size()));
}

size_t Log_Impl_T::mask_text(char* text, size_t length) const {
  for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(text[i] ^ record_.settings.mask);
  return length;
}

int Log_Impl_T::write_raw(const void* bytes, size_t length) {
  const std::lock_guard guard(guarding_lock());
  if (device_ == nullptr) return -1;
  if (record_.settings.mask == 0) return device_->write_bytes(bytes, length);
  return write_masked({static_cast<const char*>(bytes), length});
}

int Log_Impl_T::write_sep_line(char character) {
  const std::lock_guard guard(guarding_lock());
  if (device_ == nullptr || device_->file() == nullptr) return 0;
  write_to_device((std::string(sep_line_width, character) + '\n').c_str());
  device_->flush();
  return 0;
}

void Log_Impl_T::flush() {
  const std::lock_guard guard(guarding_lock());
  if (device_ != nullptr) device_->flush();
}

int Log_Impl_T::backup() {
  if (device_ == nullptr) return 0;
  const std::string& file = record_.settings.file;
  const std::string new_name =
      record_.overwrite() ? file : backup_name(file, time_stamp(stamp_form::file_name).data());
  make_room_for_backup(file, record_.maxcount());
  if (record_.head()) write_tail(/*end=*/false);
  const int result = device_->backup(new_name);
  if (record_.head()) write_head(/*created=*/false);
  return result;
}

void Log_Impl_T::write_head(bool created) {
  const std::string application = ZORV_LOG::mod_path_name(log_module::executable);
  std::string module = ZORV_LOG::mod_path_name(record_.module_handle());
  if (module == application) module.clear();
  const pid_t process = getpid();
  write_banner(
      format_text("\tZorvane log file\n\tSubject :    %s\n\t%s-Time :    %s\n\tApplication: %s\n"
                  "\tModule:      %s\n\tPID: %d (0x%04x) Version: \n",
                  record_.title(), created ? "Created" : "Continued",
                  time_stamp(stamp_form::long_time).data(), path_with_time(application).c_str(),
                  path_with_time(module).c_str(), process, static_cast<unsigned>(process)));
}

void Log_Impl_T::write_tail(bool end) {
  const pid_t process = getpid();
  write_banner(format_text("\t%s %s-Time: %s\n\tPID: %d (0x%04x)\n", record_.title(),
                           end ? "End" : "Continue", time_stamp(stamp_form::long_time).data(),
                           process, static_cast<unsigned>(process)));
}

void Log_Impl_T::write_banner(const std::string& banner) {
  if (device_ == nullptr || record_.style() == log_style::bare) return;
  write_to_device((banner_rule + banner + banner_rule).c_str());
  device_->flush();
}

bool Log_Impl_T::subject_enabled(int subject) const {
  constexpr int last_bit = 31;
  return subject > last_bit || (record_.subjects() >> (subject < 0 ? last_bit : subject) & 1) != 0;
}

const char* Log_Impl_T::level_name(uint32_t level) {
  static constexpr const char* tags[] = {"CRT", "ERR", "WAN", "INF", "VBS",
                                         "DBG", "PRF", "TRC", "SPK"};
  // A level between two bits counts as the higher one.
  const size_t bit = std::bit_width(std::max(level, 1U) - 1);
  return bit < std::size(tags) ? tags[bit] : "UNK";
}

std::array<char, 32> Log_Impl_T::time_stamp(stamp_form form) {
  constexpr long nanoseconds_per_millisecond = 1'000'000;
  const char* format = form == stamp_form::short_time  ? "%H:%M:%S"
                       : form == stamp_form::long_time ? "%y/%m/%d-%H:%M:%S"
                                                       : "%Y-%m-%d_%H-%M-%S";
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);

  std::array<char, 32> stamp{};
  const size_t length = std::strftime(stamp.data(), stamp.size(), format, &local);
  if (form != stamp_form::file_name) {
    std::snprintf(stamp.data() + length, stamp.size() - length, " %03ld",
                  now.tv_nsec / nanoseconds_per_millisecond);
  }
  return stamp;
}

char* Log_Impl_T::format_hex(uint32_t value, char* buffer, size_t size) {
  constexpr size_t digits = 8;
  if (buffer != nullptr && size > digits) std::snprintf(buffer, size, "%8x", value);
  return buffer;
}

}  // namespace support
