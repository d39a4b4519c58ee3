/*
 * Predicts which syllables of a sentence are accented and how its phrases end. ena_predict_accents
 * first writes `mark` for each real syllable, by putting a row of features to a forest of decision
 * trees. Then it writes `phrase_end_class`, from a table of endings and a draw made of the words'
 * letters; a yes-no question passes the table over. The forest must be opened before this and
 * closed after, and without it every mark is 0.
 */
#include "tts/english/prosody/accents.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tts/core/normalise/normaliser.h"
#include "tts/core/runtime/instance.h"
#include "tts/english/sentence/positions.h"
#include "tts/english/word/tags.h"

namespace tts {
namespace {

using accent_features = std::array<uint8_t, static_cast<size_t>(en_accent_feature::count)>;

constexpr size_t votes_for_accent = 7;
constexpr uint8_t ends_no_phrase = 255;

// How the phrases of a sentence end, a digit for each, when the draw is at most `last_draw`.
struct ending_row {
  uint8_t last_draw;
  std::string_view digits;
};
// Rows with the same number of digits share the draws 0 to 99, so their limits must rise and end
// at 99. For two phrases, 0 to 77 gives 00, 78 to 81 gives 01, 82 to 97 gives 10 and the rest 11.
constexpr ending_row endings[] = {
    {89, "0"},    {99, "1"},    {77, "00"},   {81, "01"},   {97, "10"},
    {99, "11"},   {70, "000"},  {72, "001"},  {79, "010"},  {80, "011"},
    {91, "100"},  {92, "101"},  {98, "110"},  {99, "111"},  {59, "0000"},
    {64, "0010"}, {68, "0100"}, {71, "0110"}, {72, "0111"}, {81, "1000"},
    {83, "1010"}, {84, "1011"}, {89, "1100"}, {98, "1110"}, {99, "1111"}};

std::span<en_syllable> real_syllables(en_sentence& sentence) {
  return {sentence.syllables + en_syllable_margin, sentence.syllables + sentence.real_end()};
}

accent_features describe(const en_sentence& sentence, size_t syllable) {
  const size_t word = ens_word_of_syllable(sentence, syllable);
  const auto tag = [&](int offset) -> uint8_t {
    // An offset that reaches before the first word wraps round to a huge number, so one test
    // covers both ends: word 1 with offset -2 gives tag 0.
    return word + offset < sentence.word_count ? sentence.words[word + offset].tag : 0;
  };
  const auto stress = [&](int offset) -> size_t {
    const uint8_t code = sentence.syllables[syllable + offset].stress;
    return code == en_stress::primary ? 1 : code == en_stress::secondary ? 2 : 0;
  };
  // The places must match en_accent_feature, whose `count` sizes the array. The assertion below
  // catches a wrong number of values, not a wrong order.
  const size_t values[] = {tag(0),
                           en_tag_group(tag(0)),
                           tag(-2),
                           tag(-1),
                           tag(1),
                           stress(0),
                           stress(-1),
                           stress(1),
                           ens_level_before(sentence, syllable),
                           ens_level_after(sentence, syllable),
                           ens_syllable_vowel(sentence, syllable),
                           ens_position_in_word(sentence, syllable),
                           ens_unit_syllable_count(sentence, syllable, en_level::word),
                           ens_syllables_from_unit_start(sentence, syllable, en_level::phrase),
                           ens_syllables_to_unit_end(sentence, syllable, en_level::phrase),
                           ens_unit_syllable_count(sentence, syllable, en_level::phrase),
                           ens_unit_word_count(sentence, syllable, en_level::phrase),
                           ens_stressed_before(sentence, syllable),
                           ens_stressed_after(sentence, syllable),
                           ens_phrases_in_pause_unit(sentence, syllable),
                           ens_phrase_index_in_pause_unit(sentence, syllable),
                           ens_phrases_in_sentence(sentence, syllable),
                           ens_phrase_index_in_sentence(sentence, syllable),
                           ens_unit_syllable_count(sentence, syllable, en_level::edge),
                           ens_unit_word_count(sentence, syllable, en_level::edge)};
  accent_features features;
  static_assert(std::size(values) == features.size());
  std::ranges::copy(values, features.begin());
  return features;
}

// Enough votes give an accent at once; short of them the last tree decides.
uint8_t ask_forest(tts_context& ctx, pack_stream& forest, const accent_features& features) {
  lts_tree tree{.stream = &forest};
  size_t votes = 0;
  uint8_t leaf = 0;
  for (size_t i = 0; i < tree_format::max_forest_trees && ctx.ok(); ++i) {
    // The stream begins with a 32-bit offset for each tree, and a 0 ends them early. Walking a
    // tree moves the same stream, hence the new seek each time.
    forest.seek(sizeof(uint32_t) * i);
    const uint32_t base = pack_read_u32(ctx, forest);
    if (base == 0) break;
    lts_read_tree_head(ctx, tree, base);
    leaf = lts_walk_tree(ctx, tree, features, base).value;
    // Votes need not follow one another. With leaves 1, 1, 0 and no more trees the answer is 0,
    // despite the earlier votes.
    if (leaf != 0 && ++votes == votes_for_accent) return 1;
  }
  return leaf;
}

void mark_accents(tts_context& ctx, pack_stream* forest, en_sentence& sentence) {
  const bool asks = forest != nullptr && sentence.word_count != 1;
  for (size_t i = en_syllable_margin; i < sentence.real_end(); ++i) {
    en_syllable& syllable = sentence.syllables[i];
    // Primary and monosyllable stress can bear an accent, but not in a sentence of one word.
    const bool can_bear = !is_one_of(syllable.stress, {en_stress::secondary, en_stress::light});
    syllable.mark = asks && can_bear ? ask_forest(ctx, *forest, describe(sentence, i)) : 0;
  }
}

// From 0 to 99, and the same for the same words.
uint32_t draw_for(const en_sentence& sentence) {
  uint32_t sum = 0;
  for (const en_word& word : std::span(sentence.words, sentence.word_count)) {
    for (const char byte : word.letters()) sum += static_cast<uint8_t>(byte);
  }
  // The sum ignores the order of the letters. The single word `a` gives 97 * 12345 = 1197465, and
  // so 65.
  return sum * 12345 % 100;
}

void choose_phrase_ends(en_sentence& sentence) {
  const auto ends_phrase = [](const en_syllable& syllable) {
    return syllable.level >= en_level::phrase;
  };
  const size_t phrases = std::ranges::count_if(real_syllables(sentence), ends_phrase);
  const uint32_t draw = draw_for(sentence);
  // More than four phrases find no row, and then each phrase end gets class 1.
  const auto* const row = std::ranges::find_if(endings, [&](const ending_row& ending) {
    return ending.digits.size() == phrases && draw <= ending.last_draw;
  });
  size_t phrase = 0;
  for (en_syllable& syllable : real_syllables(sentence)) {
    if (!ends_phrase(syllable)) {
      syllable.phrase_end_class = ends_no_phrase;
    } else {
      // The digit is turned round, 0 to class 1 and 1 to class 0: two phrases with a draw of 80
      // pick 01, so they get 1 and 0. `phrase` moves only at a phrase end, which keeps it within
      // the digits.
      syllable.phrase_end_class = row == std::end(endings) || row->digits[phrase++] == '0' ? 1 : 0;
    }
  }
}

}  // namespace

void ena_open_accent_forest(tts_context& ctx, en_accent_model& model, const pack_table* packs) {
  model.forest = pack_find(ctx, packs, &accent_forest_id);
  if (ctx.ok()) lts_load_tree(ctx, model.companion, packs, accent_tree_id);
}

void ena_close_accent_forest(tts_context& ctx, en_accent_model& model) {
  lts_free_tree(ctx, model.companion);
  pack_close_stream(ctx, model.forest);
  // mark_accents tests for null, and then marks every syllable 0.
  model.forest = nullptr;
}

void ena_predict_accents(tts_context& ctx, const en_accent_model& model, en_sentence& sentence) {
  // The call of back() below needs at least one real syllable.
  if (sentence.real_end() <= en_syllable_margin) return;
  mark_accents(ctx, model.forest, sentence);
  if (!ctx.ok()) return;
  const text_normaliser& normaliser = *ctx.instance->normaliser;
  if (!tn_in_yes_no_question(normaliser)) {
    choose_phrase_ends(sentence);
  } else if (tn_at_sentence_end(normaliser)) {
    // Only the last real syllable is written in a question; the others keep the class they had.
    real_syllables(sentence).back().phrase_end_class = 0;
  }
}

}  // namespace tts
