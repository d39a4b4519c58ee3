// Reads each line of standard input as the builder's segmenter does and prints what the fuzzy index
// would be given for it, one line for one:
//
//   张伟/ngpngp/zhang1wei3;经理/n/jing1li3;
//
// Both sides are GBK. The scripts that measure the speech pack on sample text drive it.
//
//   read_lines <speech pack> < lines > segmentations
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "pres_build/adapters/ttsws_inst.h"
#include "support/files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: read_lines <speech pack> < lines > segmentations\n";
    return 2;
  }
  std::optional<std::string> pack = support::read_bytes(argv[1]);
  if (!pack) {
    std::cerr << "read_lines: cannot read " << argv[1] << '\n';
    return 1;
  }
  pres::the_ttsws_param_manager.open().image = std::move(*pack);
  pres::g_ttsws_pool.open();
  int status = 0;
  std::string segmentation;
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (pres::segment_with_pooled_handle(line, segmentation) != 0) {
      segmentation.clear();
      status = 1;
    }
    std::cout << segmentation << '\n';
  }
  pres::g_ttsws_pool.close();
  pres::the_ttsws_param_manager.close();
  return status;
}
