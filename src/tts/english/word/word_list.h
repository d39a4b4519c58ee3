// The packed English word list: words with their tags, phones and stress, found only when whole.
// The Chinese stage keeps it open, but reads its Latin words from the pronunciation dictionary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tts/chinese/sentence/sentence.h"
#include "tts/english/word/trie.h"

namespace tts {

using ewl_list = en_trie;

void ewl_open(tts_context& ctx, ewl_list& list, const pack_table* packs);
void ewl_close(tts_context& ctx, ewl_list& list);
bool ewl_probe(tts_context& ctx, const pack_table* packs);

// The byte offset of a word's record, or 0. Case does not matter.
uint32_t ewl_lookup(tts_context& ctx, const ewl_list& list, std::string_view word);
uint32_t ewl_find(tts_context& ctx, const ewl_list& list, uint32_t block, std::string_view key);

// Gives one syllable to each of the word's possible parts of speech, and answers how many.
size_t ewl_entry_tags(tts_context& ctx, const ewl_list& list, uint32_t record,
                      std::span<cn_syllable> syllables);

// In the shared phone code.
en_stored_phones ewl_entry_phones(tts_context& ctx, const ewl_list& list, uint32_t record);

void ewl_entry_stress(tts_context& ctx, const ewl_list& list, uint32_t record,
                      std::span<cn_syllable> syllables);

}  // namespace tts
