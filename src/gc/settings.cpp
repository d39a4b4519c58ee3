// Every key of ZorvGC.cfg is read here, once, so that a compile looks nothing up.
#include "gc/settings.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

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

// The default of a number is also its least value.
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
// is logged and leaves the default.
constexpr Number limits[] = {
    {"compile", "max_nodes_and_arcs", &Settings::max_nodes_and_arcs},
};

// Decimal, hexadecimal after "0x" or octal after "0", with an optional plus sign.
bool is_number(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
  if (hexadecimal) text.remove_prefix(2);
  const std::string_view digits = hexadecimal             ? "0123456789abcdefABCDEF"
                                  : text.starts_with('0') ? "01234567"
                                                          : "0123456789";
  return !text.empty() && text.find_first_not_of(digits) == std::string_view::npos;
}

void read_limit(const support::ini_config& config, const Number& row, int& value) {
  std::string text;
  config.get_string(row.section, row.key, text, nullptr);
  if (text.empty()) return;
  const int read = is_number(text) ? support::parse_int(text, support::number_base::automatic) : 0;
  if (read < 1) {
    log_error("[%s] %s = \"%s\" is no count: %d holds.", row.section, row.key, text.c_str(), value);
    return;
  }
  value = std::min(read, Settings::largest_max_nodes_and_arcs);
  if (read > value) log_error("[%s] %s is lowered to %d.", row.section, row.key, value);
}

}  // namespace

Settings read_settings(const std::string& path) {
  support::ini_config config;
  config.load_gc(path);
  Settings result;
  for (const Switch& row : switches) config.get_bool_lower(row.section, row.key, result.*row.field);
  for (const Number& row : numbers) {
    int& value = result.*row.field;
    value =
        config.get_int_range(row.section, row.key, value, value, std::numeric_limits<int>::max());
  }
  for (const Number& row : limits) read_limit(config, row, result.*row.field);
  return result;
}

}  // namespace gc
