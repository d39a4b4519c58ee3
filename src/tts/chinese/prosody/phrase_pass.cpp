// Turns the words of the word area into items, and the chosen breaks back into levels.
#include "tts/chinese/prosody/phrase_pass.h"

#include <algorithm>
#include <optional>

#include "tts/chinese/prosody/key_search.h"
#include "tts/chinese/prosody/phrase_breaks.h"
#include "tts/chinese/prosody/phrase_model_format.h"
#include "tts/chinese/words/readings.h"
#include "tts/core/numbers/chinese_numbers.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// The words of one length, as offsets in the word list.
struct word_section {
  // A section covers the bytes from `begin` up to but not including `end`, so equal offsets mean
  // that there are no words of that length.
  uint16_t begin = 0;
  uint16_t end = 0;
  // Added to a word's index within its section. It stays 0 for words of one syllable, since the
  // head stores a base only from the second section on.
  uint16_t code_base = 0;
};

struct model_head {
  uint32_t directory = 0;
  word_section sections[pbrk_longest_listed_word];
};

// The stored offsets may count from anywhere: the first of them is the start of the list.
model_head read_head(tts_context& ctx, pack_stream& model) {
  pack_cursor cursor(ctx, model, 0);
  model_head head;
  head.directory = cursor.u32();
  const uint16_t origin = cursor.u16();
  // Each start that is read also closes the section before it. With an origin of 20 and a stored
  // start of 120, the words of one syllable take the bytes 0 to 100 and those of two begin at 100.
  for (size_t i = 1; i < pbrk_longest_listed_word; ++i) {
    head.sections[i].code_base = cursor.u16();
    head.sections[i].begin = head.sections[i - 1].end = cursor.u16() - origin;
  }
  // No end is stored for the last section: the list runs up to the template directory.
  head.sections[pbrk_longest_listed_word - 1].end = static_cast<uint16_t>(head.directory - origin);
  return head;
}

// The code is `pbrk_first_code`, the section's base and the index in the section together: base
// 300 and index 5 give 307. A word that is too long, not listed, or whose text would run past the
// pending bytes gets the unknown code.
uint16_t word_code(const model_head& head, std::string_view list, const cn_word_area& area,
                   size_t start, size_t length) {
  if (length > pbrk_longest_listed_word) return pbrk_unknown_code;
  const word_section& section = head.sections[length - 1];
  if (section.begin >= section.end || section.end > list.size() ||
      area.syllables[start].text_offset + 2 * length > area.pending_bytes) {
    return pbrk_unknown_code;
  }
  const std::optional<uint32_t> index =
      find_listed_word(str_slice(list, section.begin, section.end - section.begin),
                       {cn_text_at(area, start), 2 * length});
  if (!index) return pbrk_unknown_code;
  return static_cast<uint16_t>(pbrk_first_code + section.code_base + *index);
}

// Inside a word the length entry is negative and says how far back the word starts: -2 at syllable
// 5 leads to syllable 3. The inner minimum keeps the result from going below syllable 0.
const cn_syllable& start_of_word(const cn_word_area& area, size_t at) {
  return area.syllables[at - std::min<size_t>(std::max(-area.word_lengths[at], 0), at)];
}

// Each part of a domain dictionary's word is an item of its own.
size_t item_length(const cn_word_area& area, size_t at) {
  const size_t length = start_of_word(area, at).starts_domain_word
                            ? cn_code_length(area.saved_word_codes[at])
                            : cn_word_length(area, at);
  // At least 1, so that the loop over the syllables advances, and at most what is left, so that no
  // item reaches past the end. `at` must be below the syllable count.
  return std::clamp<size_t>(length, 1, area.syllable_count - at);
}

void pbrk_build_items(tts_context& ctx, pack_stream& model, const model_head& head,
                      const cn_word_area& area, pbrk_items& items) {
  const scratch_array<char> list(ctx, head.sections[pbrk_longest_listed_word - 1].end);
  model.seek(pbrk_word_list_offset);
  // On a failed read the items stay empty, and the later steps find no words to change.
  if (!ctx.ok() || !pack_read_bytes(ctx, model, list.data(), list.size())) return;

  for (size_t at = 0, length = 0; at < area.syllable_count; at += length) {
    length = item_length(area, at);
    items.add({.code = word_code(head, {list.data(), list.size()}, area, at, length),
               .length = static_cast<uint8_t>(length),
               .pos = start_of_word(area, at).pos,
               .last = static_cast<uint8_t>(at + length - 1)});
  }
}

