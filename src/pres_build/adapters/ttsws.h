// One instance of the speech text engine, used as a word segmenter. It owns the engine's memory,
// about 2 MiB, and serves one thread at a time. All instances read the one speech pack that
// start-up loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "pres_build/adapters/character_readings.h"
#include "pres_build/adapters/segmentation_memo.h"
#include "pres_build/adapters/text_kind.h"
#include "pres_build/adapters/ttsws_results.h"
#include "support/counted_singleton.h"
#include "tts/tts.h"

namespace pres {

struct ttsws_param_manager {
  std::string image;  // The speech pack.
};

inline constinit support::counted_singleton<ttsws_param_manager> the_ttsws_param_manager;

// The engine's page cache, which holds the pack whole, so that each page of it is copied once in
// the life of an engine: for the shipped pack 64 pages of 16 KiB and 4 beyond them.
struct page_cache_size {
  size_t page_size, page_count, extra;
};
page_cache_size page_cache_for(size_t pack_size);

// The engine's read callback; its user data is a std::string_view of the pack. Copies as much of
// the range as there is, and returns -1 if that was all of it, else 0.
int32_t ttsws_read_resource(void* pack, void* destination, uint32_t offset,
                            uint32_t length) noexcept;

// Statuses are 0, one of the engine's, or -1.
class TTSWs {
 public:
  TTSWs() = default;
  ~TTSWs() { fini(); }
  TTSWs(const TTSWs&) = delete;
  TTSWs& operator=(const TTSWs&) = delete;

  static int load(ttsws_param_manager& manager, const std::string& path);

  // Returns -1 for want of a pack or of memory.
  int init();
  int fini();

  // Runs the engine on a zero-terminated GBK text.
  int run(const char* text);

  // These replace the lists, which have the form given in ttsws_results.h.
  int segment_tagged(std::string_view text, std::string& words, std::string& readings,
                     std::string& tags, text_kind kind = text_kind::plain);
  int segment_words(std::string_view text, std::string& words, std::string& readings);
  // The lists themselves, which last until the engine is next asked.
  int segment_lists(std::string_view text, engine_lists& lists, text_kind kind = text_kind::plain);

 private:
  struct block_freer {
    void operator()(void* block) const { std::free(block); }
  };
  using block = std::unique_ptr<void, block_freer>;

  int create_engine();
  int set_parameters();
  void learn_ideographs();
  // The engine's lists for the text, from the build's memo when it has them. Valid until the next
  // query.
  engine_lists lists_of(std::string_view text, text_kind kind);
  // Tells the engine before it runs, when the kind is not the one that it was told last.
  int tell_kind(text_kind kind);
  // The sentence as the engine reads it, without reading it where what it read before tells;
  // empty when that cannot be told.
  std::string_view reading_of(std::string_view sentence);

  tts::tts_instance* engine_ = nullptr;
  block work_block_, page_index_, page_area_;
  std::string_view pack_;
  tts::tts_resource resource_;
  int status_ = 0;
  text_kind kind_ = text_kind::plain;
  std::string sentence_, reading_;
  character_readings known_;  // What the engine was seen to read.
  ttsws_results results_;
};

// Makes an engine and stores the status of its init. Null only when the object cannot be made.
TTSWs* ttsws_init(int& status);
int ttsws_fini(TTSWs* engine);

inline int ttsws_segment(TTSWs& engine, std::string_view text, std::string& words,
                         std::string& readings, std::string& tags,
                         text_kind kind = text_kind::plain) {
  return engine.segment_tagged(text, words, readings, tags, kind);
}
inline int ttsws_segment_words(TTSWs& engine, std::string_view text, std::string& words,
                               std::string& readings) {
  return engine.segment_words(text, words, readings);
}

}  // namespace pres
