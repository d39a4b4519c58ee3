// The compiler computes the tables from power series; no floating point is left at run time.
#include "tts/core/runtime/fixed_point.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numbers>
#include <utility>

namespace tts {
namespace {

constexpr int32_t one_q15 = 1 << 15;
constexpr int32_t one_q16 = 1 << 16;
constexpr int32_t one_q20 = 1 << 20;

// For x from -1 up.
constexpr double series_exp(double x) {
  double sum = 1;
  double term = x;
  // The loop ends when a term is too small to change the sum; for x = 0 that is at once, with 1.
  for (int n = 2; sum + term != sum; term *= x / n++) sum += term;
  return sum;
}

constexpr double series_cos(double x) {
  double sum = 0;
  double term = 1;
  // Fifteen terms, up to x^28. At pi, the largest x used here, the first one left out is about
  // 3e-18.
  for (int n = 2; n < 32; term *= -x * x / (n * (n - 1)), n += 2) sum += term;
  return sum;
}

// For x up to a little above 1.
constexpr double series_ln(double x) {
  double sum = 0;
  // Doubling brings x to 0.7 or more, where the series below converges quickly: 0.5 becomes 1 and
  // leaves -ln 2. Zero would never get there, so x must be positive.
  for (; x < 0.7; x *= 2) sum -= std::numbers::ln2;
  const double ratio = (x - 1) / (x + 1);
  double power = ratio;
  for (int n = 1; n < 16; power *= ratio * ratio, n += 2) sum += 2 * power / n;
  return sum;
}

template <typename T, size_t Size, typename Function>
constexpr std::array<T, Size> tabulate(Function function) {
  std::array<T, Size> table{};
  for (int i = 0; T & entry : table) {
    const double value = function(i++);
    // The cast cuts towards zero, so the half added beforehand rounds to nearest on either side of
    // zero.
    entry = static_cast<T>(value < 0 ? value - 0.5 : value + 0.5);
  }
  return table;
}

// Half a turn in 256 steps, with both ends included. Only entry 0 needs the limit, since 1.0 would
// be 32768.
constexpr auto cosines = tabulate<int16_t, 257>([](int k) {
  return std::min<double>(one_q15 * series_cos(std::numbers::pi * k / 256), INT16_MAX);
});

// ln and exp share a grid of 2000 intervals, from 524 to 1.0 in Q20, with two points beyond it for
// the interpolation.
constexpr int32_t grid_start = 524;
constexpr int32_t grid_intervals = 2000;
using grid_table = std::array<int32_t, grid_intervals + 2>;

constexpr double grid_point(int i) {
  return double{grid_start} / one_q20 + static_cast<double>(i) / grid_intervals;
}

constexpr grid_table logarithms =
    tabulate<int32_t, grid_intervals + 2>([](int i) { return one_q20 * series_ln(grid_point(i)); });
constexpr grid_table exponentials = tabulate<int32_t, grid_intervals + 2>(
    [](int i) { return one_q15 * series_exp(grid_point(i)); });

// Along the parabola through the three points from the value's interval on.
int32_t interpolate(const grid_table& table, int32_t value) {
  // Values below the grid are read as its first point, and values must not exceed 1.0. There the
  // product is 2096104000, still within 32 bits, and the interval is 1999, so points[2] is the
  // last of the 2002 entries.
  const int32_t place = (std::max(value, grid_start) - grid_start) * grid_intervals;
  const int32_t* points = &table[place / one_q20];
  const int64_t fraction = place % one_q20;
  const int64_t slope = points[1] - points[0];
  const int64_t bend = points[2] - 2 * points[1] + points[0];
  // With f as the fraction of the interval, this is slope * f + bend * f * (f - 1) / 2, kept in
  // Q20 until the rounding below.
  const int64_t rise = fraction * (slope + (fraction - one_q20) * bend / (2 * one_q20));
  return points[0] + static_cast<int32_t>((rise + one_q20 / 2) >> 20);
}

// Q16 holds e^k from this k to that one.
constexpr int lowest_power = -11;
constexpr int highest_power = 11;

// Unsigned, because e^11 in Q16 is about 3.92e9, and e^12 would not fit even so. At the other end
// e^-11 rounds to 1 and e^-12 would round to 0. Negative powers are divided out because series_exp
// takes no x below -1.
constexpr auto whole_powers = tabulate<uint32_t, highest_power - lowest_power + 1>([](int i) {
  const int k = lowest_power + i;
  return k < 0 ? one_q16 / series_exp(-k) : one_q16 * series_exp(k);
});
constexpr auto falling_powers =
    tabulate<int32_t, 257>([](int i) { return one_q16 * series_exp(-i / 256.0); });

constexpr int32_t lowest_mantissa = 0x4000;
constexpr int32_t mantissa_step = 16;
// 2^29 / m for m from 0x4000 to 0x8000, running from 32767 (limited from 32768) down to 16384. The
// last entry serves as the right-hand neighbour in the interpolation.
constexpr auto reciprocals = tabulate<int16_t, lowest_mantissa / mantissa_step + 1>([](int i) {
  return std::min<double>(double{1 << 29} / (lowest_mantissa + mantissa_step * i), INT16_MAX);
});

int32_t clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int64_t magnitude(int64_t value) { return value < 0 ? -value : value; }

}  // namespace

int16_t fx_saturate16(int32_t& overflow, int32_t value) {
  if (!std::in_range<int16_t>(value)) overflow = -1;
  return fx_clamp16(value);
}

int16_t fx_clamp16(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

int32_t fx_saturate_flag32(fx_flags& flags, int32_t value) {
  if (flags.overflow == 0) return value;
  flags = {};
  return INT32_MAX;
}

int32_t fx_add_sat32(int32_t a, int32_t b) { return clamp32(int64_t{a} + b); }
int32_t fx_sub_sat32(int32_t a, int32_t b) { return clamp32(int64_t{a} - b); }

int16_t fx_shl16(int16_t value, unsigned count) {
  // Fifteen places already push any value but 0 to a limit, so larger counts change nothing.
  return fx_clamp16(value << std::min(count, 15U));
}

int32_t fx_shl32(int32_t value, int count) {
  if (count >= 0) return clamp32(int64_t{value} << std::min(count, 31));
  // A 64-bit shift by 64 or more is undefined, so these counts are answered here.
  if (count <= -64) return 0;
  const uint64_t shifted = static_cast<uint64_t>(int64_t{value}) >> -count;
  // Positive values always fit. A negative one shifted by up to 32 places is still too large and
  // gives INT32_MIN; by 33 it gives INT32_MAX.
  return shifted <= INT32_MAX ? static_cast<int32_t>(shifted) : INT32_MIN;
}

int fx_norm16(int16_t value) { return value == 0 ? 0 : fx_norm32(value) - 16; }

int fx_norm32(int32_t value) {
  if (value == 0) return 0;
  // The complement lets negative values count their leading ones: -1 gives 31 and INT32_MIN gives
  // 0.
  return std::countl_zero(static_cast<uint32_t>(value < 0 ? ~value : value)) - 1;
}

// Takes a first reciprocal from the high half and improves it with one Newton step, guess * (2 -
// denominator * guess), where INT32_MAX stands for 2.0 in Q30. The product with the numerator is
// Q28 after the shift, and the 8 brings it to Q31. A quarter by a half gives 1073741816, against
// an exact 1073741824.
int32_t fx_div32(int32_t numerator, int16_t denominator_high, uint16_t denominator_low) {
  const int64_t denominator = denominator_high * one_q16 + denominator_low;
  const int64_t guess_q14 = denominator_high > 0x4000 ? 0x20000000 / denominator_high : INT16_MAX;
  const int64_t correction_q30 = INT32_MAX - (denominator * guess_q14 >> 15);
  const int64_t reciprocal_q29 = clamp32(correction_q30 * guess_q14 >> 15);
  return clamp32((numerator * reciprocal_q29 >> 32) * 8);
}

int16_t fx_cos(uint16_t angle) {
  constexpr int steps = 128;
  const bool mirrored = angle >= 0x8000;
  // The second half of the turn reads the table backwards. Angle 0xC000 gives index 127 with
  // fraction 128, which is entry 128, the zero at a quarter turn.
  const int index = mirrored ? 511 - angle / steps : angle / steps;
  const int fraction = mirrored ? steps - angle % steps : angle % steps;
  const int sum = cosines[index] * (steps - fraction) + cosines[index + 1] * fraction;
  return static_cast<int16_t>(sum >> 7);
}

int32_t fx_ln(int32_t value) {
  constexpr int32_t ln_10 = 2414435;
  // Small values are scaled by 100 to reach the grid, and 2 ln 10 is taken off again. From 6 up
  // the product is at least 600, past the grid's start.
  if (value < grid_start) return interpolate(logarithms, std::max(value, 0) * 100) - 2 * ln_10;
  int32_t decades = 0;
  // 2.0 becomes 0.2 with one decade, so the answer is ln 0.2 + ln 10.
  for (; value > one_q20; value /= 10) ++decades;
  return interpolate(logarithms, value) + decades * ln_10;
}

int64_t fx_exp(int32_t value) {
  constexpr int64_t e_numerator = 27182;
  constexpr int64_t e_denominator = 10000;
  // Computes e^(x + 1) and divides it by 2.7182, as the grid holds no negative values.
  if (value < 0) return interpolate(exponentials, value + one_q20) * e_denominator / e_numerator;
  int64_t power = interpolate(exponentials, value % one_q20);
  for (int32_t whole = value / one_q20; whole > 0; --whole) {
    // Multiplies by 2.7182 for each whole unit. Splitting off the remainder keeps the products
    // within 64 bits, and the test stops before the quotient's product could overflow.
    const int64_t quotient = power / e_denominator;
    if (quotient >= INT64_MAX / e_numerator) return INT64_MAX;
    power = quotient * e_numerator + power % e_denominator * e_numerator / e_denominator;
  }
  return power;
}

int64_t fx_sqrt64(int64_t value) {
  if (value <= 0) return 0;
  const auto square = static_cast<uint64_t>(value);
  uint64_t root = square;
  // Starting at the value itself, the root roughly halves until it is close. It may then alternate
  // between two neighbours: 8 goes 4, 3, 2, 3, 2 and is at 3 after the fiftieth step. It never
  // reaches 0, so the division is defined.
  for (int step = 0; step < 50; ++step) root = (root + square / root) / 2;
  return static_cast<int64_t>(root);
}

int32_t fx_sqrt_q15(int32_t value) {
  if (value <= 0) return 0;
  const uint32_t square = static_cast<uint32_t>(value) * one_q15;
  auto root = static_cast<uint32_t>(value);
  // Ten steps are just enough for the smallest value: 1 goes to 16384, 8193 and so on, and arrives
  // at 181 on the tenth.
  for (int step = 0; step < 10; ++step) root = (root + square / root) / 2;
  return static_cast<int32_t>(root);
}

// e^x = e^k * e^-(k - x), with k the whole number at or above x.
int32_t fixed_exp(unsigned q, int32_t x) {
  const int64_t unit = int64_t{1} << q;
  const int64_t k = (x + unit - 1) >> q;
  if (k < lowest_power) return 0;
  if (k > highest_power) return INT32_MAX;
  // For x = 1.5, k is 2 and the distance 0.5 gives entry 128 of falling_powers, e^-0.5. The
  // distance stays below 1, so points[1] exists.
  const int64_t place = (k * unit - x) * 256;
  const int32_t* points = &falling_powers[static_cast<size_t>(place >> q)];
  const int64_t falling = points[0] + ((points[1] - points[0]) * (place % unit) >> q);
  return clamp32(whole_powers[static_cast<size_t>(k - lowest_power)] * falling >> 16);
}

fixed_pair fixed_norm_lookup(int32_t value) {
  constexpr int exponent_bias = 6;
  if (value == 0) return {0, -exponent_bias};
  const int32_t size = clamp32(magnitude(value));
  const int shift = fx_norm32(size);
  // The shift puts the leading bit in place, so the upper half lies from 0x4000 to 0x7FFF. For 3
  // it is 0x6000, the mantissa 21845 and the exponent 23: 21845 / 2^16 is about a third.
  const int32_t place = (size << shift >> 16) - lowest_mantissa;
  const int16_t* points = &reciprocals[place / mantissa_step];
  const int found = points[0] + (points[1] - points[0]) * (place % mantissa_step) / mantissa_step;
  return {static_cast<int16_t>(value < 0 ? -found : found),
          static_cast<int16_t>(shift - exponent_bias)};
}

bool nearer_220_than_150(int32_t value) {
  const auto distance = [&](int64_t to) { return static_cast<int16_t>(magnitude(value - to)); };
  // A tie is false: 185 is 35 away from both.
  return distance(220) < distance(150);
}

}  // namespace tts
