// A set of short words that is only asked whether it holds one. The contact expander asks it for
// nearly every word of every contact, and most words asked for are not there.
//
// The words lie in one array, in the order of their insertion; a table of their hashes and places,
// at most half full, finds them by linear probing. A word that is absent costs one hash and, as a
// rule, a probe or two without a comparison of bytes; filling the set allocates nothing for each
// word. Before the hash, two filters turn most absent words away in a few instructions: the sizes
// that the words have, and the first two bytes that they begin with (a bit for each of 65,536, 8
// KiB a set). A word of two bytes, a character, is answered by a bit of its own and never hashed:
// most words asked for are surnames and titles of one character. The set is filled once and then
// read by any number of threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pres {

class word_set {
 public:
  // Returns whether the word was new.
  bool emplace(std::string_view word);
  template <typename Iterator>
  void insert(Iterator first, Iterator last) {
    for (; first != last; ++first) emplace(*first);
  }
  bool erase(std::string_view word);
  void reserve(size_t count);
  void clear();

  // Inline, as most calls end at the filters or at the bit of a character; the hash and the probe
  // stay out of line. Forced, as the compiler would keep a call in the contact cut's largest
  // functions, which ask it most.
  [[gnu::always_inline]] bool contains(std::string_view word) const {
    if (!(sizes_ >> size_bit(word.size()) & 1)) return false;
    const size_t head = head_of(word);
    if (word.size() == 2) return has_bit(characters_, head);
    return has_bit(heads_, head) && holds_hashed(word);
  }
  size_t size() const { return words_.size(); }
  bool empty() const { return words_.empty(); }
  std::vector<std::string>::const_iterator begin() const { return words_.begin(); }
  std::vector<std::string>::const_iterator end() const { return words_.end(); }

 private:
  struct slot {
    uint32_t hash = 0;
    uint32_t place = none;  // In words_.
  };
  static constexpr uint32_t none = UINT32_MAX;

  // FNV-1a: the words are a few bytes long, which it hashes in as many steps.
  static uint32_t hash_of(std::string_view word);
  // Whether a word that passed the filters is in the table.
  bool holds_hashed(std::string_view word) const;
  // The slot that holds the word, or the empty one where it would go.
  size_t slot_for(std::string_view word, uint32_t hash) const;
  void place_all(size_t slot_count);
  // Sizes from 63 bytes on share the last bit of `sizes_`; a word of one byte has its byte as its
  // head, beside the heads of two, which may only let more words through to the hash.
  static size_t size_bit(size_t size) { return size < 63 ? size : 63; }
  static size_t head_of(std::string_view word) {
    if (word.empty()) return 0;
    const auto first = static_cast<uint8_t>(word[0]);
    return word.size() == 1 ? first : size_t{first} << 8 | static_cast<uint8_t>(word[1]);
  }
  void mark(std::string_view word);
  static bool has_bit(const std::vector<uint64_t>& bits, size_t at) {
    return bits[at / 64] >> at % 64 & 1;
  }

  std::vector<std::string> words_;
  std::vector<slot> slots_;      // A power of two of them, or none.
  uint64_t sizes_ = 0;           // A bit for each size that a word has.
  std::vector<uint64_t> heads_;  // A bit for each head that a word has; empty while no word is.
  std::vector<uint64_t> characters_;  // A bit for each word of two bytes; empty while none is.
};

}  // namespace pres
