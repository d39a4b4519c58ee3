/*
 * Hands made-up sentences to emit_sentence and compares the transcript that the test engine
 * gathers with an expected string. A sentence record answers the emitter through the callbacks of
 * unit_access, which get it back as a void pointer. The fixture owns the settings that the module
 * set binds by address, so a test changes a field and emits again to see the effect. The last test
 * opens and closes a module over voices with different streams instead.
 */
#include "tts/core/output/emitter.h"

#include <gtest/gtest.h>

#include "pack_writer/pack.h"
#include "tests/tts/test_engine.h"

namespace tts {
namespace {

using namespace std::string_literals;

struct syllable {
  std::string_view text;  // Empty when it shares the text of the syllable before.
  uint8_t kind;
  uint8_t level_after;
};

// Syllable i is unit i + 1, between two edge units. It reads as its own number.
struct sentence {
  std::vector<syllable> syllables;
  std::string text;
  // One entry longer than syllables, the last being the end of the text. For "中", "hello, ", ""
  // and "文" in GBK the entries are 0, 2, 2, 9 and 11.
  std::vector<size_t> starts;

  explicit sentence(std::vector<syllable> all) : syllables(std::move(all)) {
    for (const syllable& next : syllables) {
      // The first syllable must bring text, since back() needs an earlier entry to repeat.
      starts.push_back(next.text.empty() ? starts.back() : text.size());
      text += next.text;
    }
    starts.push_back(text.size());
  }
};

const sentence& of(void* record) { return *static_cast<sentence*>(record); }

unit_access access_to(sentence& record) {
  return {
      .sentence = &record,
      .unit_syllable = [](void* self, uint16_t unit) -> uint8_t {
        return unit >= 1 && unit <= of(self).syllables.size() ? unit - 1 : no_syllable;
      },
      .syllable_kind = [](void* self, uint8_t index) { return of(self).syllables.at(index).kind; },
      .next_boundary =
          [](void* self, uint8_t index, uint8_t level) {
            // Stops at the first syllable from index on whose boundary is at least as strong as
            // level, or at the last one. Levels 2, 0, 2, 10 asked from index 1 for level 2 give 2.
            const auto& all = of(self).syllables;
            while (index + 1U < all.size() && all[index].level_after < level) ++index;
            return index;
          },
      .unit_text = [](void* self,
                      uint8_t index) { return &of(self).text[of(self).starts.at(index)]; },
      .unit_pronunciation = [](void*, uint8_t first, uint8_t count, std::span<char> reading,
                               tag_area tag) -> size_t {
        for (int i = 0; i < count; ++i) reading[i] = static_cast<char>('0' + first + i);
        tag[0] = 'n';
        return count;
      }};
}

class Emitter : public testing::Test {
 protected:
  std::string emit(std::vector<syllable> syllables, int first_unit = 0, int more_units = 0) {
    sentence record(std::move(syllables));
    unit_access access = access_to(record);
    set.first_unit = first_unit;
    // Both bounds lie just outside what is emitted: two words are units 1 and 2, so the defaults
    // give 0 and 3.
    set.last_unit = record.syllables.size() + 1 + more_units;
    emit_state state;
    engine.items.clear();
    emit_sentence(engine.context(), set, state, access);
    return engine.transcript();
  }

  test_engine engine{pack_writer::base_pack().bytes()};
  uint8_t running = 1;
  uint8_t reading_form = 1;
  result_sink* sink = &engine.handle()->results;
  module_res_set set{.bindings = {&running, &sink, &reading_form}};
  const std::vector<syllable> two_words = {{"a", 1, 2}, {"b", 1, 10}};
};

TEST_F(Emitter, MarksStandBetweenItemsByTheLevelOfTheBoundary) {
  // Levels 2 and 3 write |, 4 and 9 write ||, 0 and 10 write nothing, and the level after the last
  // syllable leaves no mark.
  EXPECT_EQ(emit({{"a", 1, 0},
                  {"b", 11, 2},
                  {"c", 4, 3},
                  {"d", 1, 4},
                  {"e", 1, 9},
                  {"f", 1, 10},
                  {"g", 1, 2}}),
            "a0b1|c2|d3||e4||f5g6");
  for (const result_item& item : engine.items) {
    if (!item.text.empty()) {
      EXPECT_EQ(std::pair(item.type, item.tag), std::pair(2, 'n'));
    }
  }
}

TEST_F(Emitter, ALatinWordIsOneItemSetOffByBlanks) {
  // The comma and blank after hello are dropped, and the readings of its two syllables join as 12.
  EXPECT_EQ(emit({{"中"_gbk, 1, 2}, {"hello, ", 2, 0}, {"", 2, 2}, {"文"_gbk, 1, 10}}),
            "中0|　hello12|　文3"_gbk);
  EXPECT_EQ(engine.items[3].type, result_latin);
  EXPECT_EQ(emit({{"dogs' ", 12, 2}, {"?!", 12, 10}}), "dogs'0|?1");
}

TEST_F(Emitter, ReadingsAndTagsComeOnlyWhenAskedFor) {
  reading_form = 0;
  EXPECT_EQ(emit(two_words), "a|b");
  EXPECT_EQ(engine.items[0].tag, 0);
}

TEST_F(Emitter, ARangeEmitsItsOwnSyllablesOrNothing) {
  EXPECT_EQ(emit(two_words, 1), "b1");
  EXPECT_EQ(emit(two_words, 0, -1), "a0");
  EXPECT_EQ(emit(two_words, 2), "");     // It begins at no syllable.
  EXPECT_EQ(emit(two_words, 0, 1), "");  // It ends at none.
  EXPECT_EQ(emit(two_words, 4), "");
  // A syllable of kind 7 is left out, yet b keeps the number of its place.
  EXPECT_EQ(emit({{"a", 7, 0}, {"b", 1, 10}}), "b1");
}

TEST_F(Emitter, NothingLeavesAStoppedSuppressedOrDetachedModule) {
  running = 0;
  EXPECT_EQ(emit(two_words), "");
  running = 1;
  set.suppressed = true;
  EXPECT_EQ(emit(two_words), "");
  set.suppressed = false;
  sink = nullptr;
  EXPECT_EQ(emit(two_words), "");
}

TEST(ModuleResources, WhicheverExistAreOpenedAndClosed) {
  // Each bit of present stands for one of the five streams, so every subset is tried.
  for (unsigned present = 0; present < 32; ++present) {
    pack_writer::pack voice = pack_writer::voice({1});
    for (int i = 0; i < 5; ++i) {
      if ((present >> i & 1) != 0) voice.add(module_stream_ids[i], "\0\0\xC0\x3F"s);
    }
    test_engine engine(pack_writer::base_pack().add(voice_ids[0], voice).bytes());
    // Measured before opening, so that a block which closing does not give back shows as a
    // difference.
    const size_t room = arena_span(*engine.context().arena);
    module_res_set set;
    emit_open_module(engine.context(), set, engine.handle()->packs, &voice_ids[0], {});
    // Stream 3 holds the float 1.5; without it the scale is 2.
    EXPECT_EQ(set.scale, (present & 8) != 0 ? 1.5 : 2.0);
    emit_close_module(engine.context(), set);
    EXPECT_EQ(arena_span(*engine.context().arena), room) << present;
  }
}

}  // namespace
}  // namespace tts
