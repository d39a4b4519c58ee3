/*
 * Fills a settings record from several sources and decides by its lists which lines may be logged.
 * A record starts from the constructor's arguments, may be overlaid with another holder's
 * settings, and then takes the keys of a configuration section. Most keys change their setting
 * only when they are given, so the order of these calls decides which source wins. Levels and
 * styles can be given as a name or as a number.
 */
#include "support/log/log_config.h"

#include <algorithm>
#include <span>
#include <type_traits>
#include <utility>

#include "support/files.h"
#include "support/log/log_keys.h"
#include "support/log/log_paths.h"
#include "support/text/ascii.h"

namespace support {
namespace {

// One full line always fits in a file.
constexpr uint32_t min_maxsize = 8192;

struct named_bits {
  std::string_view name;
  uint32_t bits;
};

constexpr uint32_t low_levels = log_settings::default_level;
constexpr uint32_t normal_levels = low_levels | log_level::info;
constexpr uint32_t detail_levels = normal_levels | log_level::verbose | log_level::debug;
// As masks, the low group is 0x7, the normal group 0xF and the detail group 0x3F. Perf and trace
// lines are in none of these, so they need "all", "full" or a number.
constexpr named_bits level_names[] = {{"low", low_levels},       {"warning", low_levels},
                                      {"normal", normal_levels}, {"medium", normal_levels},
                                      {"info", normal_levels},   {"detail", detail_levels},
                                      {"debug", detail_levels},  {"all", UINT32_MAX},
                                      {"full", UINT32_MAX},      {"none", 0}};

constexpr uint32_t untimed_style =
    log_style::level_tag | log_style::thread_id | log_style::line_end | log_style::subject;
constexpr uint32_t short_style = untimed_style | log_style::short_time;
constexpr uint32_t long_style = untimed_style | log_style::long_time | log_style::process_id;
// The short styles come to 0x3D and the long ones to 0x7E, which adds the process id.
constexpr named_bits style_names[] = {{"short", short_style},   {"simple", short_style},
                                      {"long", long_style},     {"normal", long_style},
                                      {"all", log_style::all},  {"full", log_style::all},
                                      {"none", log_style::bare}};

// The masks and sizes are unsigned words, and read as such: "0xFFFFFFFF" does not saturate.
template <typename Number>
Number number_of(std::string_view text) {
  if constexpr (std::is_same_v<Number, uint32_t>) {
    return parse_unsigned(text, number_base::automatic);
  } else {
    return static_cast<Number>(parse_int(text, number_base::automatic));
  }
}

// Sets each kind of setting from its key, and leaves it alone when the key is not given.
class setting_reader {
 public:
  explicit setting_reader(const log_settings& settings)
      : keys_(settings.section, settings.cfg_file) {}

  // An empty value counts as a missing key, so a configuration file cannot blank a setting.
  bool text(std::string_view key, std::string& setting) const {
    std::string value;
    keys_.get_value(key, value);
    if (value.empty()) return false;
    setting = std::move(value);
    return true;
  }

  // Names are tried first, in any letter case, and what matches none is read as a number. For a
  // bool, any number but 0 is true.
  template <typename Number>
  bool number(std::string_view key, Number& setting, std::span<const named_bits> names = {}) const {
    std::string value;
    if (!text(key, value)) return false;
    const auto named = std::ranges::find_if(
        names, [&](const named_bits& row) { return equal_ignoring_case(row.name, value); });
    setting = named != names.end() ? static_cast<Number>(named->bits) : number_of<Number>(value);
    return true;
  }

  // Values above 2 are ignored, which keeps the setting within the enumerators.
  void charset(std::string_view key, log_charset& setting) const {
    uint32_t value = 0;
    if (number(key, value) && value <= static_cast<uint32_t>(log_charset::wide)) {
      setting = static_cast<log_charset>(value);
    }
  }

