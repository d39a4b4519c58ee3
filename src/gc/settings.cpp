// Every key of ZorvGC.cfg is read here, once, so that a compile looks nothing up. A value that is
// not taken as written has no code to report it, so it is told as a fault, with what holds instead.
#include "gc/settings.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "gc/errors.h"
#include "gc/log.h"
#include "support/config/ini_config.h"
#include "support/text/ascii.h"

namespace gc {
namespace {

struct Switch {
  const char* section;
  const char* key;
  bool Settings::*field;
};

struct Number {
  const char* section;
  const char* key;
  int Settings::*field;
};

constexpr Switch switches[] = {
    {"debug", "enable", &Settings::debug},
    {"debug", "compile_watch", &Settings::compile_watch},
    {"debug", "link_watch", &Settings::link_watch},
    {"debug", "watch_all", &Settings::watch_all},
    {"debug", "always_watch_root", &Settings::always_watch_root},
    {"encoding", "validate_abnf", &Settings::validate_abnf},
};

constexpr Number numbers[] = {
    {"compile", "atom_layer", &Settings::atom_layer},
    {"group", "abnf_group_size", &Settings::abnf_group_size},
    {"group", "dict_group_size", &Settings::dict_group_size},
};

// A limit, read as the other numbers are, but only from a text that is a number as a whole: read
// as far as it goes, "1,500,000" or "abc" would stop every compile. Such a value, and one below 1,
// leaves the default; one above the largest is lowered to it, as a number is held to its range.
constexpr Number limits[] = {
    {"compile", "max_nodes_and_arcs", &Settings::max_nodes_and_arcs},
};

// Decimal, hexadecimal after "0x" or octal after "0", with an optional sign.
bool is_number(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
  if (hexadecimal) text.remove_prefix(2);
  const std::string_view digits = hexadecimal             ? "0123456789abcdefABCDEF"
                                  : text.starts_with('0') ? "01234567"
                                                          : "0123456789";
  return !text.empty() && text.find_first_not_of(digits) == std::string_view::npos;
}

bool is_switch(std::string_view text) {
  return support::equal_ignoring_case(text, "true") ||
         support::equal_ignoring_case(text, "false") || is_number(text);
}

// The value as written; empty where the key is missing or has no value.
std::string text_of(const support::ini_config& config, const char* section, const char* key) {
  std::string text;
  config.get_string(section, key, text, nullptr);
  return text;
}

// Reads one file. Each value that is not taken as written is told, with what holds instead.
class Reader {
 public:
  explicit Reader(const std::string& path) : path_(path) {
    size_t long_line = 0;
    config_.load_gc(path, long_line);
    if (long_line != 0) {
      log_configuration_fault(
          "GCInitialize | line %zu of %s is 1000 bytes or longer: it and the lines after it are "
          "not read",
          long_line, path.c_str());
    }
  }

  void read(const Switch& row, Settings& settings) const {
    bool& value = settings.*row.field;
    config_.get_bool_lower(row.section, row.key, value);
    const std::string text = text_of(config_, row.section, row.key);
    if (!text.empty() && !is_switch(text)) {
      tell(row, text, value ? "is no switch: true holds" : "is no switch: false holds");
    }
  }

  // The default of a number is also its least value.
  void read(const Number& row, Settings& settings) const {
    int& value = settings.*row.field;
    const int least = value;
    value =
        config_.get_int_range(row.section, row.key, least, least, std::numeric_limits<int>::max());
    const std::string text = text_of(config_, row.section, row.key);
    if (text.empty()) return;
    if (!is_number(text)) {
      tell(row, text, str_printf("is no number: %d holds", value));
    } else if (support::parse_int(text, support::number_base::automatic) < least) {
      tell(row, text, str_printf("is raised to %d", value));
    }
  }

  void read_limit(const Number& row, Settings& settings) const {
    int& value = settings.*row.field;
    const std::string text = text_of(config_, row.section, row.key);
    if (text.empty()) return;
    const int read =
        is_number(text) ? support::parse_int(text, support::number_base::automatic) : 0;
    if (read < 1) {
      tell(row, text, str_printf("is no count: %d holds", value));
      return;
    }
    value = std::min(read, Settings::largest_max_nodes_and_arcs);
    if (read > value) tell(row, text, str_printf("is lowered to %d", value));
  }

 private:
  void tell(const auto& row, const std::string& text, const std::string& outcome) const {
    log_configuration_fault("GCInitialize | %s: [%s] %s = \"%s\" %s", path_.c_str(), row.section,
                            row.key, text.c_str(), outcome.c_str());
  }

  const std::string& path_;
  support::ini_config config_;
};

}  // namespace

Settings read_settings(const std::string& path) {
  const Reader reader(path);
  Settings result;
  for (const Switch& row : switches) reader.read(row, result);
  for (const Number& row : numbers) reader.read(row, result);
  for (const Number& row : limits) reader.read_limit(row, result);
  return result;
}

}  // namespace gc
