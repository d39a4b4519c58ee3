// Every key of ZorvGC.cfg is read here, once, so that a compile looks nothing up.
#include "gc/settings.h"

#include <limits>

#include "support/config/ini_config.h"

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

// A limit that the file can only lower.
constexpr Number ceilings[] = {
    {"compile", "max_nodes_and_arcs", &Settings::max_nodes_and_arcs},
};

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
  for (const Number& row : ceilings) {
    int& value = result.*row.field;
    value = config.get_int_range(row.section, row.key, value, 1, value);
  }
  return result;
}

}  // namespace gc
