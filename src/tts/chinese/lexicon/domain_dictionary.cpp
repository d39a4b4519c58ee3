// Words are grouped by part of speech. Each group has a sorted array of first characters, and
// behind each of those a trie whose nodes name a child and a sibling. The layout is drawn in
// docs/formats/speech_pack_chinese.md.
#include "tts/chinese/lexicon/domain_dictionary.h"

#include <iterator>
#include <optional>

#include "little_endian.h"
#include "tts/chinese/lexicon/pack_cursor.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/core/runtime/resource_ids.h"

namespace tts {
namespace {

constexpr std::string_view long_head_tag = "PROFESSDICTRES";
constexpr uint32_t long_head_size = 1024;
constexpr uint32_t weight_flag_offset = 38;

constexpr uint32_t no_node = 0xFFFFFFFF;

// No sound trie takes this many steps for one text; only one whose nodes form a ring does.
constexpr size_t most_steps = 0x20000;

// A bitmap has seven bits to a byte: first whether a word ends, then one for each character.
constexpr size_t bitmap_bits = 7;
constexpr uint8_t bitmap_continues = 0x80;
constexpr uint8_t word_ends = 0x01;
constexpr uint32_t reading_entry_size = 4;

const res_id* dictionary_id(uint8_t mode) {
  constexpr size_t mode_count = std::size(mode_domain_dictionary_ids);
  if (mode < mode_count) return &mode_domain_dictionary_ids[mode];
  return mode == mode_count ? &fixed_domain_dictionary_id : nullptr;
}

void pdict_read_head(tts_context& ctx, pdict& dictionary) {
  pack_cursor head(ctx, *dictionary.stream, 0);
  char tag[long_head_tag.size()];
  for (char& letter : tag) letter = static_cast<char>(head.u8());
  const bool long_head = std::string_view(tag, sizeof tag) == long_head_tag;
  dictionary.has_weights = long_head && head.seek(weight_flag_offset).u8() != 0;

  const uint32_t base = long_head ? long_head_size : 0;
  head.seek(base);
  for (uint32_t* table : {&dictionary.texts, &dictionary.groups, &dictionary.keys,
                          &dictionary.first_nodes, &dictionary.nodes}) {
    *table = base + head.u32();
  }
  dictionary.match = {};
}

uint16_t unit_of(std::string_view text) { return little_endian::load<uint16_t>(text.data()); }

// The node of the words that begin with a character, in the group with these key indexes.
uint32_t pdict_find_first(tts_context& ctx, const pdict& dictionary, uint32_t low, uint32_t high,
                          uint16_t character) {
  pack_cursor cursor(ctx, *dictionary.stream, 0);
  while (low < high && ctx.ok()) {
    const uint32_t middle = low + (high - low) / 2;
    const uint16_t key = cursor.seek(dictionary.keys + 2 * middle).u16();
    if (key == character) return cursor.seek(dictionary.first_nodes + 4 * middle).u32();
    if (character < key) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return no_node;
}

// Follows the text down from a first character's node, and records each word end on the way.
// Answers false when the search is over: the text is used up, or leaves a word behind for good.
bool walk_trie(tts_context& ctx, pdict& dictionary, uint32_t node, std::string_view text,
               uint8_t pos) {
  size_t consumed = 2;
  for (size_t step = 0; node != no_node && ctx.ok(); ++step) {
    if (step == most_steps) ctx.fail();
    pack_cursor cursor(ctx, *dictionary.stream, dictionary.nodes + node);
    const size_t label_size = 2 * size_t{cursor.u8()};
    const uint32_t links = cursor.offset() + static_cast<uint32_t>(label_size);

    const std::string_view rest(text.data() + consumed, text.size() - consumed);
    size_t agreed = 0;
    while (agreed < label_size && agreed + 2 <= rest.size() &&
           cursor.u16() == unit_of({rest.data() + agreed, 2})) {
      agreed += 2;
    }
    if (agreed < label_size) {
      if (agreed > 0 || rest.size() < 2) return dictionary.match.length == 0;
      node = cursor.seek(links + 4).u32();
      continue;
    }

    consumed += label_size;
    node = cursor.seek(links).u32();
    cursor.skip(4);
    const uint8_t weight = dictionary.has_weights ? cursor.u8() : 0;
    const uint32_t bitmap = cursor.offset();
    if ((cursor.u8() & word_ends) != 0) {
      dictionary.match = {static_cast<uint8_t>(consumed / 2), pos, weight, bitmap};
      if (consumed == text.size()) return false;
    }
  }
  return true;
}

struct bitmap_summary {
  uint32_t entries = 0;  // where the reading entries begin
  uint32_t reading_count = 0;
  std::optional<uint32_t> wanted_entry;
};

// Counts the readings of the match, and finds the number of that of one character.
bitmap_summary read_bitmap(tts_context& ctx, const pdict& dictionary, size_t character = 0) {
  bitmap_summary summary;
  pack_cursor cursor(ctx, *dictionary.stream, dictionary.match.bitmap);
  uint8_t byte = bitmap_continues;
  for (size_t first = 0; (byte & bitmap_continues) != 0; first += bitmap_bits) {
    byte = cursor.u8();
    for (size_t bit = first == 0 ? 1 : 0; bit < bitmap_bits; ++bit) {
      if ((byte >> bit & 1) == 0) continue;
      if (first + bit == character + 1) summary.wanted_entry = summary.reading_count;
      ++summary.reading_count;
    }
  }
  summary.entries = cursor.offset();
  return summary;
}

// Copies the text of a code and answers its length, of which only what fits is written.
size_t read_text(tts_context& ctx, const pdict& dictionary, uint16_t code, std::span<char> buffer) {
  pack_cursor cursor(ctx, *dictionary.stream, dictionary.texts);
  const uint16_t count = cursor.u16();
  for (size_t i = 0; code < count && i < count && ctx.ok(); ++i) {
    const bool wanted = cursor.u16() == code;
    size_t length = 0;
    for (uint8_t letter = cursor.u8(); letter != 0; letter = cursor.u8(), ++length) {
      if (wanted && length < buffer.size()) buffer[length] = static_cast<char>(letter);
    }
    if (wanted) return length;
  }
  return 0;
}

}  // namespace

void pdict_open(tts_context& ctx, pdict& dictionary, const pack_table& packs, uint8_t mode) {
  const res_id* id = dictionary.fixed ? &fixed_domain_dictionary_id : dictionary_id(mode);
  dictionary.stream = pack_find(ctx, &packs, id);
  if (dictionary.stream != nullptr) pdict_read_head(ctx, dictionary);
}

void pdict_close(tts_context& ctx, pdict& dictionary) {
  pack_close_stream(ctx, dictionary.stream);
  dictionary.stream = nullptr;
}

void pdict_select(tts_context& ctx, pdict& dictionary, const pack_table& packs, uint8_t mode) {
  if (dictionary.stream != nullptr &&
      pack_locate(ctx, &packs, dictionary_id(mode), *dictionary.stream)) {
    pdict_read_head(ctx, dictionary);
  }
}

bool pdict_longest_match(tts_context& ctx, pdict& dictionary, std::string_view text) {
  dictionary.match = {};
  if (dictionary.stream == nullptr || text.size() < 2) return false;

  pack_cursor groups(ctx, *dictionary.stream, dictionary.groups);
  uint32_t first_key = 0;
  for (uint32_t left = groups.u32(); left > 0 && ctx.ok(); --left) {
    const uint8_t pos = cnlex_map_tag_letter(static_cast<char>(groups.u16()));
    const uint32_t end_key = first_key + groups.u32();
    const uint32_t node = pdict_find_first(ctx, dictionary, first_key, end_key, unit_of(text));
    if (!walk_trie(ctx, dictionary, node, text, pos)) break;
    first_key = end_key;
  }
  if (!ctx.ok()) dictionary.match = {};
  return dictionary.match.length != 0;
}

uint8_t pdict_segment_count(tts_context& ctx, const pdict& dictionary) {
  if (dictionary.match.length == 0) return pdict_no_value;
  uint8_t count = 0;
  for (size_t covered = 0; covered < dictionary.match.length; ++count) {
    covered += pdict_segment_length(ctx, dictionary, count);
  }
  return ctx.ok() ? count : 0;
}

uint8_t pdict_segment_length(tts_context& ctx, const pdict& dictionary, size_t part) {
  if (dictionary.match.length == 0) return pdict_no_value;
  const bitmap_summary bitmap = read_bitmap(ctx, dictionary);
  pack_cursor cursor(ctx, *dictionary.stream,
                     bitmap.entries + reading_entry_size * bitmap.reading_count);
  return (cursor.skip(part / 4).u8() >> (2 * (part % 4)) & 3) + 1;
}

int pdict_char_reading(tts_context& ctx, const pdict& dictionary, size_t character,
                       std::span<char> buffer) {
  if (dictionary.match.length == 0) return pdict_no_match;
  if (character >= dictionary.match.length) return pdict_past_the_match;
  const bitmap_summary bitmap = read_bitmap(ctx, dictionary, character);
  if (!bitmap.wanted_entry) return 0;

  pack_cursor entry(ctx, *dictionary.stream,
                    bitmap.entries + reading_entry_size * *bitmap.wanted_entry);
  const size_t length = read_text(ctx, dictionary, entry.u16(), buffer);
  if (length >= buffer.size()) return 0;
  buffer[length] = static_cast<char>(entry.u16());
  return ctx.ok() ? static_cast<int>(length + 1) : 0;
}

}  // namespace tts
