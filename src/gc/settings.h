// What ZorvGC.cfg says. Written by GCInitialize and GCUninitialize, read by any thread in between.
#pragma once

#include <string>

namespace gc {

struct Settings {
  // [debug]. The two watch points count only while `debug` is on.
  bool debug = false;
  bool compile_watch = false;
  bool link_watch = false;
  bool watch_all = false;
  bool always_watch_root = false;

  // [compile]
  int atom_layer = 100'000;
  int max_nodes_and_arcs = 1'500'000;  // Held by the networks of one compile at any moment.

  // [group]
  int abnf_group_size = 1;
  int dict_group_size = 1;

  // [encoding]
  bool validate_abnf = false;
};

// A file that cannot be read gives the defaults.
Settings read_settings(const std::string& path);

// The settings of the engine; the defaults while the compiler is not initialised.
const Settings& settings();

}  // namespace gc
