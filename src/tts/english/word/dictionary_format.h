// The entries of the pronunciation dictionary, as its reader and its writer see them.
//
// The index is a letter trie (trie_format.h) after an optional head. Each of its blocks is
//
//   u16 W | W words of tail records | the record of the empty key | records sorted by key
//
// where the tail records are words whose ending a suffix may replace. An entry is
//
//   first word | syllable list, in an extended index | rank word | further phone words
//
// The entry data holds whole keys, among them those of several words, each with a compact entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "tts/english/word/trie_format.h"

namespace tts::dictionary_format {

inline constexpr std::string_view head_tag = "ENGLISHDICTRES";
inline constexpr size_t head_size = 1024;
inline constexpr size_t version_offset = 38;
inline constexpr uint8_t extended_version = 1;

// Entry references: a byte offset, in the index unless the reference says otherwise.
inline constexpr uint32_t compact_reference = 0x80000000;
inline constexpr uint32_t long_form_reference = 0x40000000;
inline constexpr bit_field long_form_offset{0, 20};

// A long-form record has the offset of its compound lists between its key and its entry.
inline constexpr size_t compound_offset_words = 2;
inline constexpr size_t shortest_record_words = 3;

// The compound lists: u16 triple count | u16 pair count | triples | pairs. The key of a compound
// is the 20-bit offsets of its later words. A list holds the sorted keys without their low bits, as
// u32 or u16, and then the low bits, packed into words of the same size from the top down.
inline constexpr size_t triple_low_bits = 8;
inline constexpr size_t pair_low_bits = 4;

// A reader takes this many words, whatever the entry's length.
inline constexpr size_t entry_words = 12;

// The first word. The class and the phone count are stored less one; the largest value of the class
// field says that the rest of the class is in the rank word, in the place of the first phone bits.
struct entry_layout {
  bit_field word_class;
  bit_field phone_count;
};
inline constexpr entry_layout index_entry{{6, 4}, {10, 4}};
inline constexpr entry_layout compact_entry{{6, 5}, {11, 4}};
inline constexpr bit_field stress_pattern{0, 6};
inline constexpr uint16_t phones_by_rule = 0x4000;  // index entries only

// The syllable list: its length, then its bytes, two to a word.
inline constexpr bit_field list_high{8, 7};
inline constexpr bit_field list_low{0, 8};

// The rank word.
inline constexpr bit_field rank{7, 8};
inline constexpr bit_field rank_word_rest{0, 7};

// The header of a whole key in the entry data.
inline constexpr bit_field key_bytes{8, 8};
inline constexpr bit_field key_entry_words{0, 8};

// Where byte i of such a key is stored: the bytes go in pairs, as big-endian halves of a word.
constexpr size_t key_byte_position(size_t i, size_t length) { return (i ^ 1) < length ? i ^ 1 : i; }

// One letter for each syllable.
inline constexpr char primary = 'y';
inline constexpr char secondary = 'z';
inline constexpr char unstressed = 'a';
inline constexpr char stress_patterns[][7] = {
    "ya",    "y",      "aya",    "yaa",   "ay",     "yz",     "yaz",    "ayaa",   "zaya",  "yaza",
    "yza",   "zayaa",  "zay",    "aaya",  "ayaza",  "yaaa",   "zya",    "ayaz",   "azaya", "zaaya",
    "ayaaa", "yy",     "zy",     "aay",   "zyaa",   "ayz",    "yay",    "zaayaa", "yaaz",  "azayaa",
    "yya",   "yaaza",  "aayaa",  "yaya",  "aaaya",  "zayaaa", "azaaya", "yazaa",  "zaay",  "ayaaza",
    "yzaa",  "ayaaz",  "zaaaya", "azay",  "aaay",   "yyaa",   "a",      "ayza",   "yaaya", "ayy",
    "yayaa", "azya",   "aazaya", "yaaaa", "aaayaa", "ayaya",  "zyaaa",  "yzy",    "ayya",  "yaay",
    "aa",    "aayaza", "ayazaa", "azy"};
static_assert(std::size(stress_patterns) == stress_pattern.max() + 1);

}  // namespace tts::dictionary_format
