/*
 * Names the English phones, markers and stresses, and translates between the English phone code
 * and the shared one. Both translation tables are built at compile time by looking up each entry
 * of `names` among the shared English phones, so the spellings must agree with that set.
 */
#include "tts/english/phones.h"

#include <iterator>

#include "tts/chinese/tables/phones.h"

namespace tts {
namespace {

using namespace en_phone;

// Indexed by phone code, so the order must follow the enum; the assertion checks only the number.
constexpr char names[][3] = {"XX", "s",  "ch", "sh", "th", "f",  "p",  "t",  "k",  "hh",
                             "r",  "dr", "tr", "zh", "dh", "z",  "jh", "v",  "b",  "d",
                             "g",  "m",  "n",  "l",  "ng", "y",  "w",  "el", "aa", "ah",
                             "aw", "ay", "oo", "oy", "ao", "ae", "eh", "ey", "ar", "ax",
                             "ow", "er", "ih", "ir", "iy", "uh", "ur", "uw", "XX"};
static_assert(std::size(names) == silent + 1);

// Indexed from `head`: 252 gives `Head` and 255 gives `sp`.
constexpr char marker_names[][5] = {"Head", "Tail", "sil", "sp"};

// Starts at `s`, with no entry for `none`, so a phone's place is its code less one.
constexpr char sampa_names[][3] = {
    "s",  "tS", "S", "T", "f",  "p",  "t", "k",  "h",  "r", "dr", "tr", "Z", "D",  "z",  "dZ",
    "v",  "b",  "d", "g", "m",  "n",  "l", "N",  "j",  "w", "el", "A:", "V", "au", "ai", "O",
    "Oi", "O:", "{", "e", "ei", "E@", "@", "@u", "@:", "i", "i@", "i:", "u", "u@", "u:"};
static_assert(std::size(sampa_names) == uw);

// The two codes number the same phones in another order, so the names tie them together.
constexpr auto shared_codes = [] {
  std::array<uint8_t, silent> codes{};
  for (uint8_t phone = s; phone <= uw; ++phone) {
    codes[phone] = phn_find(english_phones, names[phone]);
  }
  return codes;
}();

// The inverse of shared_codes, indexed from the first shared English code.
constexpr auto english_codes = [] {
  std::array<uint8_t, uw> codes{};
  for (uint8_t phone = s; phone <= uw; ++phone) {
    codes[shared_codes[phone] - english_phones.first] = phone;
  }
  return codes;
}();

}  // namespace

uint8_t en_to_shared_phone(uint8_t phone) {
  return phone < shared_codes.size() ? shared_codes[phone] : 0;
}

uint8_t en_from_shared_phone(uint8_t shared) {
  return english_phones.contains(shared) ? english_codes[shared - english_phones.first] : 0;
}

const char* enq_phone_name(uint8_t phone) {
  // Markers lie far beyond the table, so they are taken first. Codes between `silent` and `head`
  // have no name.
  if (en_is_marker(phone)) return marker_names[phone - head];
  return phone < std::size(names) ? names[phone] : nullptr;
}

const char* enq_phone_name_sampa(uint8_t phone) {
  return en_is_phone(phone) ? sampa_names[phone - s] : nullptr;
}

uint8_t enq_phone_code(std::string_view name) {
  // The `XX` at either end is passed over, so that name gives 0 too.
  for (uint8_t phone = s; phone <= uw; ++phone) {
    if (name == names[phone]) return phone;
  }
  return none;
}

const char* ens_stress_name(uint8_t stress) {
  switch (stress) {
    case en_stress::primary:
      return "Stress";
    case en_stress::secondary:
      return "Second";
    case en_stress::light:
      return "Light";
    case en_stress::monosyllable:
      return "OneSyl";
    default:
      return "XX";
  }
}

}  // namespace tts
