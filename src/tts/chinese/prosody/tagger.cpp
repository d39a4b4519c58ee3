// Each record is classified by itself: the templates that know its neighbourhood add weights to
// four classes, and the class that comes out cheapest says whether a boundary follows.
#include "tts/chinese/prosody/tagger.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>
#include <string_view>

#include "tts/chinese/prosody/exponentials.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/chinese/words/readings.h"

namespace tts {
namespace {

// Window start 2 is the scored record, so the first real record needs two before it for the
// windows that start at 0.
constexpr size_t leading_sentinels = 2;
constexpr size_t trailing_sentinels = 3;
constexpr uint8_t last_mode_with_model = 5;
// What a class without any share of the sum costs; a class with the whole sum costs 0.
constexpr double certain_cost = 256;

// A record that is left as constructed counts as a sentinel in every field, which is how the ends
// of the sequence are padded.
struct record {
  uint16_t fields[ctag_fields] = {ctag_sentinel, ctag_sentinel, ctag_sentinel};
  ctag_scores scores{};  // costs, once they are normalised
  size_t syllable = 0;   // in the word area; of a Latin word, the last

  bool is_latin() const { return fields[ctag_tag_field] == ctag_tag_index("E"); }
  // On a tie the lowest class number wins, so four equal costs give `ctag_inside`.
  size_t cheapest_class() const { return std::ranges::min_element(scores) - scores.begin(); }
};

struct model_head {
  // Also the offset at which the codes of Latin words begin, behind those of the characters.
  uint32_t character_count = 0;
  sorted_rows latin_references;
  uint32_t directory = 0;
  uint32_t characters = 0;
  size_t character_bytes = 0;
};

model_head read_head(tts_context& ctx, pack_stream& model) {
  // The fields are read in the order in which they are stored. The first four bytes are passed
  // over, and the references begin right after the count and their own end, at byte 12.
  pack_cursor cursor(ctx, model, sizeof(uint32_t));
  model_head head;
  head.character_count = cursor.u32();
  head.latin_references = {ctag_references_offset, cursor.u32(), sizeof(uint32_t)};
  head.directory = cursor.seek(head.latin_references.end).u32();
  const auto begin = static_cast<uint16_t>(cursor.u32());
  const auto end = static_cast<uint16_t>(cursor.u32());
  // Only the distance between the two offsets matters: 40 and 100 give 60 bytes, or 30 characters
  // of two bytes. An end before the beginning gives an empty list.
  head.character_bytes = std::max(end - begin, 0);
  head.characters = cursor.skip(2 * sizeof(uint32_t)).offset();
  return head;
}

// A word of three characters gets first, inside, last; one of two gets first and last.
uint8_t ctag_tag_class(size_t index, size_t length) {
  if (length == 1) return ctag_single;
  if (index == 0) return ctag_first;
  return index + 1 == length ? ctag_last : ctag_inside;
}

record character_record(std::string_view characters, const cn_word_area& area, size_t start,
                        size_t index, size_t length) {
  // Indexed by class, so the order must follow the enum: inside, last, first, single. The first
  // character of a word with the part-of-speech letter n gets the tag "B", index 5, and the label
  // "Bn", index 42. A label that is not in the table becomes `ctag_unknown`.
  constexpr char tag_letters[ctag_classes] = {'L', 'X', 'B', 'S'};
  const char label[] = {tag_letters[ctag_tag_class(index, length)],
                        cnlex_pos_letter(area.syllables[start].pos), '\0'};
  const std::optional<uint32_t> found =
      find_listed_word(characters, {cn_text_at(area, start + index), 2});
  const auto code =
      static_cast<uint16_t>(found ? ctag_first_code + *found : uint32_t{ctag_unknown});
  return {.fields = {code, ctag_tag_index({label, 1}), ctag_label_index(label)},
          .syllable = start + index};
}

// The whole word becomes one record, placed at its last syllable so that a boundary is written
// behind the word. With 3000 characters in the model, reference row 4 gets the code 2 + 3000 + 4 =
// 3006. An unlisted word gets the sentinel code and not the unknown one, so windows that contain
// it can still match.
record latin_record(tts_context& ctx, pack_stream& model, const model_head& head,
                    const cn_word_area& area, size_t start, size_t length) {
  const std::optional<uint32_t> found =
      pbrk_find_u32(ctx, model, head.latin_references, area.entry_references[start]);
  const auto code = static_cast<uint16_t>(found ? ctag_first_code + head.character_count + *found
                                                : uint32_t{ctag_sentinel});
  return {.fields = {code, ctag_tag_index("E"), ctag_label_index("EE")},
          .syllable = start + length - 1};
}

// `items` has room for a record for each syllable of the segment. Answers how many were needed.
size_t ctag_build_features(tts_context& ctx, pack_stream& model, const model_head& head,
                           const cn_word_area& area, size_t first, std::span<record> items) {
  const scratch_array<char> characters(ctx, head.character_bytes);
  model.seek(head.characters);
  // With no records the segment's levels and word codes are left as they are.
  if (!ctx.ok() || !pack_read_bytes(ctx, model, characters.data(), characters.size())) return 0;

  size_t count = 0;
  const size_t end = first + items.size();
  for (size_t at = first, length = 0; at < end; at += length) {
    // A word that reaches beyond the segment is cut at its end.
    length = std::min(cn_word_length(area, at), end - at);
    if (area.syllables[at].kind == cn_kind_latin) {
      items[count++] = latin_record(ctx, model, head, area, at, length);
      continue;
    }
    for (size_t i = 0; i < length; ++i) {
      items[count++] =
          character_record({characters.data(), characters.size()}, area, at, i, length);
    }
  }
  return count;
}

// A list is a count byte followed by entries of three bytes: the class and a signed weight, so
// 0xFFF6 takes 10 away.
void add_weights(tts_context& ctx, pack_stream& model, uint32_t list, ctag_scores& scores) {
  pack_cursor cursor(ctx, model, list);
  for (size_t left = cursor.u8(); left > 0; --left) {
    const uint8_t class_number = cursor.u8();
    const auto weight = static_cast<int16_t>(cursor.u16());
    // An entry for a class out of range is read all the same, which keeps the cursor in step, but
    // adds nothing.
    if (class_number < scores.size()) scores[class_number] += weight;
  }
}

// The row whose key is the field's values in the window.
std::optional<uint32_t> find_window(tts_context& ctx, pack_stream& model, const sorted_rows& rows,
                                    std::span<const record> window, size_t field) {
  // A template of width 0 has no key, so its first row, if there is one, applies to every record.
  if (window.empty()) return rows.count() > 0 ? std::optional<uint32_t>(0) : std::nullopt;
  const auto is_unknown = [&](const record& part) { return part.fields[field] == ctag_unknown; };
  // An unknown value matches nothing, even if a row should hold a 0.
  if (std::ranges::any_of(window, is_unknown)) return std::nullopt;
  return find_row(ctx, model, rows, [&](pack_cursor& row) {
    for (const record& part : window) {
      // Compares value by value from the left, so the rows must be sorted in that order.
      const std::strong_ordering order = row.u16() <=> part.fields[field];
      if (std::is_neq(order)) return order;
    }
    return std::strong_ordering::equal;
  });
}

// Needs at least as many records as there are sentinels, or the subtraction wraps around.
std::span<record> items_of(std::span<record> records) {
  return records.subspan(leading_sentinels,
                         records.size() - leading_sentinels - trailing_sentinels);
}

void score_template(tts_context& ctx, pack_stream& model, uint32_t offset, size_t field,
                    size_t window_start, std::span<record> records) {
  pack_cursor cursor(ctx, model, offset);
  sorted_rows rows;
  rows.end = cursor.u32();
  const size_t width = cursor.u8();
  rows.row_size = cursor.skip(sizeof(uint16_t)).u8();
  rows.begin = cursor.offset();

  for (record& item : items_of(records)) {
    // The window moves on by one with each item, so once it passes the trailing sentinels, all
    // later ones would too.
    if (window_start + width > records.size()) break;
    // The start is advanced here, before the test for a missing row, so that window and item stay
    // together.
    const std::optional<uint32_t> row =
        find_window(ctx, model, rows, records.subspan(window_start++, width), field);
    if (!row) continue;
    // The last two bytes of a row hold the offset of its weight list, counted from the end of the
    // rows. With rows of 6 bytes, row 3 has it at byte 22 of the rows.
    const uint16_t list = cursor.seek(rows.offset_of(*row + 1) - sizeof(uint16_t)).u16();
    add_weights(ctx, model, rows.end + list, item.scores);
  }
}

// Takes one directory entry for each field and window start, 3 times 14, so the cursor must stand
// just behind the bias and the loops must keep this order.
void ctag_score_templates(tts_context& ctx, pack_stream& model, pack_cursor& directory,
                          std::span<record> records) {
  for (size_t field = 0; field < ctag_fields; ++field) {
    for (const uint8_t start : ctag_window_starts) {
      score_template(ctx, model, directory.u32(), field, start, records);
    }
  }
}

// Spreads the scores over the whole table of exponentials. A class costs what it lacks of their
// sum.
void turn_into_costs(ctag_scores& scores) {
  constexpr int64_t last_step = exponentials.size() - 1;
  // These are copies, so they stay valid while the loop below overwrites the scores.
  const auto [lowest, highest] = std::ranges::minmax(scores);
  // At least 1, so that equal scores do not divide by zero; they all land on the first
  // exponential. The scores -10, 0, 10 and 30 have a range of 40 and land at the start, a quarter,
  // half and the end of the table.
  const int64_t range = std::max<int64_t>(int64_t{highest} - lowest, 1);
  for (int32_t& score : scores) {
    score = exponentials[static_cast<size_t>((int64_t{score} - lowest) * last_step / range)];
  }
  const double sum = std::accumulate(scores.begin(), scores.end(), 0);
  // Turns the order round: exponentials of 10, 10, 20 and 60 add up to 100 and give the costs 230,
  // 230, 204 and 102, so the strongest class is the cheapest.
  for (int32_t& score : scores) score = static_cast<int32_t>((1 - score / sum) * certain_cost);
}

void ctag_score(tts_context& ctx, pack_stream& model, const model_head& head,
                std::span<record> records) {
  pack_cursor directory(ctx, model, head.directory);
  const uint32_t bias = directory.u32();
  for (record& item : items_of(records)) add_weights(ctx, model, bias, item.scores);
  ctag_score_templates(ctx, model, directory, records);
  // Must wait until the bias and all templates are added, since the costs replace the sums.
  for (record& item : items_of(records)) turn_into_costs(item.scores);
}

uint8_t level_after(std::span<const record> items, size_t index, uint8_t level) {
  const size_t place = items[index].cheapest_class();
  // A boundary that is already above word level is kept.
  if (place == ctag_last || place == ctag_single) return std::max<uint8_t>(level, cn_level_word);

  // A Latin word is not drawn into the middle of a prosodic word.
  const bool before_inner_latin = place == ctag_inside && index + 2 < items.size() &&
                                  items[index + 1].is_latin() &&
                                  items[index + 1].cheapest_class() == ctag_inside;
  return before_inner_latin ? cn_level_word : cn_level_none;
}

void write_word_codes(cn_word_area& area, size_t first, size_t end) {
  for (size_t at = first, length = 0; at < end; at += length) {
    length = 1;
    // A word runs on until a syllable whose level is at least that of a word. The limit keeps the
    // length within a signed byte: a run of 200 syllables becomes words of 127 and 73.
    while (at + length < end && length < INT8_MAX &&
           area.syllables[at + length].level < cn_level_word) {
      ++length;
    }
    cn_write_word(area.word_codes, at, length, static_cast<int>(length));
  }
}

void ctag_write_tags(cn_word_area& area, size_t first, std::span<const record> items) {
  if (items.empty()) return;
  for (size_t i = 0; i < items.size(); ++i) {
    if (cn_has_flag(area, items[i].syllable, cn_flag_level_fixed | cn_flag_quoted)) continue;
    uint8_t& level = area.syllables[items[i].syllable + 1].level;
    level = level_after(items, i, level);
  }
  const size_t end = items.back().syllable + 1;
  // The segment's end is always a word boundary, whatever class its last record got. It must be
  // set before the word codes are written, because they are derived from the levels.
  area.syllables[end].level = cn_level_word;
  write_word_codes(area, first, end);
}

const res_id* model_id(uint8_t mode) {
  return mode < std::size(mode_tagger_model_ids) ? &mode_tagger_model_ids[mode] : nullptr;
}

}  // namespace

void ctag_open_model(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs, uint8_t mode) {
  // Higher modes leave the lexicon as it is.
  if (mode > last_mode_with_model) return;
  lexicon.tagger_model = pack_find(ctx, &packs, model_id(mode));
  // The second search is made only if the first found nothing and raised no error.
  if (lexicon.tagger_model == nullptr && ctx.ok()) {
    lexicon.tagger_model = pack_find(ctx, &packs, model_id(cn_mode_places));
  }
}

void ctag_close_model(tts_context& ctx, cn_lexicon& lexicon) {
  pack_close_stream(ctx, lexicon.tagger_model);
  lexicon.tagger_model = nullptr;
}

void ctag_select_model(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs,
                       uint8_t mode) {
  // Moves the stream that is already open; if there is none, none is opened here.
  if (pack_stream* model = lexicon.tagger_model) pack_locate(ctx, &packs, model_id(mode), *model);
}

void ctag_run(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area, size_t first) {
  if (lexicon.tagger_model == nullptr) return;
  constexpr size_t sentinels = leading_sentinels + trailing_sentinels;
  // One record for each syllable is the most that can be needed, as a Latin word takes only one
  // however long it is.
  const scratch_array<record> work_area(ctx, area.segment().count + sentinels);
  if (!work_area) return;
  pack_stream& model = *lexicon.tagger_model;

  const model_head head = read_head(ctx, model);
  const size_t count = ctag_build_features(ctx, model, head, area, first, items_of(work_area));
  // Drops what Latin words saved, so that the trailing sentinels follow the last record directly.
  // Six syllables, three of them one Latin word, need 4 records, and 9 of the 11 are kept. The
  // unused records serve as sentinels, since nothing was written to them.
  const std::span<record> records = work_area.first(count + sentinels);
  ctag_score(ctx, model, head, records);
  ctag_write_tags(area, first, items_of(records));
}

void ctag_lookup_feature_by_id(tts_context& ctx, pack_stream& model, const sorted_rows& rows,
                               int32_t key, ctag_scores& scores) {
  const std::optional<uint32_t> row = pbrk_find_i32(ctx, model, rows, key);
  // A key without a row leaves the scores unchanged. Row 5 has its list 10 bytes behind the end of
  // the rows.
  if (row) add_weights(ctx, model, rows.end + 2 * *row, scores);
}

}  // namespace tts
