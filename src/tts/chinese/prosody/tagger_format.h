// The features of a prosodic word tagger model, shared by the engine and the pack writer. The
// layout is in docs/formats/speech_pack_prosody.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace tts {

// Where a character stands in a word, be it a lexical or a prosodic one.
enum : uint8_t {
  ctag_inside = 0,
  ctag_last = 1,
  ctag_first = 2,
  ctag_single = 3,
  ctag_classes = 4
};

// What a template looks at in each record of its window.
enum : size_t { ctag_code_field, ctag_tag_field, ctag_label_field, ctag_fields };

// Values that mean the same in every field. The model's characters have codes from 2.
enum : uint16_t { ctag_unknown = 0, ctag_sentinel = 1, ctag_first_code = 2 };

// Where the windows of a field's templates begin; 2 is the scored record.
inline constexpr uint8_t ctag_window_starts[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 0, 1, 2, 3, 2};

// The bias, the templates of each field in turn, and six entries that are not used.
inline constexpr size_t ctag_directory_size = 49;

inline constexpr uint32_t ctag_references_offset = 12;

inline constexpr std::string_view ctag_tag_names[] = {"", "S", "NULL", "X", "B", "L", "E"};
inline constexpr std::string_view ctag_label_names[] = {
    "",   "Bq",   "S",  "Lm", "B}", "Ld", "Bt", "Xd", "Sf", "Sp", "X}", "Su", "Sr", "Ba",
    "Bm", "Xq",   "Xt", "S|", "Sd", "Bd", "Xv", "L|", "St", "Sq", "Ls", "Sn", "Sc", "Bv",
    "Xf", "NULL", "So", "EE", "Bs", "Bf", "Xs", "L}", "Sa", "Lv", "Xm", "Lf", "La", "Bn",
    "Sm", "Ss",   "Sy", "Lt", "X|", "Xa", "B|", "Ln", "Xn", "Sv", "Sk"};
static_assert(std::size(ctag_label_names) == 53);

// Counted from 1: the first name that begins with the one given.
constexpr uint16_t ctag_name_index(std::span<const std::string_view> names, std::string_view name) {
  if (name == "NULL") return ctag_sentinel;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].starts_with(name)) return static_cast<uint16_t>(i + 1);
  }
  return ctag_unknown;
}

// A tag is a character's place in its lexical word; a label is that and the part of speech.
constexpr uint16_t ctag_tag_index(std::string_view tag) {
  return ctag_name_index(ctag_tag_names, tag);
}
constexpr uint16_t ctag_label_index(std::string_view label) {
  return ctag_name_index(ctag_label_names, label);
}

}  // namespace tts
