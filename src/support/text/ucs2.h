// Zero-terminated UCS-2 strings in the caller's buffers. Lengths and capacities count units. Mind
// the order of the arguments: some routines take the destination first, some the source.
#pragma once

#include <cstdio>

#include "support/text/conversion.h"

namespace support {

int ucs2_len(const char16_t* text);

// These return the number of units copied. All but ucs2_copy_raw add a zero unit.
int ucs2_copy_n(const char16_t* source, int count, char16_t* destination);
int ucs2_copy(char16_t* destination, const char16_t* source);
int ucs2_copy_raw(char16_t* destination, const char16_t* source, int count);
int ucs2_cpy(const char16_t* source, char16_t* destination);
int ucs2_cat(const char16_t* source, char16_t* destination);

// These write at most `capacity` or `room` units, the zero included, and return the source's
// length, or -1 when it was cut. Without any room, ucs2_ncpy returns 0.
int ucs2_ncpy(const char16_t* source, char16_t* destination, int capacity);
int ucs2_ncat(const char16_t* source, char16_t* destination, int room);

// 0 or 1.
int ucs2_differs(const char16_t* a, const char16_t* b);
// -1, 0 or 1.
int ucs2_cmp(const char16_t* a, const char16_t* b);

// The first occurrence of the pattern, or null. Takes linear time.
const char16_t* ucs2_find(const char16_t* text, int text_length, const char16_t* pattern,
                          int pattern_length);

// Widens at most 511 bytes; `out` has room for 512 units.
int ascii_to_ucs2(const char* bytes, int length, char16_t* out);

// A small printf: %d and %x take an int, %f a double, %s a UCS-2 text, and %% writes a '%';
// any other conversion writes nothing. Returns the units written. A conversion that does not fit is
// left out whole, and the result is then capacity - 1.
int ucs2_format(char16_t* destination, int capacity, const char* format, ...);

// Returns 1 when the second byte was written.
int write_utf16le_bom(std::FILE* stream);

// Second entry points to the conversions, all of one shape: input, its length, output. The UTF-8
// ones read up to the terminating zero whatever the length.

inline int gbk_to_ucs2_sized(const char* gbk, int length, char16_t* out, int capacity,
                             conversion_set set = conversion_set::builder) {
  return gbk_to_ucs2(gbk, length, out, capacity, set);
}
inline int ucs2_to_gbk_sized(const char16_t* units, int count, char* out, int capacity,
                             conversion_set set = conversion_set::builder) {
  return ucs2_to_gbk(units, count, out, capacity, set);
}
inline int utf8_to_ucs2_sized(const char* utf8, int /*length*/, char16_t* out, int limit) {
  return utf8_to_ucs2(utf8, out, limit);
}
inline int ucs2_to_utf8_sized(const char16_t* units, int /*count*/, char* out) {
  return ucs2_to_utf8(units, out);
}

}  // namespace support