void pbrk_score(tts_context& ctx, pack_stream& model, const model_head& head,
                const cn_word_area& area, pbrk_items& items) {
  pbrk_score_features(ctx, model, area.syllable_count, head.directory, items);
  pbrk_normalise_scores(items);
}

// The loser gets 0 and the winner `pbrk_forced`, far above the 256 that normalised scores can
// reach. Forcing must therefore come after normalising.
void force(pbrk_item& word, bool breaks) {
  word.brk = breaks ? pbrk_forced : 0;
  word.nobrk = pbrk_forced - word.brk;
}

// A numeral may break only after 万 or 亿.
void pbrk_adjust_by_numbers(const cn_word_area& area, pbrk_items& items) {
  // Leaving out the last word means that there is a following character to look at. In 三百 followed
  // by 五十, 百 is a unit and 五 a digit, so no break may come between them.
  for (pbrk_item& word : items.inner_words()) {
    const uint16_t last = cn_character(area, word.last);
    if (num_is_zh_unit(last) && !num_is_zh_big_unit(last) &&
        num_is_zh_digit(cn_character(area, word.last + 1))) {
      force(word, false);
    }
  }
}

// The level of the syllable after a word describes the boundary between them. The tests go by
// rank: a phrase mark wins, then a domain part or a boundary below word level forbids a break,
// then a fixed level decides. Otherwise the scores stand. As this runs after the rule for numbers,
// it can overrule it.
void pbrk_adjust_by_flags(cn_word_area& area, pbrk_items& items) {
  for (pbrk_item& word : items.inner_words()) {
    const size_t next = word.last + 1;
    const uint8_t level = area.syllables[next].level;
    if (cn_has_flag(area, next, cn_flag_phrase_mark)) {
      cn_set_level(area, next, cn_level_phrase);
      area.flags[next] |= cn_flag_level_fixed;
      force(word, true);
    } else if (cn_has_flag(area, next, cn_flag_domain_part) || level < cn_level_word) {
      force(word, false);
    } else if (cn_has_flag(area, next, cn_flag_level_fixed)) {
      force(word, level >= cn_level_phrase);
    }
  }
}

void pbrk_apply(cn_word_area& area, pbrk_items& items) {
  for (const pbrk_item& word : items.words()) {
    uint8_t& level = area.syllables[word.last + 1].level;
    // Only boundaries from word level up to below phrase level are raised; higher ones are never
    // lowered. For the last word this is the entry behind the last syllable.
    if (word.breaks() && level >= cn_level_word && level < cn_level_phrase) level = cn_level_phrase;
  }
}

}  // namespace

void pbrk_open(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs) {
  lexicon.phrase_model = pack_find(ctx, &packs, &chinese_phrase_model_id);
  if (ctx.ok()) lexicon.phrase_companion = pack_find(ctx, &packs, &chinese_phrase_companion_id);
}

void pbrk_close(tts_context& ctx, cn_lexicon& lexicon) {
  pack_close_stream(ctx, lexicon.phrase_companion);
  pack_close_stream(ctx, lexicon.phrase_model);
  // Cleared so that a later `pbrk_run` sees that there is no model.
  lexicon.phrase_model = lexicon.phrase_companion = nullptr;
}

void pbrk_run(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area) {
  if (lexicon.phrase_model == nullptr) return;
  const scratch_array<pbrk_items> work_area(ctx, 1);
  if (!work_area) return;
  pbrk_items& items = work_area.front();
  pack_stream& model = *lexicon.phrase_model;

  const model_head head = read_head(ctx, model);
  pbrk_build_items(ctx, model, head, area, items);
  pbrk_score(ctx, model, head, area, items);
  // Both adjustments need the normalised scores and must precede the choice of breaks, which takes
  // their forced values into account.
  pbrk_adjust_by_numbers(area, items);
  pbrk_adjust_by_flags(area, items);
  pbrk_choose_breaks(items.words(), pbrk_mode::chinese);
  pbrk_apply(area, items);
}

}  // namespace tts
