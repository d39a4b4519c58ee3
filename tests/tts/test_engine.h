// An engine over a pack in memory, set up as the builder sets it up, which keeps what its result
// callback receives. After every run it checks that the arena is as it was, and at its end that
// destroying the instance gives everything back.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tts/core/runtime/instance.h"
#include "tts/tts.h"

namespace tts {

// The bytes of a pack behind a read callback that can be made to fail.
struct memory_pack {
  std::string bytes;
  int64_t reads = 0;
  int64_t failing_read = -1;  // The value of `reads` at which one read fails.
  std::set<uint32_t>* offsets_read = nullptr;

  tts_resource resource();
};

struct result_item {
  int32_t type = 0;
  std::string text;
  std::string reading;
  char tag = 0;
};

struct engine_options {
  size_t block_size = 1 << 20;
  bool cached = true;  // Without a cache, every read reaches the callback.
  int64_t failing_read = -1;
  std::set<uint32_t>* offsets_read = nullptr;  // Receives the offset of every byte that is read.
};

class test_engine {
 public:
  explicit test_engine(std::string pack_bytes, const engine_options& options = {});
  ~test_engine();
  test_engine(const test_engine&) = delete;
  test_engine& operator=(const test_engine&) = delete;

  tts_status create_status() const { return create_status_; }
  tts_instance* handle() const { return handle_; }
  tts_context& context() const { return *handle_->context; }
  tts_status set(uint32_t id, uint64_t value) { return tts_set_param(handle_, id, value); }

  // Replaces `items` with those of this text.
  tts_status run(std::string_view text);

  // The items in one line: "你ni2好hao3|Tom，#". A word mark is '|', a phrase mark "||", a strong
  // pause '#'.
  std::string transcript(bool with_readings = true) const;

  // Both run the text, expect success and give the transcript.
  std::string readings(std::string_view text);
  std::string words(std::string_view text);

  memory_pack pack;
  std::vector<result_item> items;
  size_t stop_at_item = 0;  // When there are this many, the callback answers `stop_answer`.
  static constexpr int stop_answer = 77;

 private:
  std::vector<uint8_t> block_;
  std::vector<uint32_t> page_index_;
  std::vector<uint8_t> page_area_;
  tts_instance* handle_ = nullptr;
  tts_status create_status_;
};

}  // namespace tts
