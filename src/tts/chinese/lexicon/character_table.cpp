// The table is a run of 16-bit units, drawn in docs/formats/speech_pack_chinese.md. Word lists are
// searched where they lie: a head is the only unit of an entry whose top bit is clear, so a search
// may land anywhere and step back to it.
#include "tts/chinese/lexicon/character_table.h"

#include <algorithm>
#include <optional>

#include "little_endian.h"
#include "tts/chinese/lexicon/pack_cursor.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/core/runtime/resource_ids.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

using namespace char_table;

class unit_reader {
 public:
  unit_reader(tts_context& ctx, const cn_char_table& table, uint32_t position)
      : ctx_(ctx), stream_(*table.stream), position_(position) {}

  uint16_t at(uint32_t position) const { return pack_cursor(ctx_, stream_, 2 * position).u16(); }

  uint16_t next() { return at(position_++); }
  void skip(size_t count) { position_ += static_cast<uint32_t>(count); }
  uint32_t position() const { return position_; }

  // The units from `first` on in place, when one cached page holds all `count` of them.
  const uint8_t* in_place(uint32_t first, uint32_t count) const {
    if (!ctx_.ok() || count == 0) return nullptr;
    return pack_cached_bytes(*stream_.file, stream_.base + 2 * first, 2 * uint64_t{count});
  }

 private:
  tts_context& ctx_;
  pack_stream& stream_;
  uint32_t position_;
};

constexpr uint32_t reference_to(size_t length, uint32_t position) {
  return static_cast<uint32_t>(length) << reference_length_shift |
         (position & reference_position_mask);
}

constexpr size_t length_in(uint32_t reference) { return reference >> reference_length_shift; }

constexpr bool names_entry(uint32_t reference) {
  return length_in(reference) >= 1 && length_in(reference) <= longest_word;
}

constexpr uint8_t low_byte(uint16_t unit) { return unit & 0xFF; }
constexpr uint8_t low_weight(uint16_t unit) { return static_cast<uint8_t>((unit & 0x7F) * 2); }
constexpr uint8_t high_weight(uint16_t unit) { return unit >> 7 & 0xFF; }
constexpr size_t tag_index_in(uint16_t head) { return head >> 8 & 0xF; }

// The `most` bytes from `offset` on in place, when one cached page holds them all and the file
// has them, so that reading them gives what a read of each would.
const uint8_t* letters_in_place(const tts_context& ctx, const cn_char_table& table, uint32_t offset,
                                size_t most) {
  const pack_stream& stream = *table.stream;
  const uint64_t first = uint64_t{stream.base} + offset;
  if (!ctx.ok() || first + most > stream.file->size) return nullptr;
  return pack_cached_bytes(*stream.file, static_cast<uint32_t>(first), most);
}

// Reads the zero-terminated letters of the list whose offset from `lists` stands at `pointer`.
cn_weighted_list read_letters(tts_context& ctx, const cn_char_table& table, uint32_t lists,
                              size_t pointer, size_t least, size_t most) {
  cn_weighted_list list;
  pack_cursor cursor(ctx, *table.stream, lists);
  cursor.seek(lists + cursor.skip(pointer).u16());
  if (const uint8_t* letters = letters_in_place(ctx, table, cursor.offset(), most)) {
    while (list.count < most && (letters[list.count] != 0 || list.count < least)) {
      list.items[list.count] = letters[list.count];
      ++list.count;
    }
    return list;
  }
  while (list.count < most) {
    const uint8_t letter = cursor.u8();
    if (letter == 0 && list.count >= least) break;
    list.items[list.count++] = letter;
  }
  return list;
}

// A list is kept only when it was read whole.
template <typename Read>
cn_weighted_list named_list(const tts_context& ctx, cn_named_lists::letters& kept, Read read) {
  cn_weighted_list list;
  if (kept.count != cn_named_lists::unread) {
    list.count = kept.count;
    std::copy_n(kept.items, kept.count, list.items);
    return list;
  }
  list = read();
  if (ctx.ok()) {
    kept.count = list.count;
    std::copy_n(list.items, list.count, kept.items);
  }
  return list;
}

