// Every rule of a word whose conditions hold votes for a reading of each character and for a tag,
// and the highest scores win. The layout is drawn in docs/formats/speech_pack_chinese.md.
#include "tts/chinese/words/polyphones.h"

#include <algorithm>
#include <optional>

#include "tts/chinese/lexicon/pack_cursor.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/chinese/words/readings.h"
#include "tts/chinese/words/word_pass.h"
#include "tts/core/runtime/resource_ids.h"

namespace tts {
namespace {

// Opens a stream of reading rules and applies them to the words of one segment. rule_pass walks
// the words in order, looks up those of one or two characters by binary search and hands the entry
// found to apply_rules, which tests conditions against the words around and adds up scores. The
// best scores then settle readings and a tag. Results go straight into the word area, so
// conditions of later words see the tags just chosen for earlier ones. poly_open_rules has to come
// first: while the stream is null, no rules are applied.
constexpr size_t longest_key = 2;
constexpr size_t most_candidates = 6;
constexpr size_t most_tags = 20;
constexpr int32_t own_tag_bonus = 100;

// Lies above the highest opcode, 7, so the byte after a first condition is either this mark or the
// opcode of a second.
constexpr uint8_t end_of_conditions = 9;
constexpr int from_reference_word = 50;

// The words of the segment.
class word_list {
 public:
  word_list(const cn_word_area& area, size_t first) : area_(area) {
    size_t at = first;
    for (; at < first + area.segment().count; at += cn_word_length(area, at)) {
      starts_[count_++] = static_cast<uint8_t>(at);
    }
    // The end of the last word, stored as one more start, so that length() and text() need no
    // special case for it.
    starts_[count_] = static_cast<uint8_t>(at);
  }

  int count() const { return count_; }
  size_t start(int word) const { return starts_[word]; }
  size_t length(int word) const { return starts_[word + 1] - starts_[word]; }
  std::string_view text(int word) const { return cn_text_of(area_, start(word), start(word + 1)); }
  // Read from the area at each call, not kept, so it follows the changes that choose_tag makes
  // during the pass.
  char tag(int word) const { return cnlex_pos_letter(area_.syllables[start(word)].pos); }

