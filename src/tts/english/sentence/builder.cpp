/*
 * Reads text from the cursor and appends words, syllables and phones to the sentence until
 * something ends it. A letter leads to a word, which is spelled out if the word mode asks for it
 * and otherwise read by the letter trees; anything else is a bracket, a mark or punctuation. New
 * phones and syllables are written behind the current counts and join the sentence only when the
 * word is added. A word that does not fit therefore leaves no trace, and the cursor stays in front
 * of it. At the end a trailing comma is dropped before the closing is added.
 */
#include "tts/english/sentence/builder.h"

#include <algorithm>

#include "tts/english/letters.h"
#include "tts/english/sentence/syllable_groups.h"
#include "tts/english/sentence/transcription.h"
#include "tts/english/word/spelling.h"
#include "tts/english/word/tags.h"

namespace tts {
namespace {

// A longer run of letters becomes several words.
constexpr size_t longest_word = 16;
// Room is reserved by this bound before the trees are run, when the real number of phones is not
// yet known. A word of 16 letters needs 96 free phones even if it turns out to use fewer.
constexpr size_t phones_kept_per_letter = 6;
constexpr size_t comma_records = 2;

std::string_view unread_text(const en_sentence& sentence) {
  return {sentence.text_cursor, sentence.text_end};
}

void advance(en_sentence& sentence, size_t bytes) {
  // Stops at the end of the text, so a failed search, whose result is the largest size, simply
  // consumes the rest.
  sentence.text_cursor += std::min(bytes, unread_text(sentence).size());
}

// The word's phones and syllable records are in place.
en_word& add_word(en_sentence& sentence, std::string_view letters, size_t syllables, size_t phones,
                  uint8_t word_class) {
  en_word& word = sentence.words[sentence.word_count++];
  word = {};
  word.text = letters.data();
  word.length = letters.size();
  word.tag = word_class;
  word.syllable_count = syllables;
  // The starts are taken from the counts before ens_take_syllables moves these past the new word.
  word.first_syllable = sentence.syllable_count;
  word.first_phone = sentence.phone_count;
  ens_take_syllables(sentence, syllables, phones, letters.data());
  return word;
}

// Answers false when the sentence is full or the context fails.
bool add_said_word(tts_context& ctx, const lts_model& model, en_sentence& sentence,
                   std::string_view letters) {
  if (sentence.phone_count + phones_kept_per_letter * letters.size() > en_phone_limit) return false;
  const lts_phones phones = lts_letters_to_phones(ctx, model, letters);
  const size_t count = ena_count_syllables(phones);
  if (!ctx.ok() ||
      sentence.syllable_count + std::max(count, phones.size() / 2) > en_syllable_limit) {
    return false;
  }
  std::ranges::copy(phones, sentence.phones + sentence.phone_count);
  en_syllable* const syllables = sentence.syllables + sentence.syllable_count;
  ena_group_syllables(syllables, phones);
  // Stress is predicted for the grouped syllables, so the grouping has to come first.
  lts_predict_stress(ctx, model.stress_tree, phones, {syllables, count});
  // The cursor still stands at the word here, so the letter behind it shows whether a long run was
  // cut. A run of 20 letters gives a word of 16 with cut set and a word of 4 without.
  add_word(sentence, letters, count, phones.size(), en_class::noun).cut =
      en_letter_at(unread_text(sentence), letters.size());
  return ctx.ok();
}

void take_possessive(en_sentence& sentence) {
  const std::string_view text = unread_text(sentence);
  // A letter after the s means that this is no possessive, so "'so" is left for the next round.
  if (!text.starts_with("'s") || en_letter_at(text, 2)) return;
  const bool after_vowel = en_is_vowel(sentence.phones[sentence.phone_count - 1]);
  // The sound joins the last syllable as one more phone; no syllable is added. The word's length
  // grows by 2 so that its text covers the ending.
  sentence.phones[sentence.phone_count++] = after_vowel ? en_phone::z : en_phone::s;
  sentence.words[sentence.word_count - 1].length += 2;
  advance(sentence, 2);
}

bool read_word(tts_context& ctx, const lts_model& model, en_sentence& sentence) {
  const std::string_view text = unread_text(sentence);
  const size_t limit = sentence.word_mode == en_word_mode::spell_all ? 1 : longest_word;
  const std::string_view letters = en_text_before(text, en_leading_letters(text, limit));
  const en_spelling spelling = ena_spell_word(sentence, letters);
  if (spelling == en_spelling::sentence_full) return false;
  if (spelling == en_spelling::not_spelled && !add_said_word(ctx, model, sentence, letters)) {
    return false;
  }
  advance(sentence, letters.size());
  take_possessive(sentence);
  return true;
}

bool ends_in_comma(const en_sentence& sentence) {
  return sentence.phones[sentence.phone_count - 1] == en_phone::comma_pause;
}

// Several commas in a row are one pause.
void add_comma(en_sentence& sentence) {
  // This check also matters for the records: after a comma the last word record is an empty one,
  // which must not be given a pause.
  if (ends_in_comma(sentence)) return;
  en_word& word = sentence.words[sentence.word_count - 1];
  // The level goes on the last spoken syllable, so it must be set before the pause becomes the
  // last syllable. The pause then counts as a further syllable of the word before it, and two
  // empty word records follow.
  sentence.last_syllable().level = en_level::pause;
  sentence.phones[sentence.phone_count] = en_phone::comma_pause;
  en_syllable& pause = sentence.syllables[sentence.syllable_count];
  pause = {};
  pause.stress = en_stress::sentinel;
  pause.level = en_level::pause;
  ens_take_syllables(sentence, 1, 1, word.text);
  ++word.syllable_count;
  std::fill_n(sentence.words + sentence.word_count, comma_records, en_word{});
  sentence.word_count += comma_records;
}

void remove_comma(en_sentence& sentence) {
  // The empty records go first, so that the last record is again the word that carries the pause.
  // With five words and a comma the count is 7; it returns to 5, and the fifth word loses a
  // syllable.
  sentence.word_count -= comma_records;
  --sentence.words[sentence.word_count - 1].syllable_count;
  --sentence.syllable_count;
  --sentence.phone_count;
}

// A bracket that has no word to pronounce is skipped.
void read_bracket(en_sentence& sentence, std::string_view text) {
  const size_t read = ens_read_bracket_transcription(sentence, text);
  // Without a transcription the cursor stops on the closing bracket, which the next round reads.
  // If there is none, the rest of the text is skipped.
  advance(sentence, read != 0 ? read : text.find(']'));
}

// Answers false at the end of the sentence.
bool read_other(en_sentence& sentence) {
  const std::string_view text = unread_text(sentence);
  if (text.starts_with('[')) {
    read_bracket(sentence, text);
    return true;
  }
  size_t length = 0;
  const bool is_punctuation = entn_char_class(text, length) == en_char_class::punctuation;
  advance(sentence, length);
  // Marks and punctuation ahead of the first word have nothing to act on and are passed over, so
  // they cannot end an empty sentence.
  if (sentence.word_count == 0) return true;
  if (is_punctuation && !entn_is_comma(text)) return false;
  if (is_punctuation) add_comma(sentence);
  // The view was taken before the cursor moved, so it still begins with the character just read.
  if (text.starts_with('*')) sentence.last_syllable().level = en_level::word;
  if (text.starts_with('#')) sentence.last_syllable().level = en_level::phrase;
  return true;
}

// An a at the end, or before another lone letter, is the letter and not the article.
void name_letter_a(en_sentence& sentence) {
  for (size_t i = 0; i < sentence.word_count; ++i) {
    en_word& word = sentence.words[i];
    if (word.length != 1 || en_fold(word.text[0]) != 'a') continue;
    if (i + 1 < sentence.word_count && sentence.words[i + 1].length != 1) continue;
    // Only the vowel is exchanged, so the counts and the starts of other syllables stay valid.
    sentence.phones[sentence.syllables[word.first_syllable].first_phone] = en_phone::ey;
    word.spelled = true;
  }
}

}  // namespace

bool ena_build_sentence(tts_context& ctx, const lts_model& model, en_sentence& sentence) {
  ens_arena_reset(sentence);
  bool goes_on = true;
  while (goes_on && sentence.text_cursor < sentence.text_end &&
         sentence.word_count < en_word_limit) {
    goes_on = en_is_letter(*sentence.text_cursor) ? read_word(ctx, model, sentence)
                                                  : read_other(sentence);
  }
  if (!ctx.ok() || sentence.word_count == 0) return false;
  // A comma at the very end would leave a pause and two empty records in front of the closing.
  if (ends_in_comma(sentence)) remove_comma(sentence);
  ens_add_closing(sentence);
  name_letter_a(sentence);
  return true;
}

// Works out all syllables and phones behind the counts and commits them at the end. If any letter
// finds no room, the whole word is refused and what was written there is ignored.
en_spelling ena_spell_word(en_sentence& sentence, std::string_view letters) {
  if (!en_is_spelled(sentence.word_mode, letters)) return en_spelling::not_spelled;
  if (sentence.word_count >= en_word_limit) return en_spelling::sentence_full;

  en_syllable* const syllables = sentence.syllables + sentence.syllable_count;
  size_t count = 0;
  size_t phones = 0;
  for (const char letter : letters) {
    const en_letter_name name = en_sentence_letter_name(letter);
    if (sentence.phone_count + phones + name.size() > en_phone_limit) {
      return en_spelling::sentence_full;
    }
    // A name with more phones than one syllable may hold is split into several, the first stressed
    // and the rest light. Starts are counted from the word's first phone.
    for (size_t at = 0; at < name.size(); at += max_letter_syllable_phones) {
      if (sentence.syllable_count + count >= en_syllable_limit) return en_spelling::sentence_full;
      en_syllable& syllable = syllables[count++] = {};
      syllable.stress = at == 0 ? en_stress::primary : en_stress::light;
      syllable.level = en_level::syllable;
      syllable.first_phone = phones + at;
    }
    std::ranges::copy(name, sentence.phones + sentence.phone_count + phones);
    phones += name.size();
  }
  // If no letter has a name, the caller goes on to read the word by the trees.
  if (count == 0) return en_spelling::not_spelled;
  syllables[count - 1].level = en_level::word;
  add_word(sentence, letters, count, phones, en_class::proper_noun).spelled = true;
  return en_spelling::added;
}

}  // namespace tts
