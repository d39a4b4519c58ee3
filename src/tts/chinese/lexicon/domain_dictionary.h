// Reads a domain dictionary: a compressed trie of the words of one kind of text, each with a part
// of speech, a cost, its division into parts and readings of its own. Nothing is loaded, so a
// dictionary of any size costs only this handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tts/core/runtime/pack.h"

namespace tts {

struct pdict_match {
  uint8_t length = 0;  // in characters; 0 when there is no match
  uint8_t pos = 0;
  uint8_t weight = 0;
  uint32_t bitmap = 0;  // where the word's readings and parts are described
};

struct pdict {
  bool fixed;           // the dictionary of every mode, which goes before any other word
  pack_stream* stream;  // null without a dictionary, and then nothing matches
  bool has_weights;
  uint32_t texts;
  uint32_t groups;
  uint32_t keys;
  uint32_t first_nodes;
  uint32_t nodes;
  pdict_match match;  // of the last search
};

void pdict_open(tts_context& ctx, pdict& dictionary, const pack_table& packs, uint8_t mode);
void pdict_close(tts_context& ctx, pdict& dictionary);

// Turns an open dictionary into that of another mode, if the packs have one.
void pdict_select(tts_context& ctx, pdict& dictionary, const pack_table& packs, uint8_t mode);

// Looks for a word with which the text begins: the longest, of the last group that has any.
bool pdict_longest_match(tts_context& ctx, pdict& dictionary, std::string_view text);

// The rest is about the last match. Without one, the answers are these two.
inline constexpr int pdict_no_match = -2;
inline constexpr uint8_t pdict_no_value = 254;
inline constexpr int pdict_past_the_match = -3;

inline int pdict_match_chars(const pdict& dictionary) {
  return dictionary.match.length != 0 ? dictionary.match.length : pdict_no_match;
}

inline uint8_t pdict_match_pos(const pdict& dictionary) {
  return dictionary.match.length != 0 ? dictionary.match.pos : pdict_no_value;
}

inline uint8_t pdict_match_weight(const pdict& dictionary) { return dictionary.match.weight; }

// The parts of the word, of one to four characters each.
uint8_t pdict_segment_count(tts_context& ctx, const pdict& dictionary);
uint8_t pdict_segment_length(tts_context& ctx, const pdict& dictionary, size_t part);

// Writes the spelling and tone digit of a character and answers their length: 0 when the character
// has no reading of its own, or the reading does not fit.
int pdict_char_reading(tts_context& ctx, const pdict& dictionary, size_t character,
                       std::span<char> buffer);

}  // namespace tts
