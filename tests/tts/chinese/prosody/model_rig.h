// One sub-resource and an arena, without an engine around them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/tts/test_engine.h"
#include "tts/core/runtime/pack.h"

namespace tts {

// A read past the end of the bytes fails. The arena must be given back whole.
class model_rig {
 public:
  explicit model_rig(std::string bytes, size_t room = 80000)
      : pack_{.bytes = std::move(bytes)}, block_(room) {
    ctx.arena = new (block_.data()) arena_header;
    arena_header_init(*ctx.arena, block_.size());
    room_ = arena_span(*ctx.arena);
    pack_file_init(file_, pack_.resource());
    pack_stream_init(stream, file_, 0, pack_.bytes.size());
  }
  ~model_rig() { EXPECT_EQ(arena_span(*ctx.arena), room_); }
  model_rig(const model_rig&) = delete;
  model_rig& operator=(const model_rig&) = delete;

  tts_context ctx;
  pack_stream stream;

 private:
  memory_pack pack_;
  pack_file file_;
  std::vector<std::byte> block_;
  size_t room_;
};

// Calls use(rig) on every shortening of a model, and on copies with a few bytes changed.
template <typename Use>
void for_each_damaged(const std::string& model, Use use) {
  for (size_t size = 0; size < model.size(); ++size) {
    model_rig rig(model.substr(0, size));
    use(rig);
  }
  std::mt19937 random(7);
  for (int round = 0; round < 1500; ++round) {
    std::string bytes = model;
    for (size_t left = 1 + random() % 8; left > 0; --left) {
      const size_t at = random() % bytes.size();
      bytes[at] = static_cast<char>(random() >> (round % 2 == 0 ? 24 : 28));
    }
    model_rig rig(bytes);
    use(rig);
  }
}

}  // namespace tts
