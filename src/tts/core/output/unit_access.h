// How a language module shows its analysed sentence to the emitter and to question trees.
//
// A unit is a position in the sentence's phones; a syllable is an index into its syllables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tts/core/runtime/resource_ids.h"

namespace tts {

constexpr uint8_t no_syllable = 255;

struct question_ctx {
  void* sentence = nullptr;
  int32_t mode = 0;
  uint16_t unit = 0;
  uint8_t syllable = 0;
  int8_t offset = 0;  // Set by the module while it answers.
  uint8_t operand = 0;
};

using tag_area = std::span<char, 8>;

// A module leaves null the operations that it does not have.
struct unit_access {
  void* sentence = nullptr;
  int32_t mode = 0;
  const res_id* voice = nullptr;

  bool (*break_follows)(void* sentence, uint16_t unit) = nullptr;
  uint16_t (*first_unit)(void* sentence) = nullptr;  // The one before the first real unit.
  uint16_t (*last_unit)(void* sentence) = nullptr;   // The one after the last.
  uint16_t (*next_run_end)(void* sentence, uint16_t unit, bool& is_chinese) = nullptr;
  uint16_t (*next_chunk_end)(void* sentence, uint16_t unit) = nullptr;
  bool (*is_single_unit)(void* sentence) = nullptr;
  uint8_t (*unit_syllable)(void* sentence, uint16_t unit) = nullptr;

  // 1 or 11 for Chinese, 2 or 12 for Latin.
  uint8_t (*syllable_kind)(void* sentence, uint8_t syllable) = nullptr;
  uint8_t (*unit_kind)(void* sentence, uint16_t unit) = nullptr;
  const char* (*unit_name)(void* sentence, uint16_t unit) = nullptr;
  uint8_t (*unit_phone)(void* sentence, uint16_t unit) = nullptr;
  uint8_t (*unit_tone)(void* sentence, uint16_t unit) = nullptr;
  bool (*is_initial)(uint8_t phone) = nullptr;
  uint8_t (*phone_for_question)(void* sentence, uint16_t unit) = nullptr;
  bool (*ask_question)(question_ctx& question, uint8_t number) = nullptr;

  // The nearest syllable on that side whose boundary reaches the level: 2 a word, 4 a phrase, 10
  // the sentence's edge.
  uint8_t (*prev_boundary)(void* sentence, uint8_t syllable, uint8_t level) = nullptr;
  uint8_t (*next_boundary)(void* sentence, uint8_t syllable, uint8_t level) = nullptr;

  // Makes a range of units look like a sentence of its own, and undoes that.
  void (*isolate_segment)(void* sentence, uint16_t first, uint16_t last) = nullptr;
  void (*restore_segment)(void* sentence, uint16_t first, uint16_t last) = nullptr;

  // Never falls as the syllable rises, and is equal for syllables that share one text.
  const char* (*unit_text)(void* sentence, uint8_t syllable) = nullptr;

  // Writes the reading, and the part of speech if there is one; answers the reading's length.
  size_t (*unit_pronunciation)(void* sentence, uint8_t first, uint8_t count,
                               std::span<char> reading, tag_area tag) = nullptr;
};

}  // namespace tts
