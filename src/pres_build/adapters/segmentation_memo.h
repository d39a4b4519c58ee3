// The engine's answers within one build, by the text as the engine reads it. A build asks for many
// texts that read alike: the same name comes from several contacts, from the expander and again
// from the index, and a traditional name reads as its simplified form. The engine's answer depends
// on nothing but what it reads, so each reading is analysed once.
//
// A build runs on its host's thread from start to end, and the memo of the build under way is
// found through that thread: the engine adapter consults it wherever it is called from. Threads
// share no memo.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pres {

// The engine's three lists of one text, in the form given in ttsws_results.h.
struct engine_lists {
  std::string_view words, readings, tags;
};

class segmentation_memo {
 public:
  // The memo of the builds on this thread while it lasts.
  class scope;

  // Null outside a scope.
  static segmentation_memo* current();

  // Valid until the memo ends.
  const engine_lists* find(std::string_view reading) const;
  void keep(std::string_view reading, const engine_lists& lists);

  // The texts that the engine has analysed for it.
  size_t engine_runs() const { return answers_.size(); }

 private:
  struct answer {
    std::string bytes;  // The three lists one after the other.
    engine_lists lists;
  };
  struct reading_hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::unordered_map<std::string, answer, reading_hash, std::equal_to<>> answers_;
};

class segmentation_memo::scope {
 public:
  scope();
  ~scope();
  scope(const scope&) = delete;
  scope& operator=(const scope&) = delete;

  const segmentation_memo& memo() const { return memo_; }

 private:
  segmentation_memo memo_;
  segmentation_memo* outer_;
};

}  // namespace pres
