/*
 * Writes small XML settings and phone-cost tables to a scratch directory, loads them, and checks
 * status codes, loaded state and reported messages. In the fixture, load_costs writes a table and
 * calls load_settings, which wraps the settings in XML and fills state_. costs_ refers into
 * state_, so it shows the outcome of the latest load. Several loads in one test share that state,
 * and some expectations depend on what an earlier load left there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fuzzy_match/state.h"
#include "fuzzy_match/text.h"
#include "tests/scratch_directory.h"

namespace fuzzy_match {
namespace {

using testing::ElementsAre;

class FuzzyConfiguration : public testing::Test {
 protected:
  int load_settings(const std::string& settings) {
    // An unrelated element stands first, so the loader has to look past it to find FuzzyMatchCfg.
    const std::string xml = "<Other/><FuzzyMatchCfg>" + settings + "</FuzzyMatchCfg>";
    return load_fuzzy_cfg(handle_, directory_.write("fm.xml", xml), state_);
  }

  int load_costs(std::string_view table) {
    // The settings name the table without a directory, so it has to lie beside fm.xml. CostType
    // follows PhoneCost, so a table that fails leaves cost_type unchanged.
    directory_.write("cost.txt", table);
    return load_settings("<PhoneCost>cost.txt</PhoneCost><CostType>2</CostType>");
  }

  scratch_directory directory_;
  FuzzyMatchHandle handle_;
  FuzzyMatchState state_;
  // A reference, so it follows reloads of state_; it has to be declared after state_.
  const PhoneCostTable& costs_ = state_.phone_costs;
};

TEST_F(FuzzyConfiguration, ReadsSettingsLeniently) {
  // Numbers are read up to the first character that does not fit, so +2abc gives 2, and the empty
  // CostType after it does not reset that.
  ASSERT_EQ(load_settings("<CostType>+2abc</CostType><CostType/><WsFormat>5</WsFormat>"
                          "<default_res_bin>/res.bin</default_res_bin><Unknown>1</Unknown>"
                          "<ThresholdFactor><Y7>.25e1x</Y7><X2>0.5</X2><T3>inf</T3><T9/>"
                          "<T0>9</T0><T11>9</T11><T>9</T></ThresholdFactor>"),
            ok);
  EXPECT_EQ(state_.cost_type, 2U);
  EXPECT_TRUE(state_.ws_format);
  EXPECT_EQ(handle_.default_res_bin, directory_.path("/res.bin"));
  // The digit d after the letter picks slot d - 1: Y7 reads .25e1 as 2.5 into slot 6, and T3 turns
  // inf into 0. The empty T9, and T0, T11 and T, leave the 1s in place.
  EXPECT_THAT(state_.threshold_factors, ElementsAre(1, 0.5, 0, 1, 1, 1, 2.5, 1, 1, 1));
  // The tag's digit, 7, rather than its slot, 6; the empty T9 does not raise it.
  EXPECT_EQ(state_.highest_factor_index, 7U);
}

TEST_F(FuzzyConfiguration, FailsWithACodeAndNoHandle) {
  const std::string unreadable =
      "fuzzy_match dll open cfg fail! path = " + directory_.path("bad.xml");
  // Grows to 333,334 openings without a closing tag, which has to come back as a status instead of
  // exhausting the stack.
  std::string nested;
  while (nested.size() < 1'000'000) nested += "<a>";
  const struct {
    std::string xml;
    int status;
    std::string reported;
  } cases[] = {{"<open", 2, unreadable},
               {"<?xml version=\"1.0\"?><a>cut short \xF0", 2, unreadable},
               {nested, 2, unreadable},
               {"<Other/>", 3, ""},
               {"<FuzzyMatchCfg><PhoneCost>none</PhoneCost></FuzzyMatchCfg>", 8,
                "Error: can not open file !"}};
  // Static, so that the lambda can use it without a capture.
  static std::string errors;
  SetMessageSink([](MessageLevel level, const char* text) {
    if (level == message_error) errors += text;
  });
  for (const auto& c : cases) {
    FuzzyMatchHandle* handle = nullptr;
    errors.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(InitFuzzyMatch(directory_.write("bad.xml", c.xml).c_str(), &handle), c.status);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(errors, c.reported);
    EXPECT_EQ(handle, nullptr);
  }
  // Without this, messages from later tests would still be appended to errors.
  SetMessageSink(nullptr);
}

TEST_F(FuzzyConfiguration, BoundsTheNestingNotTheNumberOfTags) {
  const auto repeat = [](std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
  };
  // The first two rows hold thousands of tags or comments but little nesting. Something that looks
  // like a tag inside a quoted attribute, a comment or CDATA adds no depth, and the slash in x='/'
  // does not close its element.
  const struct {
    std::string settings;
    int status;
  } cases[] = {
      {repeat("<!-- a note -->", 2100) + "<CostType>2</CostType>", ok},
      {repeat("<Unknown a='<b>'>1</Unknown><Empty/>", 2100) + "<CostType>2</CostType>", ok},
      {"<!-- " + repeat("<a>", 300) + " --><![CDATA[" + repeat("<a>", 300) +
           "]]><CostType>2</CostType>",
       ok},
      // With FuzzyMatchCfg, 256 elements deep; then one more.
      {repeat("<a>", 255) + repeat("</a>", 255) + "<CostType>2</CostType>", ok},
      {repeat("<a>", 256) + repeat("</a>", 256) + "<CostType>2</CostType>", 2},
      {repeat("<a x='/'>", 256) + repeat("</a>", 256), 2},
  };
  for (const auto& c : cases) {
    // The cases share one state; the reset shows afterwards whether CostType was applied or the
    // file was refused before that.
    state_.cost_type = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(load_settings(c.settings), c.status) << c.settings.substr(0, 40);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(state_.cost_type, c.status == ok ? 2U : 0U) << c.settings.substr(0, 40);
  }
}

TEST_F(FuzzyConfiguration, RefusesMorePhonesThanHaveCodes) {
  const auto table_of = [](int phones) {
    std::string header = "#";
    for (int k = 0; k < phones; ++k) header += " p" + std::to_string(k);
    return header + "\n# 0\n";
  };
  const struct {
    std::string table;
    int status;
    size_t phones;
  } cases[] = {{table_of(56), ok, 56},
               {table_of(57), bad_phone_costs, 0},
               {table_of(2000), bad_phone_costs, 0},
               {table_of(56) + "# p1 p2\n", ok, 56}};  // A second header line is a row.
  for (const auto& c : cases) {
    // A fresh state, since phones kept from an earlier case would count towards this one.
    FuzzyMatchState state;
    directory_.write("cost.txt", c.table);
    EXPECT_EQ(load_fuzzy_cfg(handle_,
                             directory_.write("fm.xml",
                                              "<FuzzyMatchCfg><PhoneCost>cost.txt"
                                              "</PhoneCost></FuzzyMatchCfg>"),
                             state),
              c.status)
        << c.table.size();
    EXPECT_EQ(state.phone_list.size(), c.phones) << c.table.size();
    // 56 phones and the gap's # make 57; a refused table must not grow the map past that either.
    EXPECT_LE(state.phone_map.size(), 57U);
  }
}

TEST_F(FuzzyConfiguration, KeepsTheFirstCostOfEachPair) {
  // Columns follow the header after the gap, so row a gives 7 for the gap, 0 for itself and 3 for
  // o, and the second row a changes nothing. Row o stops after 6, and its missing costs read as 0.
  // Ids outside the table cost 10.
  ASSERT_EQ(load_costs("\n#  a o\r\n# 0 7 7\na 7 0 3\na 1 1 1\no 6\n"), ok);
  EXPECT_THAT(state_.phone_list, ElementsAre("a", "o"));
  EXPECT_EQ(state_.vocabulary(), 65U);
  EXPECT_EQ(costs_.cost(0, 1), 3);
  EXPECT_EQ(costs_.cost(1, gap_id), 6);
  EXPECT_EQ(costs_.cost(1, 0), 0);
  EXPECT_EQ(costs_.cost(0, 2), 10);
  EXPECT_EQ(costs_.cost(-2, 0), 10);

  // The phones keep their ids although this header names them in reverse. Pair (0, 1) keeps its 3,
  // while (1, 0), which the short row left out, is still open and takes 5.
  ASSERT_EQ(load_costs("# o a\na 5 5 5\no 5 5 5\n"), ok);
  EXPECT_THAT(state_.phone_list, ElementsAre("a", "o"));
  EXPECT_EQ(costs_.cost(0, 1), 3);
  EXPECT_EQ(costs_.cost(1, 0), 5);
}

TEST_F(FuzzyConfiguration, UnknownRowLeavesTheBuiltInCosts) {
  // Row e is not in the header, so the good row a before it is dropped too and the built-in costs
  // answer: 0 for equal phones, 7 against the gap, 10 otherwise. The header's names stay in the
  // map.
  EXPECT_EQ(load_costs("# a o\na 1 1 1\ne 1 1 1\n"), bad_phone_costs);
  EXPECT_EQ(state_.cost_type, 0U);
  EXPECT_EQ(state_.phone_map.size(), 3U);
  EXPECT_EQ(costs_.cost(1, 1), 0);
  EXPECT_EQ(costs_.cost(gap_id, 1), 7);
  EXPECT_EQ(costs_.cost(0, 1), 10);
}

TEST_F(FuzzyConfiguration, BinaryCostsLoadBackOnlyWhenWhole) {
  using namespace std::string_literals;
  ASSERT_EQ(load_costs("# an\n# 0 1\nan 2 0.5\n"), ok);
  const std::string path = directory_.path("cost.bin");
  // The temporary File ends with this statement, so the bytes are on disk before they are read
  // back.
  ASSERT_EQ(costs_.save_binary(File(std::fopen(path.c_str(), "wb")).get(), state_.phone_list), ok);
  const std::string bytes = file_bytes(path);
  ASSERT_EQ(bytes, "\2\0\0\0\2\0\0\0an\0\0\0\0\0\0\x80\x3F\0\0\0\x40\0\0\0\x3F"s);

  FuzzyMatchState loaded;
  const auto load = [&](const std::string& content) {
    const File file(std::fopen(directory_.write("cost.bin", content).c_str(), "rb"));
    return loaded.phone_costs.load_binary(file.get(), loaded.phone_map, loaded.phone_list);
  };
  // The whole is 26 bytes: 8 for the count and the name's length, 2 for the name and 16 for four
  // costs. Each shorter prefix has to fail.
  for (size_t size = 0; size < bytes.size(); ++size) EXPECT_EQ(load(bytes.substr(0, size)), 8);
  EXPECT_EQ(load("\xFF\xFF\xFF\x7F" + bytes), 8);
  // The 200 bytes of name and 16 of costs are present, so it is the name's length that is refused,
  // not a missing end.
  EXPECT_EQ(load("\2\0\0\0\xC8\0\0\0"s + std::string(216, 'a')), 8);
  std::string phones_57 = "\x3A\0\0\0"s;  // Names of one byte, and their costs.
  for (int k = 0; k < 57; ++k) phones_57 += "\1\0\0\0"s;
  // With 57 names and 58 * 58 four-byte costs the file is complete, so the refusal comes from the
  // count: 58 with the gap, one phone over the limit of 56.
  phones_57 += std::string(57, 'a') + std::string(4 * 58 * 58, '\0');
  EXPECT_EQ(load(phones_57), 8);
  EXPECT_TRUE(loaded.phone_map.empty());

  ASSERT_EQ(load(bytes), ok);
  EXPECT_EQ(loaded.phone_map, state_.phone_map);
  EXPECT_EQ(loaded.phone_costs.cost(0, gap_id), 2);
}

TEST_F(FuzzyConfiguration, DefaultTableHasItsPhonesWhereTheMatcherExpectsThem) {
  ASSERT_EQ(load_fuzzy_cfg(handle_, DATA_DIRECTORY "/fuzzy_match.xml", state_), ok);
  const PhoneList& phones = state_.phone_list;
  ASSERT_EQ(phones.size(), 56U);
  EXPECT_THAT((PhoneList{phones[11], phones[12], phones[23], phones[24]}),
              ElementsAre("z", "zh", "in", "ing"));
  // b < a visits each pair of different phones once; the last check covers the other direction.
  for (int a = 0; a < 56; ++a) {
    for (int b = 0; b < a; ++b) {
      EXPECT_GT(costs_.cost(a, b), 0);
      EXPECT_LE(costs_.cost(a, b), 1);
      EXPECT_EQ(costs_.cost(a, b), costs_.cost(b, a));
    }
  }
}

}  // namespace
}  // namespace fuzzy_match
