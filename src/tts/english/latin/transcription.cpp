// Turns a phonetic transcription inside Chinese text into Latin syllables.
#include <algorithm>

#include "tts/english/latin/syllables.h"
#include "tts/english/latin/word_entry.h"
#include "tts/english/latin_run.h"
#include "tts/english/word/phonetic_alphabet.h"

namespace tts {
namespace {

// Longer transcriptions are cut into slices of this many phones, each syllabified apart, so a
// syllable never spans two slices: 32 phones go as 15, 15 and 2.
constexpr size_t slice_phones = 15;

// Writes the phones after the area's last, and a stress for each vowel into the syllable records.
// Answers the number of phones.
size_t read_symbols(cn_word_area& area, std::string_view transcription) {
  cn_syllable* const syllables = area.syllables + area.syllable_count;
  size_t phones = 0;
  size_t vowels = 0;
  syllables[0].tone = cn_stress_none;
  while (!transcription.empty()) {
    const en_symbol symbol = en_take_symbol(en_alphabet::chinese_text, transcription);
    // `syllables[vowels]` is the record of the vowel still to come, so a stress mark lands on the
    // vowel after it.
    if (symbol.stress == en_stress::primary) syllables[vowels].tone = cn_stress_primary;
    if (symbol.stress == en_stress::secondary) syllables[vowels].tone = cn_stress_secondary;
    for (const uint8_t phone : symbol.phones) {
      const bool is_vowel = en_is_vowel(phone);
      if (phones == area.phone_room() || (is_vowel && vowels == area.syllable_room())) {
        return phones;
      }
      area.phones[area.phone_total + phones++] = en_to_shared_phone(phone);
      if (is_vowel) syllables[++vowels].tone = cn_stress_none;
    }
  }
  return phones;
}

// Passes no stress codes, which lets the tones from read_symbols stand.
size_t group_phones(cn_word_area& area, size_t phones) {
  size_t count = 0;
  for (size_t done = 0; done < phones; done += slice_phones) {
    const size_t first = area.phone_total + done;
    const size_t length = std::min(phones - done, slice_phones);
    // Counting first stops before a slice that would not fit: with room for 4, slices of 3 and 2
    // syllables give 3.
    if (count + enw_count_syllables({area.phones + first, length}) > area.syllable_room()) break;
    count += enw_syllabify_phones(area, area.syllable_count + count, first, length, {});
  }
  return count;
}

}  // namespace

void enw_add_syllables(cn_word_area& area, std::string_view transcription) {
  // A kind already set means that the syllables take the place of others, and then no text or word
  // marks are written here.
  const bool is_new_word = area.syllables[area.syllable_count].kind == 0;
  if (is_new_word && area.text_capacity == 0) return;
  const size_t count = group_phones(area, read_symbols(area, transcription));
  if (count == 0) return;
  if (is_new_word) {
    area.text[0] = '?';
    area.pending_bytes = 1;
    // Marking comes before taking, as both start from syllable_count and the second moves it.
    enw_mark_word(area, count, 0, 1, 0);
  }
  enw_take_syllables(area, count);
}

}  // namespace tts
