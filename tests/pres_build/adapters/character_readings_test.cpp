// What the engine read, written by hand in its form: each run as its class, its size and its bytes.
// Ideographs are of class 6 here, the closing '.' of class 2.
#include "pres_build/adapters/character_readings.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/pres_build/readable.h"

namespace pres {
namespace {

const std::string dot = "\2\1.";

std::string run_of(std::string_view bytes, char kind = '\6') {
  return std::string(1, kind) + static_cast<char>(bytes.size()) + std::string(bytes);
}

std::optional<std::string> predicted(const character_readings& known, std::string_view sentence) {
  std::string reading;
  return known.predict(sentence, reading) ? std::optional(reading) : std::nullopt;
}

TEST(CharacterReadings, ASentenceOfKnownCharactersReadsAsTheirBytes) {
  character_readings known;
  EXPECT_FALSE(predicted(known, gbk("吴.")));
  known.learn(gbk("吳建国."), run_of(gbk("吴建国")) + dot);

  const struct {
    const char* sentence;
    std::optional<std::string> reading;
  } cases[] = {
      {"建国吳.", run_of(gbk("建国吴")) + dot},
      {"吳.", run_of(gbk("吴")) + dot},
      {"王.", std::nullopt},     // never read
      {"吳建国", std::nullopt},  // no closing '.'
      {"吳a.", std::nullopt},    // a character of one byte
      {".", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(predicted(known, gbk(c.sentence)), c.reading) << c.sentence;
}

// A reading that could put a character's bytes anywhere but in its place teaches nothing, and
// neither does one of another class or '.' than those learned first.
TEST(CharacterReadings, OnlyARunThatHoldsEveryCharacterInPlaceIsLearned) {
  const struct {
    std::string reading;
    bool refused_first;
  } cases[] = {
      {run_of(gbk("张")) + dot, true},                      // 伟 read as nothing
      {run_of(gbk("张")) + run_of("w", '\5') + dot, true},  // 伟 read as a letter
      {run_of(gbk("张伟")) + run_of(".", '\6'), true},      // a '.' that would join the run
      {run_of(gbk("张伟")), true},                          // no '.'
      {run_of(gbk("张伟")).substr(0, 4), true},             // cut short
      {run_of(gbk("张伟")) + "\2\1。", false},              // another '.' than 李's
      {run_of(gbk("张伟"), '\7') + dot, false},             // another class than 李's
  };
  for (const auto& c : cases) {
    for (const bool first : {true, false}) {
      character_readings known;
      if (!first) known.learn(gbk("李."), run_of(gbk("李")) + dot);
      known.learn(gbk("张伟."), c.reading);
      const bool refused = !first || c.refused_first;
      EXPECT_EQ(predicted(known, gbk("张.")).has_value(), !refused) << utf8(c.reading) << first;
    }
  }
  character_readings known;
  known.learn(gbk("李."), run_of(gbk("李")) + dot);
  known.forget();
  EXPECT_FALSE(predicted(known, gbk("李.")));
}

// The engine cuts a run at 254 bytes: a longer text is learned from its runs, and no longer one is
// foretold.
TEST(CharacterReadings, ALongTextIsLearnedFromSeveralRuns) {
  std::string text;
  for (int i = 0; i < 130; ++i) text += gbk(i % 2 == 0 ? "甲" : "乙");
  character_readings known;
  known.learn(text + ".", run_of(text.substr(0, 254)) + run_of(text.substr(254)) + dot);
  EXPECT_EQ(predicted(known, text.substr(0, 254) + "."), run_of(text.substr(0, 254)) + dot);
  EXPECT_FALSE(predicted(known, text.substr(0, 256) + "."));
}

}  // namespace
}  // namespace pres
