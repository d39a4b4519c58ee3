/*
 * Rewrites the phones of common function words in place, where their neighbours and the boundary
 * allow it. Each inner word is compared with a table of forms, some of which also test the tags on
 * either side. A match replaces the phones but never changes how many there are, so the positions
 * of later syllables hold. The boundary levels and syllable starts are read as they stand, so
 * changes made to them afterwards are not taken into account.
 */
#include "tts/english/prosody/weak_forms.h"

#include <algorithm>
#include <string_view>

#include "tts/english/letters.h"
#include "tts/english/sentence/positions.h"
#include "tts/english/word/tags.h"

namespace tts {
namespace {

using namespace en_phone;

// Each is given the word, which has a neighbour on either side.
bool anywhere(const en_word*) { return true; }

// Relies on the verb tags lying next to each other in the tag order, from vb to vbz.
bool before_verb(const en_word* word) {
  return word[1].tag >= en_tag::vb && word[1].tag <= en_tag::vbz;
}

bool opens_clause(const en_word* word) {
  return word[-1].tag == en_tag::nn ||
         is_one_of(word[1].tag, {en_tag::dt, en_tag::nnp, en_tag::nns, en_tag::prp});
}

struct weak_form {
  std::string_view text;
  phone_literal<4> phones;
  bool (*applies)(const en_word*) = anywhere;
};

// No text appears twice, so at most one form applies to a word. Those without a condition take
// anywhere.
constexpr weak_form weak_forms[] = {{"that", {dh, ax, t}, opens_clause},
                                    {"had", {hh, ax, d}, before_verb},
                                    {"has", {hh, ax, z}, before_verb},
                                    {"have", {hh, ae, v}, before_verb},
                                    {"an", {ax, n}},
                                    {"and", {ax, n, d}},
                                    {"are", {ax, r}},
                                    {"as", {ax, z}},
                                    {"at", {ax, t}},
                                    {"but", {b, ax, t}},
                                    {"can", {k, ax, n}},
                                    {"could", {k, ax, d}},
                                    {"for", {f, ax, r}},
                                    {"from", {f, r, ax, m}},
                                    {"of", {ax, v}},
                                    {"to", {t, ax}},
                                    {"than", {dh, ax, n}},
                                    {"was", {w, ax, z}},
                                    {"will", {w, ax, l}},
                                    {"would", {w, ax, d}}};

// A word that has taken a consonant from the one before is left alone.
void weaken(en_sentence& sentence, const en_word& word, const weak_form& form) {
  en_syllable& syllable = sentence.syllables[word.first_syllable];
  if (syllable.first_phone != word.first_phone) return;
  // A light syllable with a word boundary on both sides stands alone, so it gets the stress of a
  // lone syllable. One that was joined to a neighbour stays light.
  if (syllable.stress == en_stress::light && syllable.level >= en_level::word &&
      ens_level_before(sentence, word.first_syllable) >= en_level::word) {
    syllable.stress = en_stress::monosyllable;
  }
  // The room ends where the next syllable starts, which may be early if that syllable has taken
  // the last consonant. If "and" has given away its d, the room is 2 and only ax and n are
  // written, so the d that now opens the next syllable survives.
  const size_t room = sentence.syllables[word.last_syllable() + 1].first_phone - word.first_phone;
  std::copy_n(form.phones.begin(), std::min(form.phones.size(), room),
              sentence.phones + word.first_phone);
}

}  // namespace

void ens_mark_function_words(en_sentence& sentence) {
  // The first and last words are left out because the conditions look at the word on either side.
  for (size_t i = 1; i + 1 < sentence.word_count; ++i) {
    const en_word& word = sentence.words[i];
    if (word.is_pause() || sentence.syllables[word.first_syllable].level >= en_level::phrase) {
      continue;
    }
    const auto is = [&](std::string_view text) {
      return ena_compare_nocase(word.letters(), text) == 0;
    };
    uint8_t* const phones = sentence.phones + word.first_phone;
    // The third phone lies beyond the two of "the" and belongs to whatever follows, so it shows
    // whether a vowel or y comes next.
    if (is("the") && (phones[2] == y || en_is_vowel(phones[2]))) phones[1] = ih;
    for (const weak_form& form : weak_forms) {
      if (is(form.text) && form.applies(&word)) weaken(sentence, word, form);
    }
  }
}

}  // namespace tts
