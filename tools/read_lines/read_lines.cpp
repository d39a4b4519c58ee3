// Reads each line of standard input as the builder's segmenter does and prints what the fuzzy index
// would be given for it, one line for one:
//
//   张伟/ngpngp/zhang1wei3;经理/n/jing1li3;
//
// Both sides are GBK. The scripts that measure the speech pack on sample text drive it. With
// --contacts, each line is read as a contact's variant is for the contacts image, where a person
// begins the text.
//
//   read_lines [--contacts] <speech pack> < lines > segmentations
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "pres_build/adapters/ttsws_inst.h"
#include "support/files.h"

int main(int argc, char** argv) {
  const bool contacts = argc == 3 && std::string_view(argv[1]) == "--contacts";
  if (argc != 2 && !contacts) {
    std::cerr << "usage: read_lines [--contacts] <speech pack> < lines > segmentations\n";
    return 2;
  }
  const char* pack_path = argv[argc - 1];
  std::optional<std::string> pack = support::read_bytes(pack_path);
  if (!pack) {
    std::cerr << "read_lines: cannot read " << pack_path << '\n';
    return 1;
  }
  const pres::text_kind kind = contacts ? pres::text_kind::person_first : pres::text_kind::plain;
  pres::the_ttsws_param_manager.open().image = std::move(*pack);
  pres::g_ttsws_pool.open();
  int status = 0;
  {
    // One handle reads every line, and goes back to the pool before it closes.
    const pres::ttsws_inst_guard handle = pres::g_ttsws_pool->take();
    std::string segmentation;
    for (std::string line; std::getline(std::cin, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!handle || handle->segment(line, segmentation, kind) != 0) {
        segmentation.clear();
        status = 1;
      }
      std::cout << segmentation << '\n';
    }
  }
  pres::g_ttsws_pool.close();
  pres::the_ttsws_param_manager.close();
  return status;
}
