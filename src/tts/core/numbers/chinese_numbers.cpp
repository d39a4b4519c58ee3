// A cardinal is read in groups of four digits, counted from the right: 万 closes the odd groups and
// 亿 the even ones, and zeros are owed as one 零 until a digit follows them.
#include "tts/core/numbers/chinese_numbers.h"

#include <algorithm>
#include <iterator>

#include "gbk_literal.h"

namespace tts {
namespace {

// Indexed by the low four bits of a byte.
constexpr uint16_t numerals[] = {u'零'_gbk, u'一'_gbk, u'二'_gbk, u'三'_gbk, u'四'_gbk,
                                 u'五'_gbk, u'六'_gbk, u'七'_gbk, u'八'_gbk, u'九'_gbk,
                                 u'十'_gbk, u'百'_gbk, u'千'_gbk, u'亿'_gbk, u'万'_gbk};
// put skips this value, so a form or a unit can answer it to have nothing said.
constexpr uint16_t no_character = 0;

// A place is the number of digits to come modulo 4, which makes it the index into place_units as
// well.
enum place : size_t { ones, tens, hundreds, thousands, places_in_group };
constexpr uint16_t place_units[] = {no_character, u'十'_gbk, u'百'_gbk, u'千'_gbk};

constexpr size_t room_for_digit = 2;
// Zeros keep within this bound too: one writes no numeral of its own, at most the 万 or 亿 that
// closes its group and, later, the 零 it is owed.
constexpr size_t room_for_digit_and_unit = 4;

struct reading {
  std::span<char> out;
  size_t size = 0;
};

// Room is not tested here, so a reader must have checked `out` for its whole input before the
// first call.
void put(reading& to, uint16_t character) {
  if (character == no_character) return;
  to.out[to.size++] = static_cast<char>(character >> 8);
  to.out[to.size++] = static_cast<char>(character);
}

uint16_t plain_form(char digit) {
  // Tested ahead of the mask, since '.' is 0x2E and its low bits, 14, would select 万.
  if (digit == '.') return u'点'_gbk;
  const size_t index = digit & 0x0F;
  return index < std::size(numerals) ? numerals[index] : no_character;
}

uint16_t telephone_form(char digit) { return digit == '1' ? u'幺'_gbk : plain_form(digit); }

uint16_t call_sign_form(char digit) {
  switch (digit) {
    case '0':
      return u'洞'_gbk;
    case '2':
      return u'两'_gbk;
    case '7':
      return u'拐'_gbk;
    case '9':
      return u'勾'_gbk;
    default:
      return telephone_form(digit);
  }
}

size_t read_each(std::string_view digits, std::span<char> out, uint16_t (*form)(char)) {
  // Dividing the room, rather than multiplying the digits, cannot overflow.
  if (out.size() / room_for_digit < digits.size()) return 0;
  reading to{out};
  for (const char digit : digits) put(to, form(digit));
  return to.size;
}

// The digit as it is said before the unit of its place: 十二 has no 一, and 两百 no 二.
uint16_t counting_form(char digit, size_t place, bool opens_number, bool opens_group) {
  // 12 is 十二, but 112 is 一百一十二, because there the 1 does not open the number.
  if (digit == '1' && place == tens && opens_number) return no_character;
  // 2200 is 两千二百: only the first 2 opens its group. In the tens and ones a 2 stays 二, so 20000 is
  // 二万.
  if (digit == '2' && place >= hundreds && opens_group) return u'两'_gbk;
  return plain_form(digit);
}

void put_cardinal(reading& to, std::string_view digits) {
  while (digits.starts_with('0')) digits.remove_prefix(1);
  // Nothing but zeros, or nothing at all, is read as a single 零.
  if (digits.empty()) return put(to, u'零'_gbk);

  bool zero_owed = false;
  bool group_is_silent = true;
  for (size_t at = 0; at < digits.size(); ++at) {
    const size_t to_come = digits.size() - 1 - at;
    const size_t place = to_come % places_in_group;
    if (digits[at] == '0') {
      // Zeros are only noted, so those at the end are never said: 120 is 一百二十. 10203 pays twice
      // and becomes 一万零两百零三.
      zero_owed = true;
    } else if (plain_form(digits[at]) != no_character) {
      if (zero_owed) put(to, u'零'_gbk);
      put(to, counting_form(digits[at], place, at == 0, group_is_silent));
      put(to, place_units[place]);
      zero_owed = group_is_silent = false;
    }
    if (place != ones || to_come == 0) continue;

    // 亿 is said even after a silent group, for it scales all that stands before it: 10^12 is 一, 万,
    // a silent group, then 亿. A silent group gets no 万, so 10^8 is just 一亿.
    if (to_come % (2 * places_in_group) == 0) {
      put(to, u'亿'_gbk);
    } else if (!group_is_silent) {
      put(to, u'万'_gbk);
    }
    // zero_owed is left as it is, so a zero can be paid in the next group: 10001 is 一万零一.
    group_is_silent = true;
  }
}

}  // namespace

size_t num_read_digits_zh(std::string_view digits, std::span<char> out, bool one_as_yao) {
  return read_each(digits, out, one_as_yao && digits.size() > 1 ? telephone_form : plain_form);
}

size_t num_read_digits_zh_spoken(std::string_view digits, std::span<char> out) {
  return read_each(digits, out, call_sign_form);
}

size_t num_read_cardinal_zh(std::string_view digits, std::span<char> out) {
  // An empty string is still read 零, and so needs the room of one digit.
  if (out.size() / room_for_digit_and_unit < std::max<size_t>(digits.size(), 1)) return 0;
  reading to{out};
  put_cardinal(to, digits);
  return to.size;
}

size_t num_read_decimal_zh(std::string_view number, std::span<char> out) {
  if (number.empty() || out.size() / room_for_digit_and_unit < number.size()) return 0;
  // Without this case a lone point would be read as the empty cardinal before it, 零.
  if (number == ".") return read_each(number, out, plain_form);

  // With no point, find answers npos, and min makes the whole number the integer part.
  const size_t point = std::min(number.find('.'), number.size());
  reading to{out};
  put_cardinal(to, {number.data(), point});
  number.remove_prefix(point);
  // The view still begins with the point, which plain_form reads as 点: 10.05 is 十, then 点零五. A
  // point at the very end is dropped. The room cannot run out, as the check above allowed four
  // bytes for each byte and this part takes two.
  if (number.size() > 1) to.size += read_each(number, out.subspan(to.size), plain_form);
  return to.size;
}

int num_zh_digit_value(uint16_t character) {
  if (character == u'幺'_gbk) return 1;
  if (character == u'两'_gbk) return 2;
  // The search ends at 9, because the table goes on with the units.
  for (int value = 0; value <= 9; ++value) {
    if (numerals[value] == character) return value;
  }
  return -1;
}

bool num_is_zh_digit(uint16_t character) {
  return character != u'幺'_gbk && num_zh_digit_value(character) >= 0;
}

bool num_is_zh_unit(uint16_t character) {
  return character == u'十'_gbk || character == u'百'_gbk || character == u'千'_gbk ||
         character == u'点'_gbk || num_is_zh_big_unit(character);
}

bool num_is_zh_big_unit(uint16_t character) {
  return character == u'万'_gbk || character == u'亿'_gbk;
}

}  // namespace tts
