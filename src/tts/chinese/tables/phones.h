// One byte names a phone of any of the engine's languages, or a pause. This is that code space,
// with the tests and names that go with it, and the names of the parts of speech.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace tts {

struct phone_range {
  uint8_t first;
  uint8_t last;

  constexpr bool contains(unsigned code) const { return code >= first && code <= last; }
};

inline constexpr phone_range mandarin_initials{1, 21};
inline constexpr phone_range mandarin_finals{22, 80};
inline constexpr phone_range mandarin_phones{1, 80};
inline constexpr phone_range english_phones{81, 127};
inline constexpr phone_range cantonese_phones{128, 242};
inline constexpr phone_range spoken_phones{1, 242};

inline constexpr uint8_t phone_none = 0;
inline constexpr uint8_t phone_pause = 243;
inline constexpr uint8_t phone_edge = 244;
inline constexpr uint8_t phone_head = 245;
inline constexpr uint8_t phone_tail = 246;

// clang-format off
inline constexpr std::string_view phone_names[] = {
    "XX",
    // Mandarin initials
    "z", "c", "s", "j", "q", "x", "zh", "ch", "sh", "r", "b", "p", "f", "d", "t", "g", "k", "h",
    "m", "n", "l",
    // Mandarin finals
    "a", "o", "uo", "e", "i", "u", "v", "ai", "ei", "uei", "ao", "ou", "iou", "ie", "ve", "er",
    "an", "ian", "uan", "van", "en", "in", "uen", "vn", "ang", "iang", "uang", "eng", "ing", "ong",
    "iong", "ueng", "ii", "iii", "ia", "iao", "ua", "uai", "eh", "fm", "fn", "fng", "io", "aor",
    "ar", "iaor", "iar", "ier", "ior", "iour", "or", "our", "uar", "uer", "uor", "ur", "var", "ver",
    "iai",
    // English
    "s", "dh", "th", "z", "jh", "zh", "ch", "sh", "r", "f", "v", "b", "p", "d", "t", "g", "k", "hh",
    "dr", "tr", "m", "n", "l", "ng", "y", "w", "el", "aa", "ah", "aw", "ay", "oo", "oy", "ao", "ae",
    "eh", "ey", "ar", "ax", "ow", "er", "ih", "ir", "iy", "uh", "ur", "uw",
    // Cantonese
    "aa", "aai", "aak", "aam", "aan", "aang", "aap", "aat", "aau", "ai", "ak", "am", "an", "ang",
    "ap", "at", "au", "b", "c", "d", "e", "ei", "ek", "eng", "eoi", "eon", "eot", "f", "fm", "fng",
    "g", "gw", "h", "i", "iaa", "iai", "iam", "ian", "iap", "iat", "iau", "ie", "ieng", "ieoi",
    "ieon", "ik", "im", "in", "ing", "ioek", "ioeng", "ip", "it", "iu", "iuk", "iung", "iyu",
    "iyun", "iyut", "k", "kw", "l", "m", "n", "ng", "o", "oe", "oek", "oeng", "oi", "ok", "on",
    "ong", "ot", "ou", "p", "s", "t", "u", "uaa", "uaai", "uaak", "uaan", "uaang", "uaat", "uai",
    "uan", "uang", "uat", "ui", "uik", "uing", "uk", "un", "ung", "uo", "uok", "uong", "ut", "yu",
    "yun", "yut", "z", "ep", "eu", "iaai", "iaak", "iaang", "iaap", "iaau", "iek", "io", "uak",
    "ue", "uet",
    // Pauses and boundaries
    "sp", "sil", "Head", "Tail"};
// clang-format on
static_assert(std::size(phone_names) == phone_tail + 1);

// The languages share names, so a name means a phone only within a range. `phone_none` when the
// range has no such phone.
constexpr uint8_t phn_find(phone_range range, std::string_view name) {
  for (unsigned code = range.first; code <= range.last; ++code) {
    if (phone_names[code] == name) return static_cast<uint8_t>(code);
  }
  return phone_none;
}

// Finals count as vowels. A pause is neither a vowel nor a consonant.
constexpr bool phn_is_vowel(unsigned code) {
  constexpr phone_range vowels[] = {{22, 80},   {107, 144}, {148, 154}, {156, 157},
                                    {161, 186}, {193, 202}, {206, 229}, {231, 242}};
  for (const phone_range& range : vowels) {
    if (code <= range.last) return code >= range.first;
  }
  return false;
}

constexpr bool phn_is_consonant(unsigned code) {
  return spoken_phones.contains(code) && !phn_is_vowel(code);
}

// Whether the phone is a consonant other than the Chinese sonorants.
constexpr bool phn_is_plain(unsigned code) {
  const bool sonorant =
      phone_range{19, 21}.contains(code) || code == 159 || phone_range{188, 192}.contains(code);
  return phn_is_consonant(code) && !sonorant;
}

enum class vowel_kind : uint8_t { none, chinese_sonorant, english_vowel, english_consonant };

constexpr vowel_kind phn_vowel_kind(unsigned code) {
  if (english_phones.contains(code)) {
    return phn_is_plain(code) ? vowel_kind::english_consonant : vowel_kind::english_vowel;
  }
  const bool sonorant = spoken_phones.contains(code) && !phn_is_plain(code);
  return sonorant ? vowel_kind::chinese_sonorant : vowel_kind::none;
}

// A code of no phone has the name of `phone_none`. The name is followed by a zero byte.
constexpr std::string_view phn_name(unsigned code) {
  return phone_names[code <= phone_tail ? code : phone_none];
}

// The name of a Chinese (1 to 21) or English (22 to 55) part of speech, followed by a zero byte.
std::string_view phn_pos_name(unsigned number);

}  // namespace tts
