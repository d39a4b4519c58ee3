// Recognises the prefixes and suffixes of affix_tables.h around a dictionary stem, and gives them
// their phones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tts/english/bounded_list.h"
#include "tts/english/word/affix_tables.h"
#include "tts/english/word/dictionary.h"

namespace tts {

struct affix_match {
  uint8_t row = no_affix;
  uint8_t length = 0;  // The bytes of text it takes, with the hyphen after a prefix.
};

using affix_phones = bounded_list<uint8_t, 8>;

// How many bytes at the start of `text` a pattern takes; 0 when it does not match. A pattern that
// begins with '+' lets the stem's last letter be doubled (stop-ping), one with '-' lets that letter
// stand for the pattern's first (love-d), and one with '#' allows both.
size_t ena_match_affix(std::string_view text, uint8_t stem_end, std::string_view pattern);

uint8_t ena_class_after_affix(const class_list& classes, uint8_t word_class);
bool ena_entry_class_allows(tts_context& ctx, const edict& dictionary, const class_list& classes,
                            uint32_t entry);

affix_match ena_find_prefix(std::string_view text);
bool ena_prefix_class_allows(tts_context& ctx, const edict& dictionary, uint8_t row,
                             uint32_t entry);

// The first suffix at the start of `remainder` that suits the stem, which `candidate` matched.
affix_match ena_strip_suffix_lookup(tts_context& ctx, const edict& dictionary,
                                    std::string_view remainder, std::string_view stem,
                                    const edict_candidate& candidate);

// Both change the stem's class. A suffix may also change or remove the stem's last phones.
affix_phones ena_prefix_phones(uint8_t row, edict_word& stem);
affix_phones ena_apply_suffix_rule(uint8_t row, std::string_view stem_text, edict_word& stem);

}  // namespace tts
