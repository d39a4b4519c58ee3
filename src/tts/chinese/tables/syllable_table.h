// The syllable tables, parsed and indexed by the compiler. Parsing takes a moment, so only the few
// files that need rows as constants include this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tts/chinese/tables/phones.h"
#include "tts/chinese/tables/syllable_rows.h"
#include "tts/chinese/tables/syllables.h"

namespace tts {

// Turns the spelling lists of both languages into rows of phones while compiling, and indexes the
// rows by name. A parser first indexes one language's phones, split into initials and finals, then
// walks the text once and finds the phones of each spelling. A row's place in the text is its
// number in every index, so reordering the spellings renumbers the syllables. A spelling that
// cannot be resolved stops the build.
struct syllable_row {
  uint8_t initial = 0;
  uint8_t final = 0;
  uint8_t name_length = 0;
  char name_bytes[longest_syllable_name] = {};

  constexpr std::string_view name() const { return {name_bytes, name_length}; }
};

template <size_t Count>
struct syllable_table {
  syllable_row rows[Count];
};

// A hash table from short keys to rows, of which the first one added under a key stays.
template <unsigned Bits>
class row_index {
 public:
  // The key must not be 0, which marks a free slot.
  constexpr void add(uint64_t key, size_t row) {
    const size_t slot = slot_of(key);
    if (keys_[slot] != 0) return;
    keys_[slot] = key;
    rows_[slot] = static_cast<uint16_t>(row);
  }

  constexpr uint16_t find(uint64_t key) const {
    const size_t slot = slot_of(key);
    return keys_[slot] == 0 ? no_syllable_row : rows_[slot];
  }

 private:
  static constexpr size_t size = size_t{1} << Bits;

  constexpr size_t slot_of(uint64_t key) const {
    // The product wraps at 64 bits and its top bits pick the slot, 0 to 2047 for 11 bits. The
    // probing below ends only at the key or a free slot, so the table must never fill up; 1136
    // rows in 2048 slots leave room.
    auto slot = static_cast<size_t>(key * 0x9E3779B97F4A7C15 >> (64 - Bits));
    while (keys_[slot] != 0 && keys_[slot] != key) slot = (slot + 1) % size;
    return slot;
  }

  uint64_t keys_[size] = {};
  uint16_t rows_[size] = {};
};

// A different number for each text of up to seven bytes.
constexpr uint64_t name_key(const char* first, const char* last) {
  // The leading 1 keeps texts of different lengths apart and the key above 0: an empty text gives
  // 1, "a" gives 0x161.
  uint64_t key = 1;
  for (; first != last; ++first) key = key << 8 | static_cast<uint8_t>(*first);
  return key;
}

constexpr uint64_t name_key(std::string_view name) {
  return name_key(name.data(), name.data() + name.size());
}

class syllable_parser {
 public:
  consteval explicit syllable_parser(phone_range phones) {
    for (unsigned code = phones.first; code <= phones.last; ++code) {
      (phn_is_vowel(code) ? finals_ : initials_).add(name_key(phone_names[code]), code);
    }
    // Lets a syllable have no initial. The finals get no such entry, so an empty final is refused.
    initials_.add(name_key(""), phone_none);
  }

  template <size_t Count>
  consteval syllable_table<Count> parse(std::string_view spellings) const {
    syllable_table<Count> table;
    const char* at = spellings.data();
    for (syllable_row& row : table.rows) {
      const char* name = at;
      for (; *at != ' ' && *at != '='; ++at) row.name_bytes[row.name_length++] = *at;
      // After "=" the phones are given outright as initial, "+", final; "yi=+i" would mean no
      // initial and the final "i".
      if (*at == '=') {
        const char* initial = at + 1;
        const char* plus = next(initial, '+');
        at = next(plus, ' ');
        // Tries the whole name as a final, then an initial of two letters, then of one. "zhang" is
        // no final, so it becomes "zh" and "ang"; "ma" is too short for the second cut and becomes
        // "m" and "a".
        if (!set_phones(row, initial, plus, plus + 1, at)) spelling_is_malformed();
      } else if (!cut(row, name, 0, at) && !cut(row, name, 2, at) && !cut(row, name, 1, at)) {
        spelling_is_malformed();
      }
      // Every spelling, the last included, ends with one space.
      ++at;
    }
    // Text left over means that the row count is too small.
    if (at != spellings.data() + spellings.size()) spelling_is_malformed();
    return table;
  }

 private:
  // Never defined: reaching it ends constant evaluation, with its name in the message.
  static void spelling_is_malformed();

  static constexpr const char* next(const char* at, char wanted) {
    while (*at != wanted) ++at;
    return at;
  }

  constexpr bool cut(syllable_row& row, const char* name, int initial_length,
                     const char* end) const {
    if (initial_length >= end - name) return false;
    return set_phones(row, name, name + initial_length, name + initial_length, end);
  }

  constexpr bool set_phones(syllable_row& row, const char* initial, const char* initial_end,
                            const char* final, const char* final_end) const {
    const uint16_t final_code = finals_.find(name_key(final, final_end));
    if (final_code == no_syllable_row) return false;
    const uint16_t initial_code = initials_.find(name_key(initial, initial_end));
    // Stored even when the initial is unknown; a later cut that succeeds overwrites both phones.
    row.initial = static_cast<uint8_t>(initial_code);
    row.final = static_cast<uint8_t>(final_code);
    return initial_code != no_syllable_row;
  }

  row_index<8> initials_;
  row_index<8> finals_;
};

inline constexpr auto mandarin_table =
    syllable_parser(mandarin_phones).parse<mandarin_row_count>(mandarin_spellings);
inline constexpr auto cantonese_table =
    syllable_parser(cantonese_phones).parse<cantonese_row_count>(cantonese_spellings);

template <size_t Count>
consteval row_index<11> index_by_name(const syllable_table<Count>& table) {
  row_index<11> index;
  // Rows are added in ascending order, so the lowest row keeps a name that occurs twice.
  for (size_t row = 0; row < Count; ++row) index.add(name_key(table.rows[row].name()), row);
  return index;
}

inline constexpr auto mandarin_rows_by_name = index_by_name(mandarin_table);
inline constexpr auto cantonese_rows_by_name = index_by_name(cantonese_table);

}  // namespace tts
