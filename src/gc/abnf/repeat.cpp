// A repeat is a number, then perhaps a sign, then perhaps a second number.
#include "gc/abnf/repeat.h"

#include "gc/error_codes.h"
#include "gc/net/compile_net.h"
#include "support/text/ascii.h"

namespace gc {
namespace {

// Turns the text of a repeat into its two bounds by cutting digits, a sign and more digits from
// the front.
constexpr size_t most_digits = 2;

std::string_view take_digits(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_of("+-"));
  text.remove_prefix(digits.size());
  return digits;
}

}  // namespace

int parse_repeat(std::string_view text, int& minimum, int& maximum) {
  if (text.empty()) return error::empty_token;
  if (text.find_first_not_of(repeat_characters) != std::string_view::npos)
    return error::illegal_repeat;
  const std::string_view first = take_digits(text);
  if (first.empty()) return error::illegal_repeat;
  if (first.size() > most_digits) return error::repeat_too_large;
  // Both bounds start equal, and the sign then changes one of them: "2-5" raises the maximum to 5,
  // "3-" lowers the minimum to 0, and "2+" lifts the upper limit.
  minimum = maximum = support::parse_int(first);
  if (text.empty()) return error::ok;

  const bool unbounded = text.front() == '+';
  text.remove_prefix(1);
  const std::string_view second = take_digits(text);
  if (second.size() > most_digits) return error::repeat_too_large;
  // Refuses a second sign, as in "2-5-", and a number after a plus, as in "2+5".
  if (!text.empty() || (unbounded && !second.empty())) return error::illegal_repeat;
  if (unbounded) {
    maximum = unbounded_repeat;
  } else if (second.empty()) {
    minimum = 0;
  } else {
    maximum = support::parse_int(second);
  }
  // Catches reversed bounds such as "5-2". The output parameters have been written by then, so
  // they mean nothing after a failure.
  if (maximum < minimum) return error::illegal_repeat;
  return maximum == 0 ? error::meaningless_repeat : error::ok;
}

}  // namespace gc
