// The English phones, their names and the stress codes. The English analysis numbers phones in its
// own way; Latin syllables inside a Chinese sentence carry the phone code that all languages share.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tts {

namespace en_phone {
// The voiceless consonants s to k come first and the vowels last: rules test these as ranges.
// clang-format off
enum : uint8_t {
  none,
  s, ch, sh, th, f, p, t, k, hh, r, dr, tr, zh, dh, z, jh, v, b, d, g, m, n, l, ng, y, w,
  el, aa, ah, aw, ay, oo, oy, ao, ae, eh, ey, ar, ax, ow, er, ih, ir, iy, uh, ur, uw,
  silent,

  // Markers, which stand between the phones of a sentence.
  head = 252, tail, comma_pause, phrase_break,
};
// clang-format on
}  // namespace en_phone

namespace en_stress {
enum : uint8_t { light = 0, monosyllable = 1, secondary = 9, primary = 10, sentinel = 255 };
}

constexpr bool en_is_vowel(uint8_t phone) { return phone >= en_phone::el && phone <= en_phone::uw; }
constexpr bool en_is_phone(uint8_t phone) { return phone >= en_phone::s && phone <= en_phone::uw; }
constexpr bool en_is_marker(uint8_t phone) { return phone >= en_phone::head; }

constexpr bool en_is_stressed(uint8_t stress) {
  return stress == en_stress::primary || stress == en_stress::secondary;
}

constexpr bool is_one_of(uint8_t value, std::initializer_list<uint8_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// A few phones in a constant table.
template <size_t Capacity>
class phone_literal {
 public:
  constexpr phone_literal() = default;
  constexpr phone_literal(std::initializer_list<uint8_t> phones) {
    for (const uint8_t phone : phones) phones_[size_++] = phone;
  }
  constexpr const uint8_t* begin() const { return phones_.data(); }
  constexpr const uint8_t* end() const { return phones_.data() + size_; }
  constexpr size_t size() const { return size_; }

 private:
  std::array<uint8_t, Capacity> phones_{};
  uint8_t size_ = 0;
};

// Between the English code and the shared one. What is no English phone becomes 0.
uint8_t en_to_shared_phone(uint8_t phone);
uint8_t en_from_shared_phone(uint8_t shared);

// The name of a phone or marker, or null for a code that has none.
const char* enq_phone_name(uint8_t phone);
const char* enq_phone_name_sampa(uint8_t phone);

// The phone of that name, or 0.
uint8_t enq_phone_code(std::string_view name);

const char* ens_stress_name(uint8_t stress);

}  // namespace tts
