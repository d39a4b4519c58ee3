// The builder's way into the fuzzy matcher: it has every variant pronounced, and the results
// indexed. Any number of threads may build at once, each with an engine and a connection of its
// own.
#pragma once

#include <string>
#include <vector>

#include "fuzzy_match/fuzzy_match.h"
#include "pres_build/adapters/segmentation_memo.h"
#include "pres_build/adapters/text_kind.h"
#include "support/auto_buffer.h"
#include "support/counted_singleton.h"
#include "support/mm_pool.h"
#include "support/text/list_text.h"

namespace pres {

// Null unless the library is initialised.
inline constinit fuzzy_match::FuzzyMatchHandle* the_fuzzy_matcher = nullptr;

// One connection to the matcher.
class FuzzyPoolItem {
 public:
  FuzzyPoolItem() { connect(); }
  ~FuzzyPoolItem() { disconnect(); }
  FuzzyPoolItem(const FuzzyPoolItem&) = delete;
  FuzzyPoolItem& operator=(const FuzzyPoolItem&) = delete;

  // Tries again if connecting has failed so far. Null if it still does.
  fuzzy_match::FuzzyMatchInst* instance();

 private:
  void connect();
  void disconnect() noexcept;

  fuzzy_match::FuzzyMatchInst* instance_ = nullptr;
};

inline constinit support::counted_singleton<support::mm_pool<FuzzyPoolItem>> fuzzy_item_pool;

// Appends the index of lines "entry;variant;variant" to `index`. A line that begins with "//" and a
// variant with nothing to pronounce are left out. Returns 0, the matcher's code, or -1 when no
// engine or no connection can be had.
//
// The memo, when given, is the build's, which this asks its last questions: it is emptied once the
// lines are pronounced, so that its answers are not held beside the index. The kind says what the
// variants are to the engine: those of contacts begin with their person.
int build_fuzzy_index(std::vector<std::string> lines, support::AutoBuffer& index,
                      segmentation_memo* answered = nullptr, text_kind kind = text_kind::plain);
int build_fuzzy_index(const support::text_set& lines, support::AutoBuffer& index);

}  // namespace pres