  void list(std::string_view key, std::vector<std::string>& setting) const {
    std::string value;
    text(key, value);
    for (const std::string_view entry : split_log_fields(value, ",;")) {
      // An empty entry would be found in every text, and so make subject_allowed() match every
      // line.
      if (!entry.empty()) setting.emplace_back(entry);
    }
  }

 private:
  Log_Cfg_Heap_Reg keys_;
};

void read_keys(log_settings& settings) {
  const setting_reader read(settings);
  read.number("output", settings.output);
  read.number("subjects", settings.subjects);
  read.number("maxsize", settings.maxsize);
  // Unlike the other keys, this one and "flush" fall back to false when missing, whatever the
  // record held before.
  if (!read.number("overwrite", settings.overwrite)) settings.overwrite = false;
  if (!read.number("flush", settings.flush)) settings.flush = false;
  read.number("maxcount", settings.maxcount);
  read.number("mode", settings.mode);
  read.number("head", settings.head);
  read.text("locale", settings.locale);
  read.charset("charset", settings.charset);
  // The console follows the level unless "console_level" is given, so that key must be read later.
  // With "level" set to "info" alone, both become 0xF.
  if (read.number("level", settings.level, level_names)) settings.console_level = settings.level;
  read.number("style", settings.style, style_names);
  read.number("console_level", settings.console_level, level_names);
  read.text("title", settings.title);
  read.text("file", settings.file);
  read.list("include", settings.include);
  read.list("exclude", settings.exclude);
  settings.maxsize = std::max(settings.maxsize, min_maxsize);
}

void set_unless_null(std::string& setting, const char* text) {
  if (text != nullptr) setting = text;
}

}  // namespace

Log_Cfg_T::Log_Cfg_T(const char* file, const char* title, int mode) {
  set_unless_null(settings.file, file);
  set_unless_null(settings.title, title);
  settings.mode = mode;
  if (mode == log_mode::append_binary || mode == log_mode::write_binary) {
    settings.style = log_style::bare;
  }
}

// The section and the include and exclude lists are not part of the interface and stay as they
// were, while the mask and the time of the last reading are reset.
void Log_Cfg_T::assign(const Log_Cfg* other) {
  if (other == nullptr) return;
  set_unless_null(settings.file, other->file());
  set_unless_null(settings.title, other->title());
  set_unless_null(settings.locale, other->locale());
  settings.maxsize = other->maxsize();
  settings.maxcount = other->maxcount();
  settings.overwrite = other->overwrite();
  settings.output = other->output();
  settings.level = other->level();
  settings.style = other->style();
  settings.subjects = other->subjects();
  settings.module_handle = other->module_handle();
  settings.flush = other->flush();
  settings.mode = other->mode();
  settings.head = other->head();
  settings.console_level = other->console_level();
  settings.charset = other->charset();
  settings.reserved1 = other->reserved1();
  settings.reserved2 = other->reserved2();
  settings.mask = 0;
  settings.cfg_time = 0;
}

void Log_Cfg_T::read(const char* section, const char* cfg_file) {
  set_unless_null(settings.section, section);
  set_unless_null(settings.cfg_file, cfg_file);
  if (!settings.cfg_file.empty()) {
    // A relative configuration path is always resolved beside the library, even when the log file
    // goes beside the executable.
    ZORV_LOG::place_beside_module(settings.cfg_file, log_module::library);
  }
  // Noted before the keys are read, so that a change made during the reading carries a later time
  // than the one kept here.
  settings.cfg_time = modification_time(settings.cfg_file);
  read_keys(settings);
}

// Exclusion wins over inclusion, and an empty include list admits everything else. An entry must
// equal the subject but need only occur in the text: with "net" included and "poll" excluded, "net
// | poll done" is rejected.
bool Log_Cfg_T::subject_allowed(std::string_view text, const char* subject) const {
  const auto applies = [&](const std::string& entry) {
    return (subject != nullptr && entry == subject) || text.find(entry) != text.npos;
  };
  return std::ranges::none_of(settings.exclude, applies) &&
         (settings.include.empty() || std::ranges::any_of(settings.include, applies));
}

}  // namespace support