cn_weighted_list cnlex_read_tag_list(tts_context& ctx, const cn_char_table& table, size_t index) {
  return named_list(ctx, table.named.tags[index], [&] {
    cn_weighted_list tags = read_letters(ctx, table, table.tag_lists, 2 + 2 * index, 0, most_tags);
    for (size_t i = 0; i < tags.count; ++i) {
      tags.items[i] = cnlex_map_tag_letter(static_cast<char>(tags.items[i]));
    }
    return tags;
  });
}

cn_weighted_list cnlex_read_class_list(tts_context& ctx, const cn_char_table& table, size_t index) {
  if (index == 0) return {};
  return named_list(ctx, table.named.classes[index], [&] {
    return read_letters(ctx, table, table.class_lists, 2 * index, 1, most_classes);
  });
}

// Passes the escape unit and the tag weights behind it, if the head announces them.
void skip_tag_escape(tts_context& ctx, const cn_char_table& table, unit_reader& units,
                     uint16_t head) {
  if (tag_index_in(head) != tag_escape) return;
  const size_t count = cnlex_read_tag_list(ctx, table, tag_escape + low_byte(units.next())).count;
  units.skip(count > 2 ? (count - 1) / 2 : 0);
}

// Fills in the weights from number `first` on, two from each unit.
void read_weights(unit_reader& units, cn_weighted_list& list, size_t first, bool halved = false) {
  for (size_t i = first; i < list.count; i += 2) {
    const uint16_t unit = units.next();
    list.weights[i] = halved ? low_weight(unit) / 2 : low_weight(unit);
    if (i + 1 < list.count) {
      list.weights[i + 1] = halved ? high_weight(unit) / 2 : high_weight(unit);
    }
  }
}

struct word_list {
  uint32_t first = 0;
  uint32_t size = 0;
};

// A word list that a cached page holds, read as memory. An entry that runs past the list, which
// only damaged data has, is read on from the table.
struct units_in_place {
  const unit_reader& table;
  const uint8_t* bytes;
  word_list list;

  uint16_t at(uint32_t position) const {
    if (position - list.first >= list.size) return table.at(position);
    return little_endian::load<uint16_t>(bytes + 2 * (position - list.first));
  }
};

// Compares the characters after the first of a word with those of the entry at `head`.
template <typename Units>
int compare_with_entry(const Units& units, uint32_t head, std::string_view word) {
  for (size_t at = 2; at < word.size(); at += 2) {
    const uint16_t unit = units.at(head + static_cast<uint32_t>(at / 2));
    const int difference = gbk_code({&word[at], 2}) - (low_byte(unit) << 8 | unit >> 8);
    if (difference != 0) return difference;
  }
  return 0;
}

template <typename Units>
std::optional<uint32_t> find_in_list(const Units& units, word_list list, std::string_view word) {
  const auto length = static_cast<uint32_t>(word.size() / 2);
  uint32_t low = list.first;
  uint32_t high = list.first + list.size;
  while (low < high) {
    uint32_t head = low + (high - low) / 2;
    while (head > low && (units.at(head) & extra_unit) != 0) --head;
    const int order = compare_with_entry(units, head, word);
    if (order == 0) return head;
    if (order < 0) {
      high = head;
    } else {
      low = head + length;
      while (low < high && (units.at(low) & extra_unit) != 0) ++low;
    }
  }
  return std::nullopt;
}

// Nearly every list lies in one page, and is then searched without a read for each unit.
std::optional<uint32_t> str_find_wide_key(const unit_reader& units, word_list list,
                                          std::string_view word) {
  if (const uint8_t* bytes = units.in_place(list.first, list.size)) {
    return find_in_list(units_in_place{units, bytes, list}, list, word);
  }
  return find_in_list(units, list, word);
}

int8_t structure_code(size_t length, uint16_t head) {
  const unsigned type = head >> 6 & 3;
  const unsigned cuts = length == 4 && type == 3 ? 4 : type;
  return static_cast<int8_t>(cuts << 4 | length);
}

