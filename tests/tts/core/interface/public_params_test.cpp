/*
 * Checks the numbered parameters of the public interface: which values are accepted, which codes
 * refusals give, and what reading back returns. The packs are built with chosen modes, because the
 * accepted modes depend on their contents. Many steps share one engine, so the expected values
 * depend on the steps before them. The last test goes the other way and changes parameters from
 * inside the engine to see what is reported to the caller.
 */
#include <gtest/gtest.h>

#include "pack_writer/pack.h"
#include "pack_writer/rule_set.h"
#include "tests/tts/test_engine.h"

namespace tts {
namespace {

uint64_t get(const test_engine& engine, uint32_t id) {
  // The odd starting value would show up if a call returned TTS_OK without writing a result.
  uint64_t value = 12345;
  EXPECT_EQ(tts_get_param(engine.handle(), id, &value), TTS_OK) << id;
  return value;
}

std::string pack_with_modes(std::initializer_list<int> modes) {
  // Mode 0 is taken out first, so the pack has exactly the modes in the list.
  pack_writer::pack pack = pack_writer::base_pack().remove(mode_rule_set_ids[0]);
  for (const int mode : modes) {
    pack.add(mode_rule_set_ids[mode], pack_writer::default_chinese_rules());
  }
  return pack.bytes();
}

// The numbers are spelled out because callers spell them out.
TEST(PublicParams, KeepTheirLastAcceptedValue) {
  // This is -5 as 64 bits; a negative value must come back with its sign bits complete.
  constexpr uint64_t minus_five = UINT64_MAX - 4;
  // The rows run in order on one engine. Where an id has two rows, the second starts from the
  // value accepted in the first: 256 goes from 0 to 2 and then from 2 to 1. The value 65536 + 936
  // has a valid page in its low 16 bits and must be refused all the same.
  const struct {
    uint32_t id;
    uint64_t at_first, accepted, refused;
    tts_status refusal = 0x8007;
  } cases[] = {{256, 0, 2, 3, 0x8000},
               {256, 2, 1, 4},
               {257, 936, 65001, 1252},
               {257, 65001, 950, 65536 + 936},
               {259, 0, 3, 4},
               {512, 0, 0, 1, 0x8001},
               {770, 0, 3, 4},
               {771, 0, 1, 2},
               {773, 0, 1, 2},
               {774, 0, 2, 3},
               {1026, 1, 0, 2},
               {1281, 1, 2, 3},
               {1284, 0, minus_five, 40000},
               {1285, 0, 10, 11},
               {1793, 0, 3, 1, 0x8001},
               {1793, 3, 4, 5},
               {1794, 0, 1, 2},
               {2049, 0, 2, 3},
               {4353, 0, 4, 8},
               {4354, 1, 1, 0},
               {12289, 534, 528, 530, 0x8006}};
  test_engine engine(pack_with_modes({0, 4}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(get(engine, c.id), c.at_first);
    EXPECT_EQ(engine.set(c.id, c.accepted), TTS_OK);
    EXPECT_EQ(engine.set(c.id, c.refused), c.refusal);
    // Read again after the refusal, which must not have touched the accepted value.
    EXPECT_EQ(get(engine, c.id), c.accepted);
  }
}

TEST(PublicParams, TellUnsupportedFromUnknown) {
  // A code of 0 means success. 0x8001 stands for an unsupported parameter and 0x8006 for an
  // unknown one, and the two directions are judged separately: 258 can be read but not set, 4096
  // set but not read.
  const struct {
    uint32_t id;
    tts_status set, get;
  } cases[] = {{258, 0x8001, 0},       {517, 0x8001, 0x8001},  {1298, 0x8001, 0x8006},
               {1541, 0x8001, 0x8001}, {4096, 0, 0x8006},      {4101, 0x8001, 0},
               {8193, 0x8006, 0x8001}, {8195, 0x8006, 0x8005}, {8196, 0x8001, 0x8006},
               {1542, 0x8006, 0x8006}};
  test_engine engine(pack_with_modes({0}));
  for (const auto& c : cases) {
    uint64_t value;
    EXPECT_EQ(engine.set(c.id, 0), c.set) << c.id;
    EXPECT_EQ(tts_get_param(engine.handle(), c.id, &value), c.get) << c.id;
  }
  EXPECT_EQ(tts_get_param(engine.handle(), 256, nullptr), TTS_ERR_INVALID_ARG);
}

TEST(PublicParams, TheTextTypeSetsTwoFlags) {
  test_engine engine(pack_with_modes({0}));
  const auto settings = [&] {
    return std::tuple(get(engine, tts_param_text_type), get(engine, tts_param_pinyin_input),
                      get(engine, tts_param_prosody_marks));
  };
  engine.set(tts_param_text_type, 2);
  EXPECT_EQ(settings(), std::tuple(2U, 1U, 0U));
  engine.set(tts_param_text_type, 4);
  EXPECT_EQ(settings(), std::tuple(4U, 0U, 1U));
  EXPECT_EQ(engine.set(tts_param_text_type, 3), TTS_ERR_INVALID_VALUE);
  // The refused 3 leaves both flags as they were, yet the type now reads as 1 and not as the 4 set
  // before.
  EXPECT_EQ(settings(), std::tuple(1U, 0U, 1U));
}

TEST(PublicParams, ResetReturnsToTheLowestModeOfThePacks) {
  // Without mode 0 the lowest mode is 1, which is the value expected after the reset.
  test_engine engine(pack_with_modes({1, 2}));
  const uint32_t cleared[] = {768, 770, 771, 772, 773, 774, 1284, 1794};
  for (const uint32_t id : cleared) engine.set(id, 1);
  engine.set(tts_param_style, 2);
  engine.set(tts_param_pinyin_input, 5);
  EXPECT_EQ(engine.set(tts_param_user_mode, 2), TTS_OK);
  EXPECT_EQ(engine.set(tts_param_user_mode, 3), TTS_ERR_NOT_SUPPORTED);

  EXPECT_EQ(engine.set(tts_param_reset, 0), TTS_OK);
  for (const uint32_t id : cleared) EXPECT_EQ(get(engine, id), 0U) << id;
  // These return to 1 and not to 0, so they are kept apart from the cleared ones.
  for (const uint32_t id : {tts_param_style, tts_param_user_mode, tts_param_pinyin_input}) {
    EXPECT_EQ(get(engine, id), 1U) << id;
  }
}

TEST(PublicParams, OnlyChangesOfTheEnginesOwnAreReported) {
  test_engine engine(pack_with_modes({0}));
  const notify_callback note = [](void* user_data, uint32_t id, uint32_t value) {
    static_cast<test_engine*>(user_data)->items.push_back(
        {.text = std::to_string(id) + "=" + std::to_string(value) + " ", .reading = {}});
    // An answer other than 0 asks for a stop; it is given only for the text range, so the earlier
    // reports go through.
    return id == tts_param_text_range ? 9 : 0;
  };
  engine.set(tts_param_notify_callback, param_from_pointer(note));
  // Set by the caller, who already knows the value, so no report is expected although the callback
  // is in place.
  engine.set(tts_param_language, 1);

  const auto change = [&](const param_name& name, uint64_t value) {
    param_set(engine.context(), engine.handle()->params, &name, value);
  };
  // The copy has the same text at another address, and a change made under it is not reported.
  const param_name same_text = param::volume;
  change(same_text, 1);
  change(param::language, param_from_pointer(&language_codes[2]));
  change(param::user_mode, 1);  // The packs lack it.
  // The engine holds a pointer to the id, while the report gives the public number: voice_ids[6]
  // is voice 7. For languages the index itself is reported, so language_codes[2] gives 2.
  change(param::english_voice, param_from_pointer(&voice_ids[6]));
  change(param::text_range, 0x10005);
  change(param::volume, 1);  // The caller has said stop.
  EXPECT_EQ(engine.transcript(), "256=2 1297=7 259=3 ");
  // The answer of the callback is kept for the run to return.
  EXPECT_EQ(engine.handle()->run_answer, 9U);
}

}  // namespace
}  // namespace tts
