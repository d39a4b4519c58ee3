// The word segmenter as the rest of the builder sees it: pooled handles that turn GBK text into
//
//   张伟/ngpngp/zhang1wei3;经理/n/jing1li3;
//
// that is word, tag and reading for each word. A handle serves whoever has taken it from the pool.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "pres_build/adapters/given_characters.h"
#include "pres_build/adapters/ttsws.h"
#include "support/counted_singleton.h"
#include "support/mm_pool.h"

namespace pres {

class ttsws_inst {
 public:
  // Throws std::bad_alloc for lack of memory, so that the build fails instead of going on without
  // segmentation, and the pool tries anew for the next one. With a pack that the engine cannot use,
  // the handle is made but is not ready.
  ttsws_inst() { init(); }

  bool ready() const { return ready_; }

  // Replaces `segmentation`. Returns 0, or -1 when the handle is not ready or the engine fails.
  int segment(std::string_view text, std::string& segmentation, text_kind kind = text_kind::plain);
  // The same without the tags, "张伟/zhang1wei3;经理/jing1li3;", as the fuzzy index reads it.
  int pronounce(std::string_view text, std::string& pronunciation,
                text_kind kind = text_kind::plain);

 private:
  struct finaliser {
    void operator()(TTSWs* engine) const { ttsws_fini(engine); }
  };

  void init();
  // Calls take(word, tag, reading) for each word of the text, in order.
  template <typename Take>
  int each_word(std::string_view text, text_kind kind, Take take);
  int segment_uncounted(std::string_view text, text_kind kind, std::string& segmentation);
  static std::string report_of(void* engine, std::string_view text);

  std::unique_ptr<TTSWs, finaliser> engine_;
  bool ready_ = false;
  std::string words_, readings_, tags_;
  std::string segmentation_;  // Of a word being pronounced.
  given_characters given_;
};

inline constinit support::counted_singleton<support::mm_pool<ttsws_inst>> g_ttsws_pool;

// What g_ttsws_pool->take() returns. It is null when every handle is out.
using ttsws_inst_guard = support::mm_pool<ttsws_inst>::lease;

// One query on a handle that is taken for it; -1 when none is free.
int segment_with_pooled_handle(std::string_view text, std::string& segmentation);

// The queries of the build that runs on this thread, and those of them that failed. A build runs on
// its host's thread from start to end, so the counts need no lock.
struct segmentation_tally {
  size_t asked = 0;
  size_t failed = 0;
};

// Starts the counts anew, and returns those so far.
segmentation_tally restart_segmentation_tally();

}  // namespace pres
