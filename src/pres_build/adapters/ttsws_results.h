// Collects what the speech engine reports of one text. The engine sends a word in pieces and then a
// mark; the pieces are gathered, and at the mark the word joins three lists in which every entry
// ends with '/':
//
//   words  张伟/经理/      readings  zhang1wei3/jing1li3/      tags  ngpngp/n/
//
// This runs inside the engine's frames, so it neither allocates nor throws. A word that does not
// fit is left out of all three lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pres {

class ttsws_results {
 public:
  void clear();

  void add_piece(std::string_view word, std::string_view reading, std::string_view tag);
  void end_word();
  // Ends a word that the engine left without a mark.
  void finish();

  std::string_view words() const { return words_.view(); }
  std::string_view readings() const { return readings_.view(); }
  std::string_view tags() const { return tags_.view(); }

 private:
  // Holds what a C string in a buffer of `Bytes` would.
  template <size_t Bytes>
  class bounded_text {
   public:
    std::string_view view() const { return {bytes_, size_}; }
    void clear() { size_ = 0; }
    bool has_room(size_t size) const { return size < Bytes - size_; }
    bool append(std::string_view text) {
      if (!has_room(text.size())) return false;
      size_ += text.copy(bytes_ + size_, text.size());
      return true;
    }

   private:
    char bytes_[Bytes];
    size_t size_ = 0;
  };

  void clear_word();

  bounded_text<512> words_;
  bounded_text<2048> readings_;
  bounded_text<512> tags_;

  bounded_text<512> word_;
  bounded_text<256> reading_;
  bounded_text<256> tag_;
  bool word_fits_ = true;
};

// The engine's result callback; its user data is a ttsws_results. Always returns 0.
int ttsws_on_result(void* results, int32_t type, const char* word, uint64_t word_length,
                    const char* reading, uint64_t reading_length, const char* tag) noexcept;

// The tag that name analysis knows for one of the engine's part-of-speech letters.
std::string_view ttsws_map_tag(char letter);

}  // namespace pres
