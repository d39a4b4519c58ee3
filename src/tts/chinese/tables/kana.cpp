// The Chinese syllables that come nearest to each kana.
#include "tts/chinese/tables/kana.h"

#include <iterator>
#include <string_view>

#include "tts/chinese/tables/phones.h"

namespace tts {
namespace {

// The constructor is consteval, so the names are looked up during compilation and the table holds
// finished readings, with no search at run time. Mandarin initials and finals come from two
// separate lists, while both Cantonese parts are looked up in one. The rows give no tone: each
// Mandarin reading is neutral, and each Cantonese one takes the tone after cantonese_tone_base.
struct kana_row {
  consteval kana_row(std::string_view initial, std::string_view final, std::string_view yue_initial,
                     std::string_view yue_final)
      : mandarin{phn_find(mandarin_initials, initial), phn_find(mandarin_finals, final),
                 tone_neutral},
        cantonese{phn_find(cantonese_phones, yue_initial), phn_find(cantonese_phones, yue_final),
                  cantonese_tone_base + 1} {}

  cn_reading mandarin;
  cn_reading cantonese;
};

// The byte that stands for the first row of the table. Rows follow the byte order without gaps, 86
// of them for 0xA1 to 0xF6, so adding or removing one in the middle would shift the reading of
// every kana after it. Small and full-size forms have rows of their own even where the readings
// are equal, as for ァ and ア.
constexpr uint8_t first_kana = 0xA1;

// clang-format off
constexpr kana_row kana_rows[] = {
    {"", "a", "", "aa"},       {"", "a", "", "aa"},       {"", "i", "", "i"},        // ァアィ
    {"", "i", "", "i"},        {"", "u", "", "u"},        {"", "u", "", "u"},        // イゥウ
    {"", "eh", "", "aai"},     {"", "eh", "", "aai"},     {"", "ao", "", "aau"},     // ェエォ
    {"", "ao", "", "aau"},     {"k", "a", "k", "aa"},     {"g", "a", "g", "aa"},     // オカガ
    {"k", "i", "k", "it"},     {"g", "i", "g", "it"},     {"k", "u", "k", "u"},      // キギク
    {"g", "u", "g", "u"},      {"k", "eh", "k", "uaai"},  {"g", "eh", "g", "uaai"},  // グケゲ
    {"k", "ao", "k", "aau"},   {"g", "ao", "g", "aau"},   {"s", "a", "s", "aa"},     // コゴサ
    {"z", "a", "z", "aa"},     {"s", "i", "s", "i"},      {"z", "i", "z", "i"},      // ザシジ
    {"s", "u", "s", "uk"},     {"z", "u", "z", "uk"},     {"s", "eh", "s", "aai"},   // スズセ
    {"z", "eh", "z", "aai"},   {"s", "ao", "s", "aau"},   {"z", "ao", "z", "aau"},   // ゼソゾ
    {"t", "a", "t", "aa"},     {"d", "a", "d", "aa"},     {"t", "i", "t", "i"},      // タダチ
    {"d", "i", "d", "i"},      {"t", "u", "t", "aau"},    {"t", "u", "t", "aau"},    // ヂッツ
    {"d", "u", "d", "u"},      {"t", "eh", "t", "aai"},   {"d", "eh", "d", "aai"},   // ヅテデ
    {"t", "ao", "t", "aau"},   {"d", "ao", "d", "aau"},   {"n", "a", "n", "aa"},     // トドナ
    {"n", "i", "n", "i"},      {"n", "u", "n", "uk"},     {"n", "eh", "n", "aai"},   // ニヌネ
    {"n", "ao", "n", "aau"},   {"h", "a", "h", "aa"},     {"b", "a", "b", "aa"},     // ノハバ
    {"p", "a", "p", "aa"},     {"h", "i", "h", "it"},     {"b", "i", "b", "it"},     // パヒビ
    {"p", "i", "p", "it"},     {"h", "u", "h", "uk"},     {"b", "u", "b", "uk"},     // ピフブ
    {"p", "u", "p", "uk"},     {"h", "eh", "h", "aai"},   {"b", "eh", "b", "aai"},   // プヘベ
    {"p", "eh", "p", "aai"},   {"h", "ao", "h", "aau"},   {"b", "ao", "b", "aau"},   // ペホボ
    {"p", "ao", "p", "aau"},   {"m", "a", "m", "aa"},     {"m", "i", "m", "i"},      // ポマミ
    {"m", "u", "m", "uk"},     {"m", "eh", "m", "aai"},   {"m", "ao", "m", "aau"},   // ムメモ
    {"", "ia", "", "iaa"},     {"", "ia", "", "iaa"},     {"", "iou", "", "iuk"},    // ャヤュ
    {"", "iou", "", "iuk"},    {"", "io", "", "ioek"},    {"", "io", "", "ioek"},    // ユョヨ
    {"r", "a", "", "iaa"},     {"r", "i", "", "i"},       {"r", "u", "", "iyu"},     // ラリル
    {"r", "eh", "", "iai"},    {"r", "ao", "", "iau"},    {"", "ua", "", "uaa"},     // レロヮ
    {"", "ua", "", "uaa"},     {"", "uei", "", "ui"},     {"", "uai", "", "uai"},    // ワヰヱ
    {"", "uo", "", "uo"},      {"", "fn", "", "fng"},     {"", "v", "", "iyu"},      // ヲンヴ
    {"k", "a", "k", "aa"},     {"k", "eh", "k", "uaai"},                             // ヵヶ
};
// clang-format on

}  // namespace

// Just the second byte is passed, so the caller has to know already that the character is a kana.
// For example, 0xAB - 0xA1 is 10, the row of カ, which gives "k" and "a" in Mandarin and "k" and
// "aa" in Cantonese.
cn_reading kana_reading(cn_table_kind kind, uint8_t second_byte) {
  // A byte below 0xA1 gives a negative difference, which the cast turns into a huge index: 0xA0
  // becomes the largest size_t. The single comparison below therefore catches bytes on both sides
  // of the table and answers them with an empty reading.
  const auto index = static_cast<size_t>(second_byte - first_kana);
  if (index >= std::size(kana_rows)) return {};
  // Every table kind other than Cantonese gets the Mandarin reading.
  return kind == cn_table_kind::cantonese ? kana_rows[index].cantonese : kana_rows[index].mandarin;
}

}  // namespace tts
