/*
 * Checks how voices are found in the packs, selected by number and listed for the caller, and how
 * the kinds and front ends of a voice pack are recognised. Each test adds small nested voice packs
 * to the base pack, which already has voice 1. Fixed voices go by their place in the id table,
 * while a user voice is reached through the selector stored in its pack. The later tests skip the
 * public interface and ask the pack functions directly.
 */
#include <gtest/gtest.h>

#include "pack_writer/pack.h"
#include "tests/tts/test_engine.h"
#include "tts/core/runtime/voice_packs.h"

namespace tts {
namespace {

using namespace std::string_literals;
using pack_writer::base_pack;
using pack_writer::pack;
using pack_writer::voice;

// Its name fills the field, and it claims more languages than a record holds.
pack user_voice(uint32_t selector) {
  // The name has 32 characters, so with its closing zero it is one too long, and 100 languages are
  // claimed where a record has 16 places.
  return pack_writer::user_voice(
      {selector, std::string(32, 'n'), voice_male, 6, "0x409,0x804", 100});
}

TEST(Voices, OnlyThoseInThePacksCanBeSelected) {
  test_engine engine(
      base_pack().add(voice_ids[2], voice({1})).add(user_voice_id, user_voice(50001)).bytes());
  // The steps build on each other, and a refused number leaves the current voice alone. The user
  // voice can be chosen by its selector 50001 or by 99, and reads back as 99 either way. The
  // number is one more than the index, so voice_ids[2] is voice 3.
  const struct {
    uint64_t number;
    tts_status status;
    uint64_t current;
  } steps[] = {{2, 0x8001, 1},  {3, 0, 3},          {0, 0x8007, 3},   {26, 0x8001, 3},
               {51, 0x8001, 3}, {60000, 0x8007, 3}, {100, 0x8007, 3}, {99, 0, 99},
               {1, 0, 1},       {50001, 0, 99}};
  for (const auto& step : steps) {
    uint64_t current = 0;
    EXPECT_EQ(engine.set(tts_param_voice, step.number), step.status) << step.number;
    // The voice is set under one parameter and read under another, because choosing a voice also
    // sets the one for English.
    tts_get_param(engine.handle(), tts_param_english_voice, &current);
    EXPECT_EQ(current, step.current) << step.number;
  }
}

TEST(Voices, ASelectorMayBeABareNumber) {
  // The four bytes are the number with its lowest byte first: 0xEA60 is 60000. The suffix s keeps
  // the two zeros in the string.
  const pack bare = voice({1}).add(voice_selector_id, "\x60\xEA\0\0"s);
  EXPECT_EQ(test_engine(base_pack().add(user_voice_id, bare).bytes()).set(tts_param_voice, 60000),
            TTS_OK);
  EXPECT_EQ(
      test_engine(base_pack().add(user_voice_id, voice({1})).bytes()).set(tts_param_voice, 99),
      TTS_ERR_INVALID_VALUE);
}

TEST(Voices, AreListedInTheOrderOfTheDirectory) {
  test_engine engine(
      base_pack().add(user_voice_id, user_voice(50001)).add(voice_ids[6], voice({1})).bytes());
  uint64_t count = 0;
  EXPECT_EQ(tts_get_param(engine.handle(), tts_param_voice_count, &count), TTS_OK);
  ASSERT_EQ(count, 3U);
  // Three records of 224 bytes, kept as 64-bit words for alignment. Filling them with ones shows
  // which places the call leaves unwritten.
  std::vector<uint64_t> records(3 * 224 / 8, UINT64_MAX);
  EXPECT_EQ(tts_get_param(engine.handle(), tts_param_voice_list, records.data()), TTS_OK);

  const auto* bytes = reinterpret_cast<const char*>(records.data());
  // Offset 4 has the voice number, 48 the count of languages and 52 the first of them. Record 1 is
  // the user voice, so the order is not by number, and its count is cut from 100 to 16. Record 0
  // has one language, so its second place, at 56, still has the ones.
  const struct {
    uint32_t record, offset, value;
  } fields[] = {{0, 0, 224},          {0, 4, 1},      {0, 48, 1},    {0, 52, 2052},
                {0, 56, UINT32_MAX},  {0, 116, 4200}, {0, 180, 2},   {0, 184, 8000},
                {0, 188, 16000},      {0, 220, 0},    {1, 4, 50001}, {1, 8, 2},
                {1, 12, 6},           {1, 48, 16},    {1, 52, 1033}, {1, 56, 2052},
                {1, 120, UINT32_MAX}, {2, 4, 7},      {2, 48, 2},    {2, 52, 2052},
                {2, 56, 1033},        {2, 72, 0}};
  for (const auto& field : fields) {
    EXPECT_EQ(little_endian::load<uint32_t>(bytes + 224 * field.record + field.offset), field.value)
        << field.record << ':' << field.offset;
  }
  // One n is gone: the last byte of the field is needed for the closing zero.
  EXPECT_EQ(bytes + 224 + 16, std::string(31, 'n'));
}

TEST(VoicePacks, TheCatalogueDecidesThenTheMarkerThenTheFrontEnds) {
  // Two blocks, the first of them padded: kind 1, and kinds 5 and 10.
  const std::string blocks = "\2\0\12\0\0\0\1\0\1\0\7\0"s + "\12\0\0\0\2\0\5\0\12\77"s;
  // A catalogue outranks the marker for all kinds: with both, only the kinds listed count. Kind 5
  // appears only where its own marker is present, and the catalogue or the marker for all kinds is
  // not enough for it. With neither catalogue nor marker, the blocks are read from a front end,
  // after its first two bytes.
  const struct {
    pack contents;
    std::vector<int> kinds;
  } cases[] = {
      {pack().add(voice_catalogue_id, blocks), {1, 10}},
      {pack().add(voice_catalogue_id, "paraflt\xFF" + std::string(24, '\7') + blocks), {1, 10}},
      {voice({7}).add(voice_all_kinds_marker_id, "x").add(voice_kind_5_marker_id, "x"), {5, 7}},
      {pack().add(voice_all_kinds_marker_id, "x"), {1, 7, 10}},
      {pack().add(voice_front_end_ids[1], "??" + blocks), {1, 10}},
      {pack(), {}}};
  for (const auto& c : cases) {
    test_engine engine(base_pack().add(voice_ids[1], c.contents).bytes());
    std::vector<int> kinds;
    for (const int kind : {1, 5, 7, 10}) {
      if (pack_voice_has_kind(engine.context(), engine.handle()->packs, kind, &voice_ids[1])) {
        kinds.push_back(kind);
      }
    }
    EXPECT_EQ(kinds, c.kinds) << &c - cases;
  }
}

TEST(VoicePacks, FrontEndsAreFoundAndTheirTagChecked) {
  test_engine engine(base_pack()
                         .add(voice_ids[1], voice({1}).add(voice_front_end_ids[0], "??cats"))
                         .add(voice_ids[2], voice({1}).add(voice_front_end_ids[1], "??cat\xFF"))
                         .bytes());
  tts_context& ctx = engine.context();
  const pack_table* packs = engine.handle()->packs;
  // The two front ends differ in their last byte and in their id; only the second passes the
  // check.
  EXPECT_FALSE(pack_voice_check_tag(ctx, packs, &voice_ids[1]));
  EXPECT_TRUE(pack_voice_check_tag(ctx, packs, &voice_ids[2]));

  pack_stream catalogue;
  // The temporary nested packs are closed at the end of this statement, and only the stream is
  // used further.
  pack_locate(ctx, nested_packs(ctx, packs, &voice_ids[1]).get(), &voice_catalogue_id, catalogue);
  for (const int index : {1, 2}) {
    const nested_packs opened(ctx, packs, &voice_ids[index]);
    const voice_front_state state = pack_voice_front_state(ctx, opened.get(), catalogue);
    // Voice 2 is opened anew in the loop and still counts as having the same catalogue, so the
    // comparison does not depend on the opened object.
    EXPECT_EQ(state.same_catalogue, index == 1);
    EXPECT_EQ(state.has_front_end, index == 1);
  }
}

}  // namespace
}  // namespace tts
