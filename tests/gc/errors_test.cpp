// The texts of errors, and the view through which a host sees them.
#include "gc/errors.h"

#include <gtest/gtest.h>

namespace gc {
namespace {

TEST(Errors, DescriptionsNameSeverityCodeAndTitle) {
  // A known code without a title ends after the colon and a space, as 10005 does, while an unknown
  // one such as 12345 gets a sentence of another form.
  const std::pair<int, const char*> cases[] = {
      {-2, "Error: C-2: Exception."},
      {10001, "Fatal error: C10001: Out of memory."},
      {10004, "Sorry: C10004: Not implement."},
      {10005, "Error: C10005: "},
      {12345, "Unknown error C12345."},
      {40012, "Internal compiler error: C40012: Building dictionary to binary failed."},
      {50001, "Error: C50001: Encoding validating failed."},
      {50002, "Unknown error C50002."}};
  for (const auto& [code, description] : cases) {
    ErrorRecord record;
    record.set_code(code);
    EXPECT_STREQ(record.view().description, description);
  }
}

TEST(Errors, DetailsTakeTheirArgumentsAndEndAt1023Bytes) {
  // The argument holds a '%' of its own, which must come out unchanged.
  EXPECT_EQ(format_error(10007, "%n", 7), "Error: C10007: Invalid value %n for parameter 7.");
  EXPECT_EQ(format_error(10029), "Error: C10029: ");
  // An unknown code has no format to take the argument, so it is dropped.
  EXPECT_EQ(format_error(12345, "x"), "Unknown error C12345.");
  // The limit covers the whole text: the 39 bytes before the path leave room for 984 of its 2000.
  EXPECT_EQ(format_error(10015, std::string(2000, 'x')),
            ("Fatal error: C10015: Cannot open file: " + std::string(2000, 'x')).substr(0, 1023));
}

TEST(Errors, FormatsStandInForTheirArgumentsAndStopAtALastPercent) {
  const struct {
    std::string_view format;
    std::string text;
  } cases[] = {{"a %s b %d.", "a 1 b 2."},
               {"%s%s%s", "12"},
               {"ends in %", "ends in "},
               {"%s %", "1 "},
               {"%", ""},
               {"", ""},
               {"no conversion", "no conversion"}};
  for (const auto& c : cases) {
    // Both conversions take whichever argument is next, a number for "%s" too. With two arguments
    // the third "%s" yields nothing.
    EXPECT_EQ(fill_in(c.format, {ErrorArgument("1"), ErrorArgument(2)}), c.text) << c.format;
  }
}

TEST(Errors, ACopyHasAViewOfItsOwnThatFollowsEachChange) {
  ErrorRecord original;
  original.set("/a", 3, 4, 30003, "first");
  ErrorRecord copy = original;
  // Resetting the original shows whether the copy's view still points into it.
  original.reset();
  EXPECT_STREQ(original.view().file, "");
  // Only the code and the description made from it change; file, line, column and details stay.
  copy.set_code(-1);
  EXPECT_EQ(format_error_info(copy),
            "Location: File /a, Line 3, Column: 4.\nErrorcode: -1.\n"
            "Description: Error: C-1: Fail.\nDetails: first\n");
  // Far longer than "/a" and "first", so the text may need new storage, and a view not renewed
  // after the change would point to the old one.
  const std::string long_text(100, 'x');
  copy.set_file(long_text);
  EXPECT_EQ(copy.view().file, long_text);
  copy.set_details(long_text);
  EXPECT_EQ(copy.view().details, long_text);
  EXPECT_EQ(copy.view().code, -1);
  EXPECT_EQ(copy.view().size, sizeof(void*) == 4 ? 48 : 56);
}

}  // namespace
}  // namespace gc
