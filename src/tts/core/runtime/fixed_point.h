// Arithmetic on 16- and 32-bit fixed-point numbers, for processors without floating point. "Qn"
// has n bits behind the point. Text analysis needs none of it.
#pragma once

#include <cstdint>

namespace tts {

struct fx_flags {
  int32_t overflow = 0;
  int32_t carry = 0;
};

// The first sets `overflow` to -1 when it has to clamp, and never clears it.
int16_t fx_saturate16(int32_t& overflow, int32_t value);
int16_t fx_clamp16(int32_t value);

// After an overflow, clears both flags and answers the largest number.
int32_t fx_saturate_flag32(fx_flags& flags, int32_t value);

int32_t fx_add_sat32(int32_t a, int32_t b);
int32_t fx_sub_sat32(int32_t a, int32_t b);

// Both saturate. A negative count shifts the value, widened to 64 bits, right without its sign.
int16_t fx_shl16(int16_t value, unsigned count);
int32_t fx_shl32(int32_t value, int count);

// How far the value can be shifted left; 0 for 0.
int fx_norm16(int16_t value);
int fx_norm32(int32_t value);

// Q31 by Q31. The denominator, given in halves, is at least one half and above the numerator.
int32_t fx_div32(int32_t numerator, int16_t denominator_high, uint16_t denominator_low);

// Q15, of an angle whose full turn is 0x10000.
int16_t fx_cos(uint16_t angle);

// Q20 to Q20, for values from 6 up.
int32_t fx_ln(int32_t value);

// Q20 to Q15, for values above -1.0. Saturates.
int64_t fx_exp(int32_t value);

// A fixed number of Newton steps, which may end one above the root. 0 for values up to 0.
int64_t fx_sqrt64(int64_t value);
int32_t fx_sqrt_q15(int32_t value);  // For values below 2.0.

// e to the power of x / 2^q, in Q16, for q up to 31. Saturates.
int32_t fixed_exp(unsigned q, int32_t x);

// The reciprocal of a value, as mantissa * 2^(exponent - 39). The mantissa is 0 for 0.
struct fixed_pair {
  int16_t mantissa = 0;
  int16_t exponent = 0;
};
fixed_pair fixed_norm_lookup(int32_t value);

// The two distances are compared as 16-bit numbers.
bool nearer_220_than_150(int32_t value);

}  // namespace tts
