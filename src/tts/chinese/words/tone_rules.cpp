// A closing particle is neutral, a third tone before another rises, and 不 and 一 depend on what
// follows them. The words meant here are those that the caller is told of.
#include "tts/chinese/words/tone_rules.h"

#include "gbk_literal.h"
#include "tts/chinese/words/readings.h"
#include "tts/core/numbers/chinese_numbers.h"

namespace tts {
namespace {

// Fits the tones of Mandarin syllables to their neighbours and writes them back into the word
// area. cnlex_tone_rules first settles the last syllable, then raises third tones inside the
// groups that cn_group_length gives and across their borders, and ends with 不 and 一. The particle
// goes first because, once neutral, it no longer raises a third tone before it. Raising and the 不
// and 一 step pass over wholly fixed syllables.
constexpr std::string_view closing_particles = "啊叭吧哈咯啦沥戮吗哪呐呢哦呜哇呀叻吖吆呃呗呦唔"_gbk;
// The low digit is the length, 3, and 0x10 is the cut after the first character, as name_divider
// writes it.
constexpr int8_t one_plus_two = 0x13;

bool has_tone(const cn_word_area& area, size_t at, uint8_t tone) {
  // Both series match, so asking for tone_third also finds tone_third + second_tone_series.
  const uint8_t actual = area.syllables[at].tone;
  return cn_is_chinese(area, at) && (actual == tone || actual == tone + second_tone_series);
}

bool is_numeral(uint16_t character) {
  return num_is_zh_digit(character) || num_is_zh_unit(character);
}

bool are_third_tones(const cn_word_area& area, size_t first, size_t count) {
  for (size_t at = first; at < first + count; ++at) {
    if (!has_tone(area, at, tone_third)) return false;
  }
  return true;
}

// Turns a third tone, of either series, into the second.
void raise(cn_word_area& area, size_t at) {
  if (has_tone(area, at, tone_third) && !cn_is_wholly_fixed(area, at)) --area.syllables[at].tone;
}

void raise_in_triple(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area,
                     size_t first) {
  // Three third tones become 2-2-3, or 3-2-3 where the first character stands apart. The middle
  // one rises either way unless it is fixed; the first must also pass the tests below.
  raise(area, first + 1);
  if (area.word_codes[first] == one_plus_two || area.saved_word_codes[first] == one_plus_two ||
      cn_is_wholly_fixed(area, first) || area.saved_word_codes[first + 1] > 1) {
    return;
  }
  const std::string_view pair(cn_text_at(area, first), 4);
  if (cnlex_char_entry(ctx, lexicon.characters, pair).words[1].code != 0) return;
  raise(area, first);
  area.flags[first] = (area.flags[first] & ~cn_flag_tone_open) | cn_flag_reading_fixed;
}

void raise_in_word(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area, size_t first,
                   size_t length) {
  if (length == 3 && are_third_tones(area, first, 3)) {
    raise_in_triple(ctx, lexicon, area, first);
  } else if (length == 4 && are_third_tones(area, first + 1, 3)) {
    // 3-3-3-3 becomes 2-3-2-3. A first syllable of another tone is left alone by raise, so 4-3-3-3
    // becomes 4-3-2-3.
    raise(area, first);
    raise(area, first + 2);
  } else {
    // Going left to right, a syllable meets a neighbour that has not been raised yet, so 3-3-3-3-3
    // becomes 2-2-2-2-3. From the right it would come out as 3-2-3-2-3.
    for (size_t at = first; at + 1 < first + length; ++at) {
      if (has_tone(area, at + 1, tone_third)) raise(area, at);
    }
  }
}

void cnlex_tone_sandhi(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area) {
  for (size_t at = 0; at < area.syllable_count; at += cn_group_length(area, at)) {
    raise_in_word(ctx, lexicon, area, at, cn_group_length(area, at));
  }
  // The borders wait until the groups are done: a group 3-3 is 2-3 by now and leaves the syllable
  // before it alone, while three groups of one, 3, 3, 3, become 2, 2, 3.
  for (size_t at = cn_group_length(area, 0); at < area.syllable_count;
       at += cn_group_length(area, at)) {
    const cn_syllable& next = area.syllables[at];
    if (area.syllables[at - 1].tone == tone_third && next.kind == cn_kind_chinese &&
        next.tone == tone_third && next.level < cn_level_phrase) {
      raise(area, at - 1);
    }
  }
}

// 一 keeps its own tone where it is a number or an ordinal, and changes where it counts something.
uint8_t tone_of_yi(const cn_word_area& area, size_t at, bool starts_word) {
  const uint16_t before = at > 0 ? cn_character(area, at - 1) : 0;
  const uint16_t next = cn_character(area, at + 1);
  const uint16_t after_next = cn_character(area, at + 2);
  const uint8_t counting = has_tone(area, at + 1, tone_fourth) ? tone_second : tone_fourth;

  if (has_tone(area, at + 1, tone_neutral) || gbk_is_among("至月号"_gbk, next) ||
      (next == u'摄'_gbk && after_next == u'氏'_gbk)) {
    return tone_first;
  }
  if (next == u'日'_gbk) return area.syllable_count == 2 ? tone_second : tone_first;
  if (before == u'第'_gbk && !starts_word && !num_is_zh_unit(next)) return tone_first;
  // This keeps the first tone in 十一. In 一万一千 the second 一 follows 万, so it falls through to the
  // test for 百 and 千 and takes the fourth.
  if (is_numeral(before) && (next == u'点'_gbk || !gbk_is_among("零万亿"_gbk, before))) {
    return tone_first;
  }
  if (next == u'点'_gbk) return num_is_zh_digit(after_next) ? tone_first : tone_fourth;
  // 百, 千, 万 and 亿 are tested before the last line, which gives the first tone next to a numeral.
  if (gbk_is_among("百千"_gbk, next)) return tone_fourth;
  if (gbk_is_among("万亿"_gbk, next)) return counting;
  return is_numeral(next) || is_numeral(before) ? uint8_t{tone_first} : counting;
}

void change_bu_and_yi(cn_word_area& area, size_t first, size_t length) {
  // The last character of a longer group is left out, so the 一 of 统一 keeps its tone. A group of
  // one is still examined against the syllable after it.
  const size_t end = first + std::max<size_t>(length - 1, 1);
  for (size_t at = first; at < end && at + 1 < area.syllable_count; ++at) {
    if (cn_is_wholly_fixed(area, at)) continue;
    const uint16_t character = cn_character(area, at);
    if (character == u'一'_gbk) {
      area.syllables[at].tone = tone_of_yi(area, at, at == first);
    } else if (character == u'不'_gbk && has_tone(area, at + 1, tone_fourth)) {
      area.syllables[at].tone = tone_second;
    }
  }
}

}  // namespace

void cnlex_tone_rules(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area) {
  // An empty area has to leave here, or the subtraction below would wrap round to a huge index.
  if (!lexicon.is_mandarin() || area.syllable_count == 0) return;
  const size_t last = area.syllable_count - 1;
  uint8_t& last_tone = area.syllables[last].tone;
  if (last == 0) {
    if (cn_is_chinese(area, last) && last_tone > tone_neutral) last_tone -= second_tone_series;
  } else if (gbk_is_among(closing_particles, cn_character(area, last)) &&
             !cn_is_wholly_fixed(area, last)) {
    last_tone = tone_neutral;
  }

  cnlex_tone_sandhi(ctx, lexicon, area);
  for (size_t at = 0; at < area.syllable_count; at += cn_group_length(area, at)) {
    change_bu_and_yi(area, at, cn_group_length(area, at));
  }
}

}  // namespace tts
