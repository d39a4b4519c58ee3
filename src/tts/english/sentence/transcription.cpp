/*
 * Writes the phones of phonetic symbols straight into the sentence's phone array, has them grouped
 * into syllable records and then sets the stresses of those records. The array is filled before
 * the sentence's counts move, so the room is checked while symbols are read, and the counts follow
 * through ens_take_syllables. One entry point overwrites the last word's pronunciation in place
 * and drops what does not fit. The other fills an empty sentence and reports how far it came, so
 * that its caller can go on with the rest.
 */
#include "tts/english/sentence/transcription.h"

#include <algorithm>

#include "tts/english/bounded_list.h"
#include "tts/english/letters.h"
#include "tts/english/sentence/syllable_groups.h"
#include "tts/english/word/phonetic_alphabet.h"

namespace tts {
namespace {

constexpr size_t slice_phones = 16;
constexpr size_t bytes_per_sentence = 288;

// Symbols read into the sentence's phones, with a stress for each vowel and one to spare.
class transcribed {
 public:
  // A syllable after the first has `later_stress` unless a mark says otherwise.
  transcribed(uint8_t* phones, uint8_t later_stress)
      : phones_(phones), later_stress_(later_stress) {
    stresses_.push_back(en_stress::light);
  }

  std::span<const uint8_t> phones() const { return {phones_, phone_count_}; }
  size_t vowels() const { return stresses_.size() - 1; }

  // The last entry of stresses_ belongs to the next vowel to come, so a mark must stand before its
  // vowel, and of two marks the later wins. Nothing is bounded here: the caller makes sure of the
  // room.
  void add(const en_symbol& symbol) {
    if (symbol.stress != en_stress::light) stresses_.back() = symbol.stress;
    for (const uint8_t phone : symbol.phones) {
      phones_[phone_count_++] = phone;
      if (en_is_vowel(phone)) stresses_.push_back(later_stress_);
    }
  }

  void give_stresses(std::span<en_syllable> syllables) const {
    for (size_t i = 0; i < syllables.size(); ++i) {
      syllables[i].stress = i < stresses_.size() ? stresses_[i] : later_stress_;
    }
  }

 private:
  uint8_t* phones_;
  size_t phone_count_ = 0;
  uint8_t later_stress_;
  bounded_list<uint8_t, en_syllable_limit> stresses_;
};

}  // namespace

size_t ens_read_bracket_transcription(en_sentence& sentence, std::string_view text) {
  if (sentence.word_count == 0 || sentence.words[sentence.word_count - 1].is_pause()) return 0;
  en_word& word = sentence.words[sentence.word_count - 1];
  const std::string_view bracket = en_text_before(text, text.find(']'));

  transcribed read(sentence.phones + word.first_phone, en_stress::primary);
  for (std::string_view rest = bracket; !rest.empty();) {
    const en_symbol symbol = en_take_symbol(en_alphabet::english_text, rest);
    const size_t vowels = read.vowels() + std::ranges::count_if(symbol.phones, en_is_vowel);
    // Tested before add() writes anything, so a symbol goes in whole or ends the reading.
    if (word.first_phone + read.phones().size() + symbol.phones.size() > en_phone_limit ||
        word.first_syllable + vowels > en_syllable_limit) {
      break;
    }
    read.add(symbol);
  }
  // Without any phone the word keeps its old pronunciation, but the bracket still counts as read.
  if (read.phones().empty()) return bracket.size();

  sentence.syllable_count = word.first_syllable;
  sentence.phone_count = word.first_phone;
  en_syllable* const syllables = sentence.syllables + word.first_syllable;
  word.syllable_count = ena_group_syllables(syllables, read.phones());
  read.give_stresses({syllables, word.syllable_count});
  ens_take_syllables(sentence, word.syllable_count, read.phones().size(), word.text);
  return bracket.size();
}

size_t ens_read_transcription(en_sentence& sentence, std::string_view piece) {
  transcribed read(sentence.phones + en_unit_margin, en_stress::light);
  // A slice without a vowel is a syllable too, and the next symbol may open a slice or a syllable.
  const auto has_room = [&] {
    // Asked before a symbol is taken, since taking it shortens the rest that is left for the next
    // sentence. With 30 phones and 10 vowels read, this needs room for 32 phones and 10 + 32 / 16
    // + 2 = 14 syllables.
    const size_t phones = read.phones().size() + 2;
    const size_t syllables = read.vowels() + phones / slice_phones + 2;
    return en_unit_margin + phones <= en_phone_limit &&
           en_syllable_margin + syllables <= en_syllable_limit;
  };
  std::string_view rest = piece;
  while (!rest.empty() && has_room()) read.add(en_take_symbol(en_alphabet::english_text, rest));

  // 40 phones make slices of 16, 16 and 8.
  for (std::span<const uint8_t> phones = read.phones(); !phones.empty();) {
    const auto slice = phones.first(std::min(phones.size(), slice_phones));
    const size_t count = ena_group_syllables(sentence.syllables + sentence.syllable_count, slice);
    ens_take_syllables(sentence, count, slice.size(), sentence.text_end);
    phones = phones.subspan(slice.size());
  }
  const std::span syllables(sentence.syllables + en_syllable_margin,
                            sentence.syllable_count - en_syllable_margin);
  // The stresses are numbered through the whole transcription, not by slice, so they wait until
  // the last slice is grouped.
  read.give_stresses(syllables);
  for (en_syllable& syllable : syllables) syllable.phrase_end_class = 1;
  sentence.prosodic_starts[1] = sentence.syllable_count;
  return piece.size() - rest.size();
}

size_t ens_read_transcription_piece(en_sentence& sentence, std::string_view piece) {
  return ens_read_transcription(sentence, en_text_before(piece, bytes_per_sentence));
}

}  // namespace tts
