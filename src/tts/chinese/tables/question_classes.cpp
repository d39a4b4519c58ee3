// The low phone classes are lists that belong to a speech model; the highest ten are built in.
#include "tts/chinese/tables/question_classes.h"

#include <algorithm>
#include <iterator>

#include "tts/chinese/tables/phones.h"

namespace tts {
namespace {

// The members of a class, filled up with zeros.
using members = uint8_t[4];

// Decides whether a phone or a tone belongs to a numbered class, without keeping any state. Phone
// classes from 246 up are worked out from the code ranges of the languages and pauses, while lower
// ones are searched for by number in a short list. Tone classes are indexed directly. Lists
// shorter than four are padded with zeros, so a value of 0 is refused before the search and
// belongs to no list.
bool is_among(const members& list, uint8_t value) {
  return value != 0 && std::ranges::find(list, value) != std::end(list);
}

struct listed_phone_class {
  uint8_t number;
  members phones;
};

// A class that is not here is empty.
constexpr listed_phone_class listed_phone_classes[] = {
    {0, {1, 2, 3}}, {1, {1, 3}}, {2, {4, 5, 6}}, {3, {7, 8, 9}}, {10, {11, 14, 16}}};

// These ten fill the byte up to 255, so a further class cannot follow at the end.
enum : uint8_t {
  any_english = 246,
  chinese_consonant,
  chinese_vowel,
  english_consonant,
  english_vowel,
  pause_or_edge,
  edge_or_head,
  head_or_tail,
  edge_or_tail,
  any_silence,
};

// The range matters because languages share names: "l" is 103 here but 21 in Mandarin.
constexpr members english_approximants = {
    phn_find(english_phones, "l"), phn_find(english_phones, "r"), phn_find(english_phones, "w"),
    phn_find(english_phones, "y")};

// The place is the class number. Classes 16 to 19 pair a Mandarin tone with its twin in the second
// series, as 5 with 10.
constexpr members tone_classes[] = {{5, 6},   {5, 7},    {5, 8},           {6, 7},   {7, 8},
                                    {8, 9},   {5, 6, 8}, {10, 11, 12, 13}, {2, 3},   {14, 15},
                                    {14, 16}, {15, 16},  {15, 18},         {16, 18}, {17, 18},
                                    {17, 19}, {5, 10},   {6, 11},          {7, 12},  {8, 13}};

}  // namespace

bool cnq_phone_class_member(uint8_t phone, uint8_t phone_class) {
  const bool english = english_phones.contains(phone);
  switch (phone_class) {
    case any_english:
      return english;
    case chinese_consonant:
      return !english && phn_is_consonant(phone);
    case chinese_vowel:
      return !english && phn_is_vowel(phone);
    case english_consonant:
      return english && phn_is_consonant(phone) && !is_among(english_approximants, phone);
    // The approximants move to the vowel class below, so each English phone is in exactly one of
    // the two.
    case english_vowel:
      return english && (phn_is_vowel(phone) || is_among(english_approximants, phone));
    case pause_or_edge:
      return phone == phone_pause || phone == phone_edge;
    case edge_or_head:
      return phone == phone_edge || phone == phone_head;
    case head_or_tail:
      return phone == phone_head || phone == phone_tail;
    case edge_or_tail:
      return phone == phone_edge || phone == phone_tail;
    case any_silence:
      return phone >= phone_pause && phone <= phone_tail;
    default:
      return std::ranges::any_of(listed_phone_classes, [&](const listed_phone_class& listed) {
        return listed.number == phone_class && is_among(listed.phones, phone);
      });
  }
}

bool cnq_class_member(uint8_t tone_class, uint8_t tone) {
  // The bound is tested before indexing; class 20 and above have no members.
  return tone_class < std::size(tone_classes) && is_among(tone_classes[tone_class], tone);
}

}  // namespace tts
