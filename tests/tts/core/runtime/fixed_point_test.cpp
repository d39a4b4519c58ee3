/*
 * Checks the fixed-point helpers in two ways: exact results at the limits, where they must clamp
 * rather than wrap, and closeness to the floating-point functions over sampled ranges. The allowed
 * errors are part of the contract, so a change to a table or a rounding step has to stay within
 * them.
 */
#include "tts/core/runtime/fixed_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tts {
namespace {

// The factors that turn a real number into one with 15 or 20 fraction bits.
constexpr double q15 = 1 << 15;
constexpr double q20 = 1 << 20;

TEST(FixedPoint, SaturatesInsteadOfWrapping) {
  fx_flags flags{.carry = 1};
  EXPECT_EQ(fx_saturate16(flags.overflow, -32768), -32768);
  EXPECT_EQ(fx_saturate_flag32(flags, 5), 5);
  EXPECT_EQ(fx_saturate16(flags.overflow, 32768), 32767);
  // The same 5 now gives INT32_MAX, because the 32768 before it set the overflow flag. The call
  // also leaves both flags at 0, so the order of these lines matters.
  EXPECT_EQ(fx_saturate_flag32(flags, 5), INT32_MAX);
  EXPECT_EQ(flags.overflow | flags.carry, 0);

  // The norms count the left shifts that fill the number up to its sign bit: 0x20000000 takes one.
  // In Q15, 8192 is 0.25, whose root 0.5 is 16384. 185 lies midway between 150 and 220 and counts
  // as not nearer to 220.
  const std::pair<int64_t, int64_t> cases[] = {{fx_add_sat32(INT32_MAX, 1), INT32_MAX},
                                               {fx_sub_sat32(0, INT32_MIN), INT32_MAX},
                                               {fx_sub_sat32(-2, INT32_MAX), INT32_MIN},
                                               {fx_shl16(-2, 14), -32768},
                                               {fx_shl16(2, 14), 32767},
                                               {fx_shl16(1, 40), 32767},
                                               {fx_shl16(0, 15), 0},
                                               {fx_shl32(1, 30), 1 << 30},
                                               {fx_shl32(-3, 30), INT32_MIN},
                                               {fx_shl32(1, 99), INT32_MAX},
                                               {fx_shl32(20, -2), 5},
                                               {fx_shl32(-20, -2), INT32_MIN},
                                               {fx_norm16(0), 0},
                                               {fx_norm16(-1), 15},
                                               {fx_norm16(1), 14},
                                               {fx_norm16(0x4000), 0},
                                               {fx_norm32(-1), 31},
                                               {fx_norm32(0x20000000), 1},
                                               {fx_cos(0), 32767},
                                               {fx_cos(0x4000), 0},
                                               {fx_cos(0x8000), -32768},
                                               {fx_exp(INT32_MAX), INT64_MAX},
                                               {fixed_exp(0, 11), INT32_MAX},
                                               {fixed_exp(0, -12), 0},
                                               {fx_sqrt64(-4), 0},
                                               {fx_sqrt64(int64_t{1} << 62), int64_t{1} << 31},
                                               {fx_sqrt_q15(8192), 16384},
                                               {nearer_220_than_150(185), false},
                                               {nearer_220_than_150(186), true}};
  for (const auto& c : cases) EXPECT_EQ(c.first, c.second) << &c - cases;
}

TEST(FixedPoint, FollowsTheRealFunctions) {
  for (int angle = 0; angle < 0x10000; angle += 37) {
    // 0x8000 is half a turn, so the loop covers a full one.
    ASSERT_NEAR(fx_cos(angle), q15 * std::cos(std::numbers::pi * angle / q15), 2.5) << angle;
  }
  // Steps of seven percent sample each size of x about equally, and ceil keeps x whole and
  // growing.
  for (double x = 6; x < INT32_MAX; x = std::ceil(x * 1.07)) {
    const bool coarse = x < 105 || (x >= 524 && x < 10500);  // The first intervals of the table.
    ASSERT_NEAR(fx_ln(x) / q20, std::log(x / q20), coarse ? 0.03 : 1e-4) << x;
  }
  for (int32_t x = -(1 << 20) + 1; x < 12 << 20; x += 30011) {
    // Compares the ratio, since from -1 to 12 the result grows far too much for one absolute
    // limit.
    ASSERT_NEAR(fx_exp(x) / q15 / std::exp(x / q20), 1, 1e-3) << x;
  }
  for (const unsigned q : {4, 8, 14}) {
    for (int32_t x = -(8 << q); x < 10 << q; x += 1 + (1 << q) / 37) {
      // x has q fraction bits and the result 16. The loop ends below 10 because e^11 times 65536
      // no longer fits in 31 bits, the case that clamps above.
      const double exact = 65536 * std::exp(std::ldexp(x, -static_cast<int>(q)));
      ASSERT_NEAR(fixed_exp(q, x), exact, 2 + exact * 1e-4) << x;
    }
  }
  // The divisors all have bit 30 as their highest, and exceed the dividend, so the quotient stays
  // below 1 in Q31.
  for (uint32_t divisor = 0x40000000; divisor < 0x80000000; divisor += 0x00ABCDEF) {
    ASSERT_NEAR(fx_div32(0x30000000, divisor >> 16, divisor), std::ldexp(0x30000000, 31) / divisor,
                64);
  }
  for (const int32_t value : {1, 3, -1000, 123456789, INT32_MAX, INT32_MIN}) {
    const fixed_pair reciprocal = fixed_norm_lookup(value);
    // The mantissa carries the sign, so that value times its reciprocal is near +1 for negative
    // values too.
    EXPECT_NEAR(std::ldexp(reciprocal.mantissa, reciprocal.exponent - 39) * value, 1, 2e-4);
  }
}

}  // namespace
}  // namespace tts
