#include "pres_build/expanders/word_set.h"

#include <algorithm>
#include <bit>

namespace pres {
namespace {

constexpr size_t least_slots = 16;
constexpr size_t head_count = 1 << 16;

// Twice the words, so that a probe for an absent word meets few others before an empty slot.
size_t slots_for(size_t word_count) { return std::bit_ceil(std::max(least_slots, 2 * word_count)); }

// The words are a few bytes long, which a loop compares sooner than a call to memcmp.
bool same_bytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t at = 0; at < a.size(); ++at) {
    if (a[at] != b[at]) return false;
  }
  return true;
}

}  // namespace

uint32_t word_set::hash_of(std::string_view word) {
  uint32_t hash = 2166136261U;
  for (const char byte : word) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619U;
  return hash;
}

bool word_set::holds_hashed(std::string_view word) const {
  return slots_[slot_for(word, hash_of(word))].place != none;
}

// The low bits of FNV-1a depend on the low bits of each step alone, so the high ones are folded in.
size_t word_set::slot_for(std::string_view word, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = (hash ^ hash >> 16) & mask;; at = (at + 1) & mask) {
    const slot& candidate = slots_[at];
    if (candidate.place == none) return at;
    if (candidate.hash == hash && same_bytes(words_[candidate.place], word)) return at;
  }
}

void word_set::mark(std::string_view word) {
  const auto set_bit = [](std::vector<uint64_t>& bits, size_t at) {
    if (bits.empty()) bits.assign(head_count / 64, 0);
    bits[at / 64] |= uint64_t{1} << at % 64;
  };
  sizes_ |= uint64_t{1} << size_bit(word.size());
  set_bit(word.size() == 2 ? characters_ : heads_, head_of(word));
}

void word_set::place_all(size_t slot_count) {
  slots_.assign(slot_count, {});
  sizes_ = 0;
  heads_.clear();
  characters_.clear();
  for (size_t place = 0; place < words_.size(); ++place) {
    const uint32_t hash = hash_of(words_[place]);
    slots_[slot_for(words_[place], hash)] = {hash, static_cast<uint32_t>(place)};
    mark(words_[place]);
  }
}

bool word_set::emplace(std::string_view word) {
  if (slots_.size() < slots_for(words_.size() + 1)) place_all(slots_for(words_.size() + 1));
  const uint32_t hash = hash_of(word);
  slot& found = slots_[slot_for(word, hash)];
  if (found.place != none) return false;
  words_.emplace_back(word);
  found = {hash, static_cast<uint32_t>(words_.size() - 1)};
  mark(word);
  return true;
}

// Rare enough to place every word anew.
bool word_set::erase(std::string_view word) {
  const auto found = std::ranges::find(words_, word);
  if (found == words_.end()) return false;
  words_.erase(found);
  place_all(slots_.size());
  return true;
}

void word_set::reserve(size_t count) {
  words_.reserve(count);
  if (slots_.size() < slots_for(count)) place_all(slots_for(count));
}

void word_set::clear() {
  words_.clear();
  slots_.clear();
  sizes_ = 0;
  heads_.clear();
  characters_.clear();
}

}  // namespace pres
