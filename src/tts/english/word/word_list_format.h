// The entries of the packed word list: a letter trie (trie_format.h) whose blocks are plain runs of
// sorted records. The header's flag makes the second stress of a word as strong as the first.
#pragma once

#include <cstddef>

#include "tts/english/word/trie_format.h"

namespace tts::word_list_format {

// A reader takes this many words, whatever the record's length.
inline constexpr size_t record_words = 17;

// The first word of an entry. Syllables count from 1; the phone count is stored less one.
inline constexpr bit_field second_stress{0, 3};
inline constexpr bit_field primary_stress{3, 3};
inline constexpr bit_field word_class{6, 5};
inline constexpr bit_field phone_count{11, 4};

// The second word, when the class field has its largest value.
inline constexpr bit_field large_class{8, 7};
inline constexpr size_t phone_bits_after_class = 8;

}  // namespace tts::word_list_format