cn_word_match read_word(tts_context& ctx, const cn_char_table& table, uint32_t position,
                        size_t length) {
  unit_reader units(ctx, table, position);
  const uint16_t head = units.next();
  const bool pair = length == 2;
  cn_word_match word{.code = pair ? int8_t{2} : structure_code(length, head),
                     .cost = pair ? low_byte(head) : static_cast<uint8_t>((head & 0x3F) * 4),
                     .reference = reference_to(length, position)};
  if ((head & word_has_readings) != 0) {
    units.skip(length - 1);
    skip_tag_escape(ctx, table, units, head);
    word.reading_indexes = units.next() >> (pair ? 8 : 0) & ((1U << (3 * length)) - 1);
  }
  return word;
}

void read_list_sizes(unit_reader& units, uint16_t counts, word_list (&lists)[longest_word - 1]) {
  const uint32_t count = counts >> 8 & 0x3F;
  switch (static_cast<count_format>(counts >> 14)) {
    case count_format::pairs_only:
      lists[0].size = count;
      break;
    case count_format::bytes: {
      const uint16_t sizes = units.next();
      lists[0].size = low_byte(sizes);
      lists[1].size = count;
      lists[2].size = sizes >> 8;
      break;
    }
    case count_format::wide: {
      const uint32_t low = units.next();
      const uint32_t high = units.next();
      lists[0].size = low & 0xFFF;
      lists[1].size = (high >> 12) << 8 | (low >> 12) << 4 | count;
      lists[2].size = high & 0xFFF;
      break;
    }
    case count_format::no_words:
      break;
  }
}

// Looks for the words of `shortest` characters or more with which the text begins.
cn_char_match read_entry(tts_context& ctx, const cn_char_table& table, uint32_t position,
                         std::string_view text, size_t shortest) {
  cn_char_match match;
  unit_reader units(ctx, table, position);
  const uint16_t head = units.next();
  match.words[0] = {.code = 1,
                    .cost = low_byte(head),
                    .reading_indexes = static_cast<uint16_t>(head >> 15),
                    .reference = reference_to(1, position)};
  skip_tag_escape(ctx, table, units, head);
  const uint16_t counts = units.next();
  units.skip((cnlex_read_class_list(ctx, table, low_byte(counts)).count + 1) / 2);
  word_list lists[longest_word - 1];
  read_list_sizes(units, counts, lists);
  match.readings = {2 * units.position(), static_cast<uint8_t>(head >> 12 & 7)};
  units.skip(match.readings.count);

  for (size_t length = 2; length <= std::min(text.size() / 2, longest_word); ++length) {
    word_list& list = lists[length - 2];
    list.first = units.position();
    units.skip(list.size);
    if (length < shortest) continue;
    const auto found = str_find_wide_key(units, list, {text.data(), 2 * length});
    if (found && ctx.ok()) match.words[length - 1] = read_word(ctx, table, *found, length);
  }
  return match;
}

cn_char_match look_up(tts_context& ctx, const cn_char_table& table, std::string_view text,
                      size_t shortest) {
  if (table.stream == nullptr || text.size() < 2 || !has_slot(text.data())) return {};
  const auto slot_offset = static_cast<uint32_t>(index_offset + 4 * slot_of(text.data()));
  const uint32_t slot = pack_cursor(ctx, *table.stream, slot_offset).u32();
  if (slot == 0) return {};
  if ((slot & inline_slot) == 0) return read_entry(ctx, table, slot / 2, text, shortest);
  // The low half of the slot serves as a list of one reading.
  return {.words = {{.code = 1, .cost = inline_slot_cost}}, .readings = {slot_offset, 1}};
}

bool is_cantonese_voice(tts_context& ctx, const pack_table& packs, const res_id* voice) {
  pack_table* voice_packs = pack_open_nested(ctx, &packs, voice);
  const bool cantonese = pack_holds(ctx, voice_packs, &cantonese_marker_id);
  pack_table_close(ctx, voice_packs);
  return cantonese;
}

}  // namespace

