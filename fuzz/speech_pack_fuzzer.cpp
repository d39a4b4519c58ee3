// A damaged speech pack, and a run on it.
//
// Most of a pack is index tables of which a run reads a few bytes, so mutating the whole would
// seldom hit anything. The input instead chooses a sample run and lists damage to the bytes which
// that run reads in the sound pack:
//
//   u8 run | u8 cached | patches: u16 which of those bytes, u8 kind, u8 value
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "fuzz/sample_engine.h"
#include "fuzz/target.h"

namespace fuzz {
namespace {

using namespace tts;

const std::vector<uint32_t>& offsets_read_by(size_t run) {
  static std::vector<std::vector<uint32_t>> known(sample_runs().size());
  if (known[run].empty()) {
    std::set<uint32_t> offsets;
    sample_engine engine(sample_pack(), {.cached = false, .offsets_read = &offsets});
    EXPECT_EQ(engine.run_with_settings(sample_runs()[run]), TTS_OK);
    known[run].assign(offsets.begin(), offsets.end());
  }
  return known[run];
}

void patch(std::string& pack, size_t offset, uint8_t kind, char value) {
  constexpr uint8_t cut = 0xFF;
  constexpr size_t widths[] = {1, 2, 4};
  if (offset >= pack.size()) return;
  if (kind == cut) {
    pack.resize(offset);
  } else if (const size_t width = kind % 4; width < std::size(widths)) {
    std::fill_n(&pack[offset], std::min(widths[width], pack.size() - offset), value);
  } else {
    pack[offset] = static_cast<char>(pack[offset] + value);
  }
}

}  // namespace

void run(std::string_view input) {
  const size_t sample = take_byte(input) % sample_runs().size();
  const bool cached = take_byte(input) == 0xFF;  // Seldom, since a cache takes long to set up.
  const std::vector<uint32_t>& offsets = offsets_read_by(sample);
  std::string pack = sample_pack();
  while (!input.empty()) {
    const size_t low = take_byte(input);
    const size_t place = take_byte(input) << 8 | low;
    const uint8_t kind = take_byte(input);
    patch(pack, offsets[place % offsets.size()], kind, static_cast<char>(take_byte(input)));
  }

  sample_engine engine(std::move(pack), {.cached = cached});
  if (engine.create_status() != TTS_OK) return;
  for (int round = 0; round < 2; ++round) {
    const tts_status status = engine.run_with_settings(sample_runs()[sample]);
    EXPECT_TRUE(status == TTS_OK || status == TTS_ERR_FAILED) << status;
  }
}

std::vector<std::string> seeds() {
  std::vector<std::string> undamaged;
  for (size_t run = 0; run < sample_runs().size(); ++run) {
    undamaged.push_back({static_cast<char>(run), 0, 0, 0, 3, 0});
  }
  return undamaged;
}

std::vector<std::string> tokens() { return {}; }

}  // namespace fuzz
