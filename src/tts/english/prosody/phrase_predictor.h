// Predicts the phrase breaks of an English sentence: a statistical model scores a break after each
// word, and compounds and listed words overrule it. The stage keeps the resources open but leaves
// phrasing to the text's own marks.
//
//   model       u32 N | sorted u32 dictionary entries, up to offset N | templates
//   word list   sorted records of 15 bytes of text, padded with zeros, and a weight
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tts/core/runtime/pack.h"
#include "tts/english/sentence/sentence.h"
#include "tts/english/word/dictionary.h"

namespace tts {

inline constexpr size_t ephr_word_bytes = 15;

struct ephr_streams {
  pack_stream* model = nullptr;
  pack_stream* words = nullptr;
  pack_stream* companion = nullptr;  // Never read.
};

void ephr_open(tts_context& ctx, ephr_streams& streams, const pack_table* packs);
void ephr_close(tts_context& ctx, ephr_streams& streams);

// Raises word boundaries of a tagged sentence, which has its closing, to phrase boundaries. Does
// nothing without a model; the dictionary may be null.
void ephr_run(tts_context& ctx, const ephr_streams& streams, en_sentence& sentence,
              const edict* dictionary);

// The offset of a listed word's weight. Case does not matter.
std::optional<uint32_t> ephr_find_word(tts_context& ctx, pack_stream& words, std::string_view word);

}  // namespace tts
