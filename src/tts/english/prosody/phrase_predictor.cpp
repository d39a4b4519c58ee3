/*
 * Scores a break and its absence after each word, then raises the word boundaries where the break
 * is chosen. One item is built for each word, and the statistical model fills in the scores.
 * Compounds and then listed words overwrite them, so a listed word has the last say. Only when all
 * of this has succeeded are the breaks chosen over the whole sentence and written to the syllable
 * levels.
 */
#include "tts/english/prosody/phrase_predictor.h"

#include <algorithm>

#include "tts/chinese/prosody/key_search.h"
#include "tts/chinese/prosody/phrase_breaks.h"
#include "tts/english/letters.h"

namespace tts {
namespace {

constexpr int32_t compound_break = 17;
constexpr int32_t compound_no_break = 236;

// A heavier word holds on to the next one; a lighter one gives the chance of a break before itself.
constexpr int32_t neutral_weight = 128;

void ephr_build_items(tts_context& ctx, pack_stream& model, uint32_t directory,
                      const en_sentence& sentence, pbrk_items& items) {
  const sorted_rows entries{sizeof(uint32_t), directory, sizeof(uint32_t)};
  // Pauses get an item too, so one index names the same word in the sentence and among the items;
  // the later steps rely on that. An entry the model does not list gets the unknown code instead
  // of its row.
  for (const en_word& word : std::span(sentence.words, sentence.word_count)) {
    const std::optional<uint32_t> row = pbrk_find_u32(ctx, model, entries, word.entry);
    items.add({.code = static_cast<uint16_t>(row ? pbrk_first_code + *row : +pbrk_unknown_code),
               .length = word.syllable_count,
               .pos = word.tag,
               .last = static_cast<uint8_t>(word.is_pause() ? 0 : word.last_syllable())});
  }
}

void ephr_score_items(tts_context& ctx, pack_stream& model, uint32_t directory,
                      const en_sentence& sentence, pbrk_items& items) {
  pbrk_score_features(ctx, model, sentence.real_end() - en_syllable_margin, directory, items);
  pbrk_normalise_scores(items);
}

// Keeps the words of a compound together by making a break between them unlikely. The last two
// words have no full set of followers, so an entry past the end reads as 0.
void ephr_mark_compounds(tts_context& ctx, const edict& dictionary, const en_sentence& sentence,
                         std::span<pbrk_item> items) {
  const auto entry = [&](size_t word) {
    return word < items.size() ? sentence.words[word].entry : 0;
  };
  for (size_t word = 0; word + 1 < items.size() && ctx.ok(); ++word) {
    size_t joined =
        edict_compound_test(ctx, dictionary, entry(word), entry(word + 1), entry(word + 2));
    // Each joined gap is marked at the word before it. A result of 2 at word 4 marks items 4 and 5
    // and leaves the index at 6; the outer loop then goes on from 7, so the compound's last word
    // does not start another.
    for (; joined > 0; --joined, ++word) {
      items[word].brk = compound_break;
      items[word].nobrk = compound_no_break;
    }
  }
}

void ephr_mark_listed_words(tts_context& ctx, pack_stream& words, const en_sentence& sentence,
                            std::span<pbrk_item> items) {
  const auto set_break = [](pbrk_item& item, int32_t score) {
    item.brk = score;
    item.nobrk = pbrk_certain - score;
  };
  for (size_t word = 0; word < items.size() && ctx.ok(); ++word) {
    if (sentence.words[word].is_pause()) continue;
    const std::optional<uint32_t> found =
        ephr_find_word(ctx, words, sentence.words[word].letters());
    if (!found) continue;
    const int32_t weight = pack_cursor(ctx, words, *found).u8();
    // A weight of 200 gives this word a break score of pbrk_certain - 200, against 200 for no
    // break. A weight of 100 gives the word before a break score of 100 instead. The neutral 128
    // counts as light, and a light first word has no item before it to change. When a heavy word
    // is followed by a light one, both write the same item and the later one stands.
    if (weight > neutral_weight) {
      set_break(items[word], pbrk_certain - weight);
    } else if (word > 0) {
      set_break(items[word - 1], weight);
    }
  }
}

void ephr_apply_breaks(en_sentence& sentence, std::span<const pbrk_item> items) {
  for (const pbrk_item& item : items) {
    uint8_t& level = sentence.syllables[item.last].level;
    // Only plain word boundaries are raised. A gap inside a prosodic word stays closed, and a
    // phrase or stronger boundary keeps its level even where no break was chosen.
    if (item.breaks() && level >= en_level::word && level < en_level::phrase) {
      level = en_level::phrase;
    }
  }
}

}  // namespace

void ephr_open(tts_context& ctx, ephr_streams& streams, const pack_table* packs) {
  streams.model = pack_find(ctx, packs, &english_phrase_model_id);
  if (ctx.ok()) streams.words = pack_find(ctx, packs, &english_phrase_words_id);
  if (ctx.ok()) streams.companion = pack_find(ctx, packs, &english_phrase_companion_id);
}

void ephr_close(tts_context& ctx, ephr_streams& streams) {
  pack_close_stream(ctx, streams.companion);
  pack_close_stream(ctx, streams.words);
  pack_close_stream(ctx, streams.model);
  // With the pointers cleared, a later run finds no model and returns at once.
  streams = {};
}

void ephr_run(tts_context& ctx, const ephr_streams& streams, en_sentence& sentence,
              const edict* dictionary) {
  if (streams.model == nullptr) return;
  const scratch_array<pbrk_items> work_area(ctx, 1);
  if (!work_area) return;
  pbrk_items& items = work_area.front();

  const uint32_t directory = pack_cursor(ctx, *streams.model, 0).u32();
  ephr_build_items(ctx, *streams.model, directory, sentence, items);
  ephr_score_items(ctx, *streams.model, directory, sentence, items);
  if (dictionary != nullptr) ephr_mark_compounds(ctx, *dictionary, sentence, items.words());
  if (streams.words != nullptr) {
    ephr_mark_listed_words(ctx, *streams.words, sentence, items.words());
  }
  // After a failed read the scores may be incomplete, so the levels are left untouched.
  if (!ctx.ok()) return;
  // The phrase lengths are weighed as in Chinese; the chooser's English weights go unused.
  pbrk_choose_breaks(items.words(), pbrk_mode::chinese);
  ephr_apply_breaks(sentence, items.words());
}

std::optional<uint32_t> ephr_find_word(tts_context& ctx, pack_stream& words,
                                       std::string_view word) {
  const sorted_rows records{0, words.size(), ephr_word_bytes + 1};
  const std::optional<uint32_t> row = find_row(ctx, words, records, [word](pack_cursor& record) {
    // The extra byte stays zero, so a record that fills all 15 bytes still ends properly. The
    // search halves the list by this comparison, so the records must be sorted without regard to
    // case.
    char text[ephr_word_bytes + 1] = {};
    for (char& byte : std::span(text, ephr_word_bytes)) byte = static_cast<char>(record.u8());
    return ena_compare_nocase(text, word) <=> 0;
  });
  if (!row) return std::nullopt;
  // The weight follows the text: row 3 starts at byte 48 and has its weight at byte 63.
  return records.offset_of(*row) + ephr_word_bytes;
}

}  // namespace tts
