#include "tts/core/output/question_tree.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/tts/string_file.h"

namespace tts {
namespace {

using namespace std::string_literals;

struct walk_result {
  bool ok;
  uint8_t leaf;
  uint32_t position;
  bool operator==(const walk_result&) const = default;
};

// Unit n lies in syllable n, but unit 9 in none. Question q asks whether the syllable, divided by
// q, leaves the operand. The tree begins at byte 2.
walk_result walk(const std::string& tree, uint16_t unit) {
  std::string bytes = "  " + tree;
  pack_file file = file_over(bytes);
  unit_access access;
  access.unit_syllable = [](void*, uint16_t at) -> uint8_t { return at == 9 ? no_syllable : at; };
  access.ask_question = [](question_ctx& question, uint8_t number) {
    return question.syllable % number == question.operand;
  };
  tts_context ctx;
  pack_stream stream;
  pack_stream_init(stream, file, 0, bytes.size());
  const uint8_t leaf = question_tree_walk(ctx, stream, 2, access, unit);
  return {ctx.ok(), leaf, stream.tell()};
}

TEST(QuestionTree, FollowsTheAnswersToALeaf) {
  const std::string tree = "\x82\x00\x07\0\0\0"s + "A" + "\x83\x02\x0E\0\0\0"s + "BC";
  EXPECT_EQ(walk(tree, 1), (walk_result{true, 'A', 9}));
  EXPECT_EQ(walk(tree, 4), (walk_result{true, 'B', 16}));
  EXPECT_EQ(walk(tree, 9), (walk_result{true, 'C', 17}));
}

TEST(QuestionTree, FailsOnACycleAndOnABranchThatLeadsNowhere) {
  const std::string no = "\x81\x01\0\0\0\0"s;
  EXPECT_FALSE(walk(no + no + no + "\x81\x00\x06\0\0\0"s, 0).ok);
  EXPECT_FALSE(walk("\x81\x00\x40\0\0\0"s, 0).ok);
}

}  // namespace
}  // namespace tts