 private:
  const cn_word_area& area_;
  int count_ = 0;
  uint8_t starts_[cn_position_capacity];
};

// Each test reads a condition's operands, up to `end`, until one fits the word.
using word_test = bool (*)(pack_cursor operands, uint32_t end, const word_list& words, int word);

bool poly_tag_in_set(pack_cursor operands, uint32_t end, const word_list& words, int word) {
  while (operands.is_before(end)) {
    if (static_cast<char>(operands.u8()) == words.tag(word)) return true;
  }
  return false;
}

bool poly_text_in_list(pack_cursor operands, uint32_t end, const word_list& words, int word) {
  const std::string_view text = words.text(word);
  while (operands.is_before(end)) {
    const size_t length = operands.u8();
    // Compares through a copy, so the skip below passes the whole item however few of its bytes
    // were looked at.
    pack_cursor item = operands;
    const auto is_next = [&item](char byte) { return static_cast<char>(item.u8()) == byte; };
    if (length == text.size() && std::ranges::all_of(text, is_next)) return true;
    operands.skip(length);
  }
  return false;
}

bool poly_text_has_char(pack_cursor operands, uint32_t end, const word_list& words, int word) {
  while (operands.is_before(end)) {
    // A braced list is evaluated from left to right, which keeps the two bytes in order.
    const char character[] = {static_cast<char>(operands.u8()), static_cast<char>(operands.u8())};
    if (words.text(word).find(character, 0, 2) != std::string_view::npos) return true;
  }
  return false;
}

struct condition_kind {
  word_test test;  // null when any word will do, and the condition has no operands
  // False turns the test round: the condition then holds when no word in the window fits.
  bool wants_word;
};

// By opcode.
constexpr condition_kind poly_cond_table[] = {
    {nullptr, false},           {nullptr, true},
    {poly_tag_in_set, true},    {poly_tag_in_set, false},
    {poly_text_in_list, true},  {poly_text_in_list, false},
    {poly_text_has_char, true}, {poly_text_has_char, false}};

// Whether the condition at the cursor holds. The word that makes it hold becomes the reference.
bool poly_next_condition(pack_cursor& rule, const word_list& words, int current, int& reference) {
  const uint8_t opcode = rule.u8();
  const auto position = static_cast<int8_t>(rule.u8());
  const auto span = static_cast<int8_t>(rule.u8());
  if (opcode >= std::size(poly_cond_table)) return false;
  const condition_kind& kind = poly_cond_table[opcode];

  // Positions below 50 count from the current word and may be negative; from 50 up they count
  // forwards from the reference. With the reference at word 3, position 51 means word 4.
  const int from = position < from_reference_word ? current + position
                                                  : reference + position - from_reference_word;
  const int first = std::max(from, 0);
  // The window ends at from + span, not first + span, so what lies before the segment is cut off
  // rather than shifted. For word 0, position -2 and span 1 give first 0 and last -1: an empty
  // window, which satisfies only conditions that want no word.
  const int last = std::min(from + span, words.count() - 1);
  if (kind.test == nullptr) return (first <= last) == kind.wants_word;

  const uint16_t size = rule.u16();
  // The tests take this cursor by value, so the operands are read afresh for each word. After the
  // skip, rule.offset() is their end.
  const pack_cursor operands = rule;
  rule.skip(size);
  for (int word = first; word <= last; ++word) {
    if (kind.test(operands, rule.offset(), words, word)) {
      reference = word;
      return kind.wants_word;
    }
  }
  return !kind.wants_word;
}

// A rule has one condition and an end mark, or two conditions.
bool conditions_hold(pack_cursor& rule, const word_list& words, int current) {
  int reference = current;
  if (!poly_next_condition(rule, words, current, reference)) return false;
  // Peeks through a copy, since the byte may be the opcode that poly_next_condition has yet to
  // read. No end mark follows a second condition.
  if (pack_cursor(rule).u8() != end_of_conditions) {
    return poly_next_condition(rule, words, current, reference);
  }
  rule.skip(1);
  return true;
}

struct scores {
  int64_t readings[longest_key][most_candidates] = {};
  int64_t tags[most_tags] = {};
  bool any_rule_held = false;
};

template <size_t N>
void vote(int64_t (&totals)[N], size_t index, int weight) {
  // An index outside the table votes for nothing, so a rule can leave a character or the tag
  // alone. Targets of 0xF1 vote for reading 1 of the first character and for none of the second.
  if (index < N) totals[index] += weight;
}

scores apply_rules(pack_cursor rules, uint32_t end, const word_list& words, int word) {
  scores totals;
  while (rules.is_before(end)) {
    const uint16_t size = rules.u16();
    pack_cursor rule = rules;
    // Moves to the next rule before this one is tested, because a failed condition leaves its own
    // cursor partway through.
    rules.skip(size);
    if (!conditions_hold(rule, words, word)) continue;

    // The weight is signed, so a rule can also vote against a reading or tag.
    const auto weight = static_cast<int16_t>(rule.u16());
    vote(totals.tags, rule.u8(), weight);
    const uint8_t targets = rule.u8();
    vote(totals.readings[0], targets & 0xF, weight);
    vote(totals.readings[1], targets >> 4, weight);
    totals.any_rule_held = true;
  }
  return totals;
}

class rule_pass {
 public:
  rule_pass(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area, size_t first)
      : ctx_(ctx),
        lexicon_(lexicon),
        rules_(lexicon.polyphones),
        area_(area),
        words_(area, first) {}

  void run() {
    for (int word = 0; word < words_.count() && ctx_.ok(); ++word) {
      const size_t length = words_.length(word);
      if (length > longest_key || !cn_is_chinese(area_, words_.start(word))) continue;
      const poly_key_section& section = rules_.sections[length - 1];
      const std::string_view text(cn_text_at(area_, words_.start(word)), 2 * length);
      if (const auto index = find_key(section, text)) {
        pack_cursor offsets = cursor_at(section.entries + 4 * *index);
        // Entry offsets take four bytes each, and the one that follows marks the end of this
        // entry, so the last key needs one after it too. The first is read in its own statement
        // because the order in which arguments are evaluated is not specified.
        const uint32_t entry = offsets.u32();
        read_word(word, cursor_at(entry), offsets.u32());
      }
    }
  }

 private:
  pack_cursor cursor_at(uint32_t offset) const { return {ctx_, *rules_.stream, offset}; }

