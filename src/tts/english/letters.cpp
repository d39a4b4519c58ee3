/*
 * Sorts the character at the start of a GBK text into a class, and recognises punctuation, commas
 * and blanks. entn_char_class leans on entn_is_punctuation for the width of a mark.
 */
#include "tts/english/letters.h"

#include "gbk_literal.h"

namespace tts {
namespace {

constexpr std::string_view wide_blank = "　"_gbk;

// The first match wins, so three full stops are read one by one.
constexpr std::string_view punctuation_marks[] = {",",      ".",      "?",      ";",      "!",
                                                  "...",    "，"_gbk, "。"_gbk, "？"_gbk, "！"_gbk,
                                                  "；"_gbk, "……"_gbk, "——"_gbk};

}  // namespace

en_char_class entn_char_class(std::string_view text, size_t& length) {
  const uint8_t first = en_byte_at(text, 0);
  // In GBK a byte from 0x80 up leads a character of two bytes.
  length = first >= 0x80 ? 2 : 1;
  if (first == 0) return en_char_class::end;
  if (en_is_letter(first)) return en_char_class::letter;
  if (text.starts_with(wide_blank) || text.starts_with("  ")) return en_char_class::blank;
  if (first == '\r' || first == '\n') return en_char_class::line_end;
  // A mark replaces the width with its own, 4 for the full-width ellipsis; without a match it
  // stays 1 or 2.
  return entn_is_punctuation(text, length) ? en_char_class::punctuation : en_char_class::other;
}

// Leaves `length` alone when nothing matches, which entn_char_class relies on.
bool entn_is_punctuation(std::string_view text, size_t& length) {
  for (const std::string_view mark : punctuation_marks) {
    if (!text.starts_with(mark)) continue;
    length = mark.size();
    return true;
  }
  return false;
}

bool entn_is_comma(std::string_view text) {
  return text.starts_with(',') || text.starts_with(std::string_view("，"_gbk));
}

int ena_is_space(std::string_view text) {
  if (text.starts_with(' ')) return -1;
  return text.starts_with(wide_blank) ? 1 : 0;
}

}  // namespace tts
