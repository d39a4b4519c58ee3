// What the two targets of the speech engine share: a small pack that has every kind of
// sub-resource, texts that between them read all of it, and the settings that change a run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/tts/test_engine.h"

namespace fuzz {

// A copy of the sound pack.
std::string sample_pack();

// The sanitizer maps a large block anew each time, which takes longer than a run. So this engine's
// block is small, and the memory of its pack serves the next sample_pack.
class sample_engine : public tts::test_engine {
 public:
  explicit sample_engine(std::string bytes, tts::engine_options options = {.cached = false});
  ~sample_engine();

  // The input is a byte for the code page, four for the other settings, and the text.
  tts::tts_status run_with_settings(std::string_view input);

 private:
  void list_voices();
};

// Inputs for run_with_settings; there is at least one for each code page.
const std::vector<std::string>& sample_runs();

}  // namespace fuzz