  std::optional<uint32_t> find_key(const poly_key_section& section, std::string_view text) const {
    for (uint32_t low = 0, high = section.count; low < high && ctx_.ok();) {
      const uint32_t middle = (low + high) / 2;
      pack_cursor key = cursor_at(section.keys + middle * static_cast<uint32_t>(text.size()));
      int order = 0;
      for (size_t i = 0; i < text.size() && order == 0; ++i) {
        // Bytes compare as signed, and the keys must be sorted that way: 0xB0 counts as -80 and
        // comes before 0x40, which is 64.
        order = static_cast<int8_t>(text[i]) - static_cast<int8_t>(key.u8());
      }
      if (order == 0) return middle;
      if (order < 0) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return std::nullopt;
  }

  void read_word(int word, pack_cursor entry, uint32_t end) {
    const uint16_t bonus = entry.u16();
    const uint8_t packed_counts = entry.u8();
    // The low four bits count the first character's readings, the high four the second's. With
    // 0x32 there are 2 and 3, and the rules begin 10 bytes after the codes do.
    const size_t counts[longest_key] = {packed_counts & 0xFU, size_t{packed_counts} >> 4};
    scores totals =
        apply_rules(pack_cursor(entry).skip(2 * (counts[0] + counts[1])), end, words_, word);
    // A word of two characters keeps its readings and tag unless a rule held. A single character
    // goes on even then, with the bonus alone to decide.
    if (!ctx_.ok() || (words_.length(word) > 1 && !totals.any_rule_held)) return;

    for (size_t i = 0; i < words_.length(word); ++i) {
      choose_reading(words_.start(word) + i, entry, counts[i], totals.readings[i], bonus);
      // Skips the full count, even where choose_reading looks at only the first six codes.
      entry.skip(2 * counts[i]);
    }
    choose_tag(word, totals.tags);
  }

  void choose_reading(size_t at, pack_cursor codes, size_t count,
                      int64_t (&totals)[most_candidates], uint16_t bonus) {
    count = std::min(count, most_candidates);
    cn_reading candidates[most_candidates];
    for (size_t i = 0; i < count; ++i) {
      candidates[i] = py_decode_as(lexicon_.characters.kind, codes.u16());
    }
    const cn_reading* own = std::find(candidates, candidates + count, cn_reading_at(area_, at));
    // The present reading starts ahead by the bonus, if it is among the candidates. On equal
    // totals max_element takes the earlier candidate.
    if (own != candidates + count) totals[own - candidates] += bonus;

    // A lone candidate that differs from the present reading has to earn the bonus in votes: with
    // a bonus of 50, a total of 30 changes nothing.
    if (!ctx_.ok() || count == 0 || (count == 1 && totals[0] < bonus)) return;
    // In Mandarin, cn_offer_reading may still fill in an open tone of a fixed reading. Otherwise a
    // fixed reading is not touched at all.
    if (lexicon_.is_mandarin() || !cn_has_flag(area_, at, cn_flag_reading_fixed)) {
      cn_offer_reading(area_, at, candidates[std::max_element(totals, totals + count) - totals]);
    }
  }

  void choose_tag(int word, int64_t (&totals)[most_tags]) {
    const size_t count = std::min<size_t>(rules_.tag_count, most_tags);
    char letters[most_tags];
    pack_cursor cursor = cursor_at(rules_.tag_letters);
    for (size_t i = 0; i < count; ++i) {
      letters[i] = static_cast<char>(cursor.u8());
      // Another tag needs more than 100 points to win, or exactly 100 if its letter comes earlier
      // in the list.
      if (letters[i] == words_.tag(word)) totals[i] += own_tag_bonus;
    }
    if (count == 0 || !ctx_.ok()) return;
    area_.syllables[words_.start(word)].pos =
        cnlex_pos_number(letters[std::max_element(totals, totals + count) - totals]);
  }

  tts_context& ctx_;
  const cn_lexicon& lexicon_;
  const poly_rules& rules_;
  cn_word_area& area_;
  word_list words_;
};

// Runs after the rules, since the tag it passes on may be one that they chose. Words of more than
// two characters count too, but only the first character's reading can change.
void read_place_names(cn_word_area& area, size_t first) {
  for (size_t at = first; at < first + area.segment().count; at += cn_word_length(area, at)) {
    if (cn_word_length(area, at) < 2) continue;
    cn_take_built_in(area, at,
                     poly_place_name(cn_character(area, at), cn_character(area, at + 1),
                                     area.syllables[at].pos));
  }
}

}  // namespace

void poly_open_rules(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs) {
  poly_rules& rules = lexicon.polyphones;
  rules.stream = pack_find(
      ctx, &packs, lexicon.is_mandarin() ? &mandarin_polyphones_id : &cantonese_polyphones_id);
  if (rules.stream == nullptr) return;
  pack_cursor head(ctx, *rules.stream, 0);
  // The braces fix the order of the three reads. The first section serves keys of one character,
  // the next those of two.
  for (poly_key_section& section : rules.sections) section = {head.u16(), head.u32(), head.u32()};
  rules.tag_count = head.u8();
  rules.tag_letters = head.u32();
}

void poly_close_rules(tts_context& ctx, cn_lexicon& lexicon) {
  pack_close_stream(ctx, lexicon.polyphones.stream);
  lexicon.polyphones.stream = nullptr;
}

void poly_choose_reading(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area,
                         size_t first) {
  // A lexicon that reads names takes fixed readings instead, whether or not a rule stream is open.
  if (lexicon.reads_names()) {
    cnlex_fixed_readings(area, first, first + area.segment().count);
  } else if (lexicon.polyphones.stream != nullptr) {
    rule_pass(ctx, lexicon, area, first).run();
    if (ctx.ok() && lexicon.is_mandarin()) read_place_names(area, first);
  }
}

}  // namespace tts