void cnlex_open_char_table(tts_context& ctx, cn_char_table& table, const pack_table& packs,
                           const res_id* voice) {
  const bool cantonese = is_cantonese_voice(ctx, packs, voice);
  table.named = {};
  table.kind = cantonese ? cn_table_kind::cantonese : cn_table_kind::mandarin;
  if (!ctx.ok()) return;
  table.stream = pack_find(ctx, &packs, cantonese ? &cantonese_table_id : &mandarin_table_id);
  if (table.stream == nullptr) return;
  table.tag_lists = pack_read_u32(ctx, *table.stream);
  table.class_lists = pack_read_u32(ctx, *table.stream);
}

void cnlex_close_char_table(tts_context& ctx, cn_char_table& table) {
  pack_close_stream(ctx, table.stream);
  table.stream = nullptr;
  table.named = {};
}

cn_char_match cnlex_char_entry(tts_context& ctx, const cn_char_table& table,
                               std::string_view text) {
  return look_up(ctx, table, text, 2);
}

cn_char_match cnlex_char_entry_alt(tts_context& ctx, const cn_char_table& table,
                                   std::string_view text) {
  return look_up(ctx, table, text, text.size() / 2);
}

cn_reading cnlex_syllable_parts(tts_context& ctx, const cn_char_table& table, cn_reading_list list,
                                unsigned index) {
  if (list.count == 0) return {};
  unit_reader units(ctx, table, list.offset / 2 + (index < list.count ? index : 0));
  return py_decode_as(table.kind, units.next());
}

cn_weighted_list cnlex_entry_tags(tts_context& ctx, const cn_char_table& table,
                                  uint32_t reference) {
  if (table.stream == nullptr || !names_entry(reference)) return {.count = 1, .items = {pos_noun}};
  unit_reader units(ctx, table, reference & reference_position_mask);
  const uint16_t head = units.next();
  units.skip(length_in(reference) - 1);
  const bool escaped = tag_index_in(head) == tag_escape;
  const uint16_t escape = escaped ? units.next() : 0;
  cn_weighted_list tags = cnlex_read_tag_list(ctx, table, tag_index_in(head) + low_byte(escape));

  const auto unescaped_weight = static_cast<uint8_t>(head >> 8);
  if (table.kind == cn_table_kind::cantonese) {
    tags.weights[0] = cantonese_first_weight;
    tags.weights[1] = escaped ? high_weight(escape) / 2 : unescaped_weight;
    read_weights(units, tags, 2, true);
  } else if (tags.count == 1) {
    tags.weights[0] = escaped ? 0 : 1;
  } else {
    // Of an even number of tags the first has no weight, so that the rest fill whole units.
    const size_t first = tags.count % 2 == 0 ? 1 : 0;
    tags.weights[first] = escaped ? high_weight(escape) : unescaped_weight;
    read_weights(units, tags, first + 1);
  }
  return tags;
}

cn_weighted_list cnlex_entry_classes(tts_context& ctx, const cn_char_table& table,
                                     uint32_t reference) {
  if (table.stream == nullptr || !names_entry(reference)) return {};
  const size_t length = length_in(reference);
  unit_reader units(ctx, table, reference & reference_position_mask);
  const uint16_t head = units.next();
  if (length > 1 && (head & word_has_classes) == 0) return {};
  units.skip(length - 1);
  skip_tag_escape(ctx, table, units, head);

  // The index shares its unit with a character's counts, with a pair's reading indexes, and in a
  // longer word with the first weight.
  const bool long_word = length > 2;
  if (long_word && (head & word_has_readings) != 0) units.skip(1);
  const uint16_t index_unit = units.next();
  cn_weighted_list classes = cnlex_read_class_list(ctx, table, low_byte(index_unit));
  if (long_word) classes.weights[0] = high_weight(index_unit);
  read_weights(units, classes, long_word ? 1 : 0);
  return classes;
}

bool cnlex_char_flag(tts_context& ctx, const cn_char_table& table, uint32_t reference) {
  if (table.stream == nullptr || !names_entry(reference) || length_in(reference) == 1) return false;
  return (unit_reader(ctx, table, reference & reference_position_mask).next() & word_flag) != 0;
}

}  // namespace tts
