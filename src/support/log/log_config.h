// The settings of a logger, and how they are read from a section of a configuration file. The keys
// are described in docs/configuration.md. A record is plain data without a lock.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace support {

namespace log_level {
constexpr uint32_t critical = 0x1;
constexpr uint32_t error = 0x2;
constexpr uint32_t warning = 0x4;
constexpr uint32_t info = 0x8;
constexpr uint32_t verbose = 0x10;
constexpr uint32_t debug = 0x20;
constexpr uint32_t perf = 0x40;
constexpr uint32_t trace = 0x80;
}  // namespace log_level

namespace log_output {
constexpr uint32_t file = 0x1;
constexpr uint32_t console = 0x2;
}  // namespace log_output

namespace log_style {
constexpr uint32_t short_time = 0x1;
constexpr uint32_t long_time = 0x2;  // Wins over short_time.
constexpr uint32_t level_tag = 0x4;
constexpr uint32_t thread_id = 0x8;
constexpr uint32_t line_end = 0x10;
constexpr uint32_t subject = 0x20;
constexpr uint32_t process_id = 0x40;
constexpr uint32_t all = 0xFF;
constexpr uint32_t bare = 0x100;  // On its own: no prefixes and no banners.
}  // namespace log_style

// How the file is opened. Every mode appends; only the first ends an unfinished last line.
namespace log_mode {
constexpr int append_text = 0;
constexpr int append_binary = 1;
constexpr int write_text = 2;
constexpr int write_binary = 3;
}  // namespace log_mode

// In whose directory a relative log file lies. Any value but 0 selects the library.
namespace log_module {
constexpr int executable = 0;
constexpr int library = -1;
}  // namespace log_module

enum class log_charset { as_given, narrow, wide };

// Settings as an output device hands them on, whoever holds them.
class Log_Cfg {
 public:
  virtual const char* file() const = 0;
  virtual const char* title() const = 0;
  virtual const char* cfg_file() const = 0;
  virtual const char* locale() const = 0;
  virtual uint32_t maxsize() const = 0;
  virtual bool overwrite() const = 0;
  virtual uint32_t output() const = 0;
  virtual uint32_t level() const = 0;
  virtual uint32_t style() const = 0;
  virtual uint32_t subjects() const = 0;
  virtual bool flush() const = 0;
  virtual int maxcount() const = 0;
  virtual int mode() const = 0;
  virtual bool head() const = 0;
  virtual int module_handle() const = 0;
  virtual uint32_t console_level() const = 0;
  virtual log_charset charset() const = 0;
  virtual void* reserved1() const = 0;
  virtual uint32_t reserved2() const = 0;

 protected:
  ~Log_Cfg() = default;
};

struct log_settings {
  static constexpr uint32_t default_level =
      log_level::critical | log_level::error | log_level::warning;

  std::string file;
  std::string title;
  uint32_t maxsize = 10 << 20;  // A line that would pass this size goes into a new file.
  int maxcount = 20;            // Backups to keep; all of them unless positive.
  uint32_t output = log_output::file;
  uint32_t level = default_level;
  uint32_t console_level = default_level;
  uint32_t style = log_style::all;
  uint32_t subjects = UINT32_MAX;
  bool overwrite = false;  // A full file is emptied instead of kept.
  bool flush = false;      // After every line.
  bool head = true;        // Banners are written.
  int module_handle = log_module::executable;
  std::vector<std::string> include;
  std::vector<std::string> exclude;
  std::string cfg_file;
  std::string section = "logger";
  std::time_t cfg_time = 0;  // When cfg_file was last changed, as of the last reading.
  int mode = log_mode::append_text;
  uint32_t mask = 0;  // Unless 0, its low byte is XORed into every byte of a line.
  std::string locale = ".ACP";
  log_charset charset = log_charset::as_given;
  void* reserved1 = nullptr;
  uint32_t reserved2 = 0;
};

class Log_Cfg_T final : public Log_Cfg {
 public:
  // Either text may be null. The binary modes start with the bare style.
  Log_Cfg_T(const char* file, const char* title, int mode = log_mode::append_text);

  void assign(const Log_Cfg_T& other) { settings = other.settings; }
  // Takes what the interface shows, except for the configuration file's path. Null changes nothing.
  void assign(const Log_Cfg* other);

  // Takes the keys that the section gives. A null argument stands for the one used before. A file
  // that cannot be read gives no keys.
  void read(const char* section, const char* cfg_file);

  // Whether a line passes the include and exclude lists. The subject may be null.
  bool subject_allowed(std::string_view text, const char* subject) const;

  const char* file() const override { return settings.file.c_str(); }
  const char* title() const override { return settings.title.c_str(); }
  const char* cfg_file() const override { return settings.cfg_file.c_str(); }
  const char* locale() const override { return settings.locale.c_str(); }
  uint32_t maxsize() const override { return settings.maxsize; }
  bool overwrite() const override { return settings.overwrite; }
  uint32_t output() const override { return settings.output; }
  uint32_t level() const override { return settings.level; }
  uint32_t style() const override { return settings.style; }
  uint32_t subjects() const override { return settings.subjects; }
  bool flush() const override { return settings.flush; }
  int maxcount() const override { return settings.maxcount; }
  int mode() const override { return settings.mode; }
  bool head() const override { return settings.head; }
  int module_handle() const override { return settings.module_handle; }
  uint32_t console_level() const override { return settings.console_level; }
  log_charset charset() const override { return settings.charset; }
  void* reserved1() const override { return settings.reserved1; }
  uint32_t reserved2() const override { return settings.reserved2; }

  log_settings settings;
};

}  // namespace support
