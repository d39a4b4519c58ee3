// The engine's answers within one build, by the text as the engine reads it. A build asks for many
// texts that read alike: the same name comes from several contacts, from the expander and again
// from the index, and a traditional name reads as its simplified form. The engine's answer depends
// on nothing but what it reads, so each reading is analysed once.
//
// A build runs on its host's thread from start to end, and the memo of the build under way is
// found through that thread: the engine adapter (ttsws.cpp) consults it wherever it is called from.
// The build that opens a scope also says when its answers are no longer wanted, by handing the memo
// to the step that asks the last question (build_fuzzy_index). Threads share no memo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace pres {

// The engine's three lists of one text, in the form given in ttsws_results.h.
struct engine_lists {
  std::string_view words, readings, tags;
};

// Answers are packed one after another into large blocks, and found through a table of places with
// room for twice as many, so that a memo of a hundred thousand answers takes a few megabytes.
class segmentation_memo {
 public:
  // The memo of the builds on this thread while it lasts.
  class scope;

  // Null outside a scope.
  static segmentation_memo* current();

  // The lists stay valid as long as the memo.
  std::optional<engine_lists> find(std::string_view reading) const;
  // Keeps nothing once the memo holds 16 MiB, so that the engine is asked again instead. A keep
  // that runs out of memory throws, and counts no more than it was given.
  void keep(std::string_view reading, const engine_lists& lists);

  // The engine adapter says so each time it runs the engine while the memo is current, whether the
  // answer is kept or not.
  void count_engine_run() { ++engine_runs_; }
  // Both since the memo began or last forgot.
  size_t engine_runs() const { return engine_runs_; }
  size_t answers_kept() const { return count_; }

  // Gives back every answer, once a build will ask for none of them again: the index is made
  // after its last question, and the memo would add to the build's peak.
  void forget();

 private:
  // Heads a record, which goes on with the reading and the three lists. The reading's hash is
  // kept, so that the table grows without hashing again and a probe compares few readings.
  struct record_head {
    uint32_t hash, reading, words, readings, tags;
  };

  static std::string_view reading_of(const char* record);
  static engine_lists lists_of(const char* record);

  // The place of the reading's record, or the free place where it belongs.
  size_t place_of(std::string_view reading, uint32_t hash) const;
  static uint32_t hash_of(std::string_view reading);
  static record_head head_of(const char* record);
  static size_t places_bytes(size_t count);
  void grow_places();
  char* room_for(size_t size);

  std::vector<const char*> places_;  // Null where free; a power of two long.
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t block_size_ = 0;
  size_t block_used_ = 0;
  size_t count_ = 0;
  size_t engine_runs_ = 0;
  size_t held_bytes_ = 0;  // By the blocks and the table of places.
};

class segmentation_memo::scope {
 public:
  scope();
  ~scope();
  scope(const scope&) = delete;
  scope& operator=(const scope&) = delete;

  segmentation_memo& memo() { return memo_; }
  const segmentation_memo& memo() const { return memo_; }

 private:
  segmentation_memo memo_;
  segmentation_memo* outer_;
};

}  // namespace pres
