// The JSON object of GCSetParam.
#include "gc/params.h"

#include <gtest/gtest.h>

namespace gc {
namespace {

using enum BuildMode;

// Each case starts from these values, so a field the text does not name must keep them. The last
// is true, so that a false read from the text shows.
constexpr CompileParams before = {debug, false, false, true};

TEST(Params, NamesAndWordsMatchInAnyCaseAndValuesAreConverted) {
  // The values stand for buildmode, optimization, gdb and show_input_table. The last two go by
  // whether a value is empty or zero: "no", -2 and [0] give true, "" and {} give false. In
  // optimization, 1.9 counts as 1.
  const std::pair<const char*, CompileParams> cases[] = {
      {"{}", before},
      {"null", before},
      {R"(/* note */ {"BuildMode":"Normal"})", {normal, false, false, true}},
      {R"({"buildmode":"default","Optimization":1})", {release, true, false, true}},
      {R"({"optimization":true,"GDB":"no"})", {debug, true, true, true}},
      {R"({"optimization":1.9,"gdb":[0],"show_input_table":{}})", {debug, true, true, false}},
      {R"({"optimization":null,"gdb":-2,"Show_Input_Table":""})", {debug, false, true, false}}};
  for (const auto& [text, expected] : cases) {
    CompileParams params = before;
    EXPECT_EQ(parse_params(text, params), 0) << text;
    EXPECT_EQ(params, expected) << text;
  }
}

TEST(Params, ARefusedTextChangesNothing) {
  // Text that is no complete object, or has an unknown key, gives 10006; a known key with a value
  // it does not take gives 10007. Where a good gdb comes first, it must not be stored either.
  const std::pair<std::string, int> cases[] = {{"{", 10006},
                                               {"[1]", 10006},
                                               {"1", 10006},
                                               {std::string(5000, '['), 10006},
                                               {R"({"gdb":1,"other":[]})", 10006},
                                               {R"({"gdb":1,"optimization":2})", 10007},
                                               {R"({"optimization":1e30})", 10007},
                                               {R"({"optimization":"1"})", 10007},
                                               {R"({"optimization":{}})", 10007},
                                               {R"({"buildmode":"fast"})", 10007},
                                               {R"({"buildmode":1})", 10007},
                                               {R"({"buildmode":[]})", 10007}};
  for (const auto& [text, code] : cases) {
    CompileParams params = before;
    EXPECT_EQ(parse_params(text.c_str(), params), code) << text.substr(0, 40);
    EXPECT_EQ(params, before) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace gc
