// Every conversion pairs a reader, which takes one character off the front of a text, with a
// writer, which puts one character and returns the new end. The string forms size their output once
// for the worst case and go from input to output without a UCS-2 text in between.
#include "support/text/conversion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "support/text/code_page.h"

namespace support {
namespace {

constexpr char16_t first_non_ascii = 0x80;
constexpr int max_utf8_bytes = 3;

constexpr uint8_t byte_at(std::string_view text, size_t at) {
  return static_cast<uint8_t>(text[at]);
}

// Calls `take` with each unit that the text decodes to, until that returns false. Unlike
// gbk_char_size, this pairs any high byte with whatever follows it.
template <typename Take>
void decode_gbk(std::string_view gbk, conversion_set set, Take take) {
  for (size_t at = 0; at < gbk.size();) {
    char16_t unit = byte_at(gbk, at++);
    if (unit >= first_non_ascii) {
      if (at == gbk.size()) return;
      unit = code_page::decode(unit << 8 | byte_at(gbk, at++), set);
      if (unit == 0) continue;
    }
    if (!take(unit)) return;
  }
}

char* put_gbk(char* out, char16_t unit, conversion_set set) {
  if (unit < first_non_ascii) {
    *out++ = static_cast<char>(unit);
  } else if (const uint16_t code = code_page::encode(unit, set); code != 0) {
    *out++ = static_cast<char>(code >> 8);
    *out++ = static_cast<char>(code);
  }
  return out;
}

// The text is not empty.
inline char16_t take_utf8(std::string_view& utf8) {
  const auto continues = [&](size_t at) {
    return at < utf8.size() && (byte_at(utf8, at) & 0xC0) == 0x80;
  };
  char16_t unit = byte_at(utf8, 0);
  size_t size = 1;
  if ((unit & 0xF0) == 0xE0 && continues(1) && continues(2)) {
    unit = (unit & 0x0F) << 12 | (byte_at(utf8, 1) & 0x3F) << 6 | (byte_at(utf8, 2) & 0x3F);
    size = 3;
  } else if ((unit & 0xE0) == 0xC0 && continues(1)) {
    unit = (unit & 0x1F) << 6 | (byte_at(utf8, 1) & 0x3F);
    size = 2;
  }
  utf8.remove_prefix(size);
  return unit;
}

inline char* put_utf8(char* out, char16_t unit) {
  if (unit < first_non_ascii) {
    *out++ = static_cast<char>(unit);
    return out;
  }
  if (unit < 0x800) {
    *out++ = static_cast<char>(0xC0 | unit >> 6);
  } else {
    *out++ = static_cast<char>(0xE0 | unit >> 12);
    *out++ = static_cast<char>(0x80 | (unit >> 6 & 0x3F));
  }
  *out++ = static_cast<char>(0x80 | (unit & 0x3F));
  return out;
}

// As much of a zero-terminated text as its first `characters` can take up.
std::string_view utf8_prefix(const char* utf8, int characters) {
  const size_t count = std::min<size_t>(std::max(characters, 0), SIZE_MAX / max_utf8_bytes);
  return {utf8, strnlen(utf8, count * max_utf8_bytes)};
}

// Each traditional character, followed by its simplified form.
constexpr char16_t trad_simp_table[] =
#include "support/text/trad_simp_table.inc"
    ;

constexpr code_page::code_range ideographs = {0x4E00, 0x9FA5};
constexpr auto simplified_forms = [] {
  std::array<char16_t, ideographs.last - ideographs.first + 1> forms{};
  for (const char16_t* pair = trad_simp_table; *pair != 0; pair += 2) {
    forms[pair[0] - ideographs.first] = pair[1];
  }
  return forms;
}();

char16_t simplified(char16_t unit) {
  const char16_t form = ideographs.holds(unit) ? simplified_forms[unit - ideographs.first] : 0;
  return form != 0 ? form : unit;
}

}  // namespace

void append_gbk_as_utf8(std::string& out, std::string_view gbk, conversion_set set) {
  const size_t start = out.size();
  out.resize(start + gbk.size() + gbk.size() / 2);
  char* end = out.data() + start;
  decode_gbk(gbk, set, [&](char16_t unit) {
    if (unit != 0) end = put_utf8(end, unit);
    return unit != 0;
  });
  out.erase(end - out.data());
}

std::string gbk_to_utf8(std::string_view gbk, conversion_set set) {
  std::string utf8;
  append_gbk_as_utf8(utf8, gbk, set);
  return utf8;
}

std::string utf8_to_gbk(std::string_view utf8, conversion_set set) {
  std::string gbk(2 * utf8.size(), '\0');  // A stray byte may stand for a two-byte character.
  char* end = gbk.data();
  while (!utf8.empty()) {
    const char16_t unit = take_utf8(utf8);
    if (unit == 0) break;
    end = put_gbk(end, unit, set);
  }
  gbk.erase(end - gbk.data());
  return gbk;
}

void append_utf8_as_ucs2(std::u16string& out, std::string_view utf8) {
  const size_t start = out.size();
  out.resize(start + utf8.size());
  char16_t* end = out.data() + start;
  while (!utf8.empty() && utf8.front() != '\0') *end++ = take_utf8(utf8);
  out.erase(end - out.data());
}

std::u16string utf8_to_ucs2(std::string_view utf8) {
  std::u16string units;
  append_utf8_as_ucs2(units, utf8);
  return units;
}

std::string trad_to_simp(std::string_view gbk) {
  std::string result(gbk.size(), '\0');
  char* end = result.data();
  decode_gbk(gbk, conversion_set::builder, [&](char16_t unit) {
    if (unit != 0) end = put_gbk(end, simplified(unit), conversion_set::builder);
    return unit != 0;
  });
  result.erase(end - result.data());
  return result;
}

int gbk_to_ucs2(const char* gbk, int length, char16_t* out, int capacity, conversion_set set) {
  if (capacity < 1) return 0;
  int count = 0;
  decode_gbk({gbk, static_cast<size_t>(std::max(length, 0))}, set, [&](char16_t unit) {
    if (count == capacity - 1) return false;
    out[count++] = unit;
    return true;
  });
  out[count] = 0;
  return count;
}

int ucs2_to_gbk(const char16_t* units, int count, char* out, int capacity, conversion_set set) {
  if (capacity < 1) return 0;
  char* end = out;
  for (int i = 0; i < count; ++i) {
    if (units[i] == 0 && set == conversion_set::builder) break;
    const int size = units[i] < first_non_ascii ? 1 : 2;
    if (end - out >= capacity - size) break;
    end = put_gbk(end, units[i], set);
  }
  *end = '\0';
  return static_cast<int>(end - out);
}

int utf8_to_ucs2(const char* utf8, char16_t* out, int limit) {
  std::string_view rest = utf8_prefix(utf8, limit);
  int count = 0;
  while (count < limit && !rest.empty()) out[count++] = take_utf8(rest);
  out[count] = 0;
  return count;
}

int ucs2_to_utf8(const char16_t* units, char* out) {
  char* end = out;
  for (; *units != 0; ++units) end = put_utf8(end, *units);
  *end = '\0';
  return static_cast<int>(end - out);
}

int utf8_encode_char(char16_t unit, char* out) {
  char* end = put_utf8(out, unit);
  *end = '\0';
  return static_cast<int>(end - out);
}

int utf8_decode_char(const char* utf8, char16_t* unit) {
  std::string_view rest(utf8, std::max<size_t>(utf8_prefix(utf8, 1).size(), 1));
  const char16_t decoded = take_utf8(rest);
  if (unit != nullptr) *unit = decoded;
  return static_cast<int>(rest.data() - utf8);
}

bool reads_as_utf8(std::string_view text) {
  bool beyond_ascii = false;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    if (lead < 0x80) continue;
    const size_t followers = lead >= 0xC2 && lead <= 0xDF   ? 1
                             : lead >= 0xE0 && lead <= 0xEF ? 2
                             : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                            : 0;
    if (followers == 0 || text.size() - at < followers) return false;
    for (const char follower : text.substr(at, followers)) {
      if ((static_cast<uint8_t>(follower) & 0xC0) != 0x80) return false;
    }
    at += followers;
    beyond_ascii = true;
  }
  return beyond_ascii;
}

int utf8_char_count(const char* utf8, int limit) {
  std::string_view rest = utf8_prefix(utf8, limit);
  int count = 0;
  for (; count < limit && !rest.empty(); ++count) take_utf8(rest);
  return count;
}

}  // namespace support
