/*
 * Stores each answer as one packed record, a head followed by four texts, and finds it through a
 * hash table of record pointers with linear probing. find and keep share place_of, which relies on
 * keep growing the table before it is more than half full. Growth moves only the pointers, never
 * the records, so lists handed out stay valid until forget or the end of the memo. A scope makes
 * its memo the thread's current one.
 */
#include "pres_build/adapters/segmentation_memo.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace pres {
namespace {

constexpr size_t usual_block_size = size_t{1} << 16;  // A larger record has a block of its own.
constexpr size_t first_place_count = 1024;
// A memo holds at most this much. The answers to a hundred thousand names fit; a larger build asks
// the engine again for what it could not keep, and its peak stays near its image.
constexpr size_t most_held_bytes = size_t{16} << 20;

thread_local segmentation_memo* memo_of_thread = nullptr;

uint32_t size_of(std::string_view text) { return static_cast<uint32_t>(text.size()); }

}  // namespace

segmentation_memo::scope::scope() : outer_(memo_of_thread) { memo_of_thread = &memo_; }

// Scopes nest like a stack, so they must end in reverse order, on the thread that opened them.
segmentation_memo::scope::~scope() { memo_of_thread = outer_; }

segmentation_memo* segmentation_memo::current() { return memo_of_thread; }

segmentation_memo::record_head segmentation_memo::head_of(const char* record) {
  record_head head;
  // Records follow one another at any byte offset, so a head may be unaligned and is copied out,
  // not read in place.
  std::memcpy(&head, record, sizeof head);
  return head;
}

uint32_t segmentation_memo::hash_of(std::string_view reading) {
  return static_cast<uint32_t>(std::hash<std::string_view>{}(reading));
}

std::string_view segmentation_memo::reading_of(const char* record) {
  const record_head head = head_of(record);
  return {record + sizeof head, head.reading};
}

// With a reading of 6 bytes and words of 10, the words start 6 bytes after the head, the readings
// 16.
engine_lists segmentation_memo::lists_of(const char* record) {
  const record_head head = head_of(record);
  const char* const words = record + sizeof head + head.reading;
  const char* const readings = words + head.words;
  return {{words, head.words}, {readings, head.readings}, {readings + head.readings, head.tags}};
}

// Needs a table that is not empty and has a free place, or the probe would never end. The mask
// works because the length is a power of two: of 1024 places, hash 2047 starts at 1023 and goes on
// at 0.
size_t segmentation_memo::place_of(std::string_view reading, uint32_t hash) const {
  const size_t last = places_.size() - 1;
  for (size_t at = hash & last;; at = (at + 1) & last) {
    const char* const record = places_[at];
    if (record == nullptr) return at;
    if (head_of(record).hash == hash && reading_of(record) == reading) return at;
  }
}

std::optional<engine_lists> segmentation_memo::find(std::string_view reading) const {
  if (places_.empty()) return std::nullopt;
  const char* const record = places_[place_of(reading, hash_of(reading))];
  return record != nullptr ? std::optional(lists_of(record)) : std::nullopt;
}

void segmentation_memo::keep(std::string_view reading, const engine_lists& lists) {
  const record_head head{hash_of(reading), size_of(reading), size_of(lists.words),
                         size_of(lists.readings), size_of(lists.tags)};
  const size_t size = sizeof head + head.reading + head.words + head.readings + head.tags;
  // Of 1024 places 512 may be taken; the next keep doubles the table.
  const bool grows = 2 * (count_ + 1) > places_.size();
  if (held_bytes_ + size + (grows ? places_bytes(2 * places_.size()) : 0) > most_held_bytes) return;

  if (grows) grow_places();
  const char*& place = places_[place_of(reading, head.hash)];
  // The first answer for a reading stays.
  if (place != nullptr) return;

  char* const record = room_for(size);
  std::memcpy(record, &head, sizeof head);
  char* at = record + sizeof head;
  for (const std::string_view part : {reading, lists.words, lists.readings, lists.tags}) {
    // An empty view may hold a null pointer, which memcpy must not be given even for no bytes.
    if (!part.empty()) std::memcpy(at, part.data(), part.size());
    at += part.size();
  }
  // Linked only once written: if room_for throws, the place is still free and the count unchanged.
  place = record;
  ++count_;
}

void segmentation_memo::forget() {
  // Swapping releases the memory, which clear would keep as capacity.
  std::vector<const char*>().swap(places_);
  std::vector<std::unique_ptr<char[]>>().swap(blocks_);
  block_size_ = block_used_ = count_ = engine_runs_ = held_bytes_ = 0;
}

size_t segmentation_memo::places_bytes(size_t count) {
  return std::max(first_place_count, count) * sizeof(const char*);
}

// Counts the bytes once it has them.
void segmentation_memo::grow_places() {
  std::vector<const char*> grown(std::max(first_place_count, 2 * places_.size()));
  held_bytes_ += grown.size() * sizeof(const char*) - places_.size() * sizeof(const char*);
  // The new table must be in place first, because place_of probes places_. No two records share a
  // reading, so each finds a free place.
  const std::vector<const char*> records = std::exchange(places_, std::move(grown));
  for (const char* const record : records) {
    if (record != nullptr) places_[place_of(reading_of(record), head_of(record).hash)] = record;
  }
}

// Nothing changes until the new block is in place, so that running out of memory leaves the room
// of the last block as it was.
char* segmentation_memo::room_for(size_t size) {
  // What is left of the old block is given up: with 60000 of 65536 bytes used, a record of 7000
  // opens a new one.
  if (blocks_.empty() || block_size_ - block_used_ < size) {
    const size_t new_size = std::max(size, usual_block_size);
    auto block = std::make_unique_for_overwrite<char[]>(new_size);
    blocks_.push_back(std::move(block));
    block_size_ = new_size;
    held_bytes_ += block_size_;
    block_used_ = 0;
  }
  char* const room = blocks_.back().get() + block_used_;
  block_used_ += size;
  return room;
}

}  // namespace pres
