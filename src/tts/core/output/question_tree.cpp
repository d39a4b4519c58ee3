// The answers depend on the unit alone, so a walk that comes to a node twice would never end. It is
// caught by remembering one node, anew after every doubling of the number of steps.
#include "tts/core/output/question_tree.h"

#include <bit>

namespace tts {
namespace {

constexpr uint8_t question_bit = 0x80;

}  // namespace

uint8_t question_tree_walk(tts_context& ctx, pack_stream& stream, uint32_t tree_offset,
                           const unit_access& access, uint16_t unit) {
  question_ctx question{.sentence = access.sentence, .mode = access.mode, .unit = unit};
  question.syllable = access.unit_syllable(access.sentence, unit);
  if (question.syllable == no_syllable) {
    question.syllable = access.unit_syllable(access.sentence, unit - 1);
  }

  stream.seek(tree_offset);
  uint32_t remembered = stream.position;
  for (uint32_t step = 1; ctx.ok(); ++step) {
    const uint8_t head = pack_read_u8(ctx, stream);
    if ((head & question_bit) == 0) return head;
    question.operand = pack_read_u8(ctx, stream);
    const uint32_t yes_branch = pack_read_u32(ctx, stream);
    if (ctx.ok() && access.ask_question(question, head & ~question_bit)) {
      stream.seek(tree_offset + yes_branch);
    }
    if (stream.position == remembered) ctx.fail();
    if (std::has_single_bit(step)) remembered = stream.position;
  }
  return 0;
}

}  // namespace tts
