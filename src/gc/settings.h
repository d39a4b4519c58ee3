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
  // Held at any moment by the networks of the grammar in hand and by the determiniser's working
  // sets, in nodes or arcs of this machine (budget_unit_bytes of gc/net/budget.h, 68 bytes on
  // 32-bit ARM). The file may set any value from 1, and one above the largest is lowered to it.
  // On 32 bits the default keeps a compile to some 170 MB and the largest to some 1 GB, with room
  // for what is written from the networks, within an address space that the host shares.
  static constexpr bool narrow_machine = sizeof(void*) == 4;
  int max_nodes_and_arcs = narrow_machine ? 2'500'000 : 10'000'000;
  static constexpr int largest_max_nodes_and_arcs = narrow_machine ? 15'000'000 : 40'000'000;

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
