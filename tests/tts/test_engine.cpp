/*
 * Runs a real engine over a pack held in memory and records what it reports. The constructor lends
 * the engine its memory block, page cache and read callback; `run` then passes a text through, and
 * `keep_result` appends what arrives to `items`, which `transcript` joins into a line. The engine
 * holds pointers to the test object and its pack, so the object must stay where it was built.
 */
#include "tests/tts/test_engine.h"

#include <gtest/gtest.h>

#include <utility>

#include "little_endian.h"

namespace tts {
namespace {

int32_t read_memory(void* user_data, void* destination, uint32_t offset, uint32_t length) {
  auto& pack = *static_cast<memory_pack*>(user_data);
  // The count starts at 0 and is not reset between runs, so a `failing_read` of 2 fails the third
  // read since construction and lets later ones through. The default of -1 matches none.
  if (pack.reads++ == pack.failing_read) return 0;
  if (!little_endian::fits(pack.bytes.size(), offset, length)) return 0;
  for (uint32_t i = 0; pack.offsets_read != nullptr && i < length; ++i) {
    pack.offsets_read->insert(offset + i);
  }
  pack.bytes.copy(static_cast<char*>(destination), length, offset);
  return 1;
}

int keep_result(void* user_data, int32_t type, const char* text, uint64_t text_length,
                const char* reading, uint64_t reading_length, const char* tag) {
  auto& engine = *static_cast<test_engine*>(user_data);
  engine.items.push_back({type,
                          {text, text + text_length},
                          {reading, reading + reading_length},
                          tag != nullptr ? tag[0] : '\0'});
  // The item is stored before the comparison, so the size is at least 1 here and a `stop_at_item`
  // of 0 never stops the run.
  return engine.items.size() == engine.stop_at_item ? test_engine::stop_answer : 0;
}

}  // namespace

tts_resource memory_pack::resource() { return {.user_data = this, .read = read_memory}; }

test_engine::test_engine(std::string pack_bytes, const engine_options& options)
    : pack{.bytes = std::move(pack_bytes),
           .failing_read = options.failing_read,
           .offsets_read = options.offsets_read},
      block_(options.block_size, 0xCD) {
  // A cache of single bytes keeps the engine from carving its own, and never holds a whole number.
  tts_resource resource = pack.resource();
  resource.page_size = options.cached ? 1024 : 1;
  resource.page_count = options.cached ? 1024 : 1;
  resource.extra = options.cached ? 4 : 0;
  // With the cache on this makes 1024 + 4 = 1028 entries, and an area of 1028 * 1024 bytes;
  // without it, one of each. Both vectors get their final size before their addresses are taken,
  // since resizing would leave those dangling.
  page_index_.resize(resource.page_count + resource.extra);
  page_area_.resize(page_index_.size() * resource.page_size);
  resource.page_index = page_index_.data();
  resource.page_area = page_area_.data();

  create_status_ = tts_create(&handle_, block_.data(), block_.size(), this, &resource, 1, 0);
  if (create_status_ != TTS_OK) return;
  EXPECT_EQ(set(tts_param_result_callback, param_from_pointer(keep_result)), TTS_OK);
  EXPECT_EQ(set(tts_param_reading_form, 1), TTS_OK);
}

test_engine::~test_engine() {
  if (handle_ == nullptr) return;
  // Taken before the destroy, while `handle_` can still be followed to the context.
  const arena_header& arena = *context().arena;
  EXPECT_EQ(tts_destroy(handle_), TTS_OK);
  EXPECT_EQ(arena_span(arena), (block_.size() - sizeof arena) / arena_alignment * arena_alignment);
}

tts_status test_engine::run(std::string_view text) {
  items.clear();
  if (handle_ == nullptr) return create_status_;
  // A copy, because `after` refers to the live header and would otherwise be compared with itself.
  const arena_header before = *context().arena;
  const std::vector<char> exact(text.begin(), text.end());  // So that reading past it is caught.
  const tts_status status = tts_process_text(handle_, exact.data(), exact.size());
  const arena_header& after = *context().arena;
  EXPECT_TRUE(after.scratch_top == before.scratch_top &&
              after.persistent_bottom == before.persistent_bottom && after.active_region == nullptr)
      << "the run left the arena changed";
  return status;
}

std::string test_engine::transcript(bool with_readings) const {
  std::string line;
  for (const result_item& item : items) {
    if (item.type == result_word_mark) line += '|';
    if (item.type == result_phrase_mark) line += "||";
    if (item.type == result_pause_mark) line += '#';
    line += item.text;
    if (with_readings) line += item.reading;
  }
  return line;
}

std::string test_engine::readings(std::string_view text) {
  // A failed expectation does not end the function, so the items received before an error are
  // still returned.
  EXPECT_EQ(run(text), TTS_OK);
  return transcript();
}

std::string test_engine::words(std::string_view text) {
  EXPECT_EQ(run(text), TTS_OK);
  return transcript(false);
}

}  // namespace tts
