// Conversion between GBK, UCS-2 and UTF-8, and from traditional to simplified characters.
//
// No conversion fails: a character without a mapping is dropped, and a full output ends the work.
// The tables are compiled in and indexed directly, so there is nothing to set up and any thread may
// call. Counts and capacities are in units of the text that they describe.
#pragma once

#include <string>
#include <string_view>

namespace support {

// The builder's set is code page 936. The grammar compiler's set lacks kana, bopomofo and most
// drawing symbols, and decodes full-width digits and letters to ASCII.
enum class conversion_set { builder, compiler };

// Whole texts. Each ends at its first zero byte, if it has one.

std::string gbk_to_utf8(std::string_view gbk, conversion_set set = conversion_set::builder);
std::string utf8_to_gbk(std::string_view utf8, conversion_set set = conversion_set::builder);
std::u16string utf8_to_ucs2(std::string_view utf8);

// As above, added to the end of `out`: the forms for filling one large text.
void append_gbk_as_utf8(std::string& out, std::string_view gbk,
                        conversion_set set = conversion_set::builder);
void append_utf8_as_ucs2(std::u16string& out, std::string_view utf8);

// GBK to GBK, through the builder's set.
std::string trad_to_simp(std::string_view gbk);

// Into the caller's buffers. Each ends its output with a zero and returns the count before it.

int gbk_to_ucs2(const char* gbk, int length, char16_t* out, int capacity,
                conversion_set set = conversion_set::builder);

// The builder's set stops at a zero unit; the compiler's converts all `count` units.
int ucs2_to_gbk(const char16_t* units, int count, char* out, int capacity,
                conversion_set set = conversion_set::builder);

// Decodes at most `limit` characters of a zero-terminated text; `out` has room for limit + 1.
int utf8_to_ucs2(const char* utf8, char16_t* out, int limit);

// `out` has room for three bytes a unit, and one more.
int ucs2_to_utf8(const char16_t* units, char* out);

// `out` has room for four bytes.
int utf8_encode_char(char16_t unit, char* out);

// Returns the bytes consumed, 1 to 3. A byte that begins no sequence of two or three bytes stands
// for itself, so a four-byte sequence comes out byte by byte. Overlong forms are accepted: C0 80
// gives a zero unit. `unit` may be null.
int utf8_decode_char(const char* utf8, char16_t* unit);

// Whether the text is well-formed UTF-8 with at least one character beyond ASCII. GBK text with
// Chinese in it almost never is, since its second bytes seldom follow the rules of UTF-8.
bool reads_as_utf8(std::string_view text);

// The characters of a zero-terminated text, counting no further than `limit`.
int utf8_char_count(const char* utf8, int limit);

}  // namespace support
