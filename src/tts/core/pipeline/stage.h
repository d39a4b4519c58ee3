// The text stages behind the router, and the typed pieces of GBK text that they take.
//
// A stage and its factory are records that derive from `stage` and `stage_factory`; their
// operations cast the base back to the whole record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tts/core/runtime/context.h"

namespace tts {

enum class piece_kind : uint8_t {
  inline_tag = 1,
  symbol = 2,
  chinese = 3,
  latin = 4,
  digits = 5,        // Read one by one, unless the digit strategy says otherwise.
  digit_string = 6,  // Likewise.
  number = 7,
  pinyin = 9,
  transcription = 10,
  reserved_11 = 11,
  code = 12,  // Digits when it begins with 0, else a number.
  kana = 13,
  latin_text = 14,
  reserved_15 = 15,

  // Only the language modules know what these carry.
  chinese_special_17 = 17,
  chinese_special_18 = 18,
  mixed_special_19 = 19,
  english_special_20 = 20,
  chinese_special_33 = 33,
  chinese_special_34 = 34,
  mixed_special_35 = 35,
  english_special_36 = 36,
};

// What the router asks a factory whether it serves.
enum class request_kind : uint8_t {
  inline_tag = 1,
  reserved_2 = 2,
  punctuation = 3,
  reserved_4 = 4,
  text_range = 11,  // The value is the range, with its language in the high 16 bits.
  chinese = 12,
  english = 13,
};

constexpr uint8_t no_stage = 255;

struct stage;
struct stage_factory;

struct stage_ops {
  void (*destroy)(tts_context& ctx, stage& self);
  // The work block is aligned and shared by all stages: it is this one's until its next flush.
  void (*reset)(tts_context& ctx, stage& self, std::span<std::byte> work_block, uint8_t previous);
  // Answers whether the piece was taken.
  bool (*feed)(tts_context& ctx, stage& self, piece_kind kind, std::string_view text);
  void (*flush)(tts_context& ctx, stage& self);
};

struct stage {
  const stage_ops* ops = nullptr;
  // Set by a stage that never writes the work block.
  bool leaves_work_block = false;
  // Set by the router before each reset: no stage that may write the work block has been reset
  // since this one's last reset, so the block holds what this one left there.
  bool work_block_kept = false;
};

struct stage_factory_ops {
  void (*free)(tts_context& ctx, stage_factory& self);
  // The highest score wins; 0 means that the request is not served.
  uint32_t (*query)(tts_context& ctx, stage_factory& self, request_kind request, uint32_t value);
  // On a failure it gives back whatever it took, and answers null.
  stage* (*create)(tts_context& ctx, stage_factory& self, uint8_t factory_index);
};

struct stage_factory {
  const stage_factory_ops* ops = nullptr;
};

// Plays recorded prompts in place of analysed text. The engine makes none itself.
struct prompt_list {
  void (*free)(tts_context& ctx, prompt_list& self);
  void (*play)(tts_context& ctx, prompt_list& self, uint32_t index);
};

struct pack_stream;
struct prompt_player {
  prompt_list* (*open)(tts_context& ctx, prompt_player& self, pack_stream& prompts);
};

struct pack_table;
struct audio_sink;
struct param_list;
struct result_sink;

// What a language module's factory is made over; all of it outlives the factory.
struct module_services {
  const pack_table* packs = nullptr;
  prompt_player* player = nullptr;  // May be null.
  audio_sink* audio = nullptr;
  param_list* params = nullptr;
  result_sink* results = nullptr;
};

}  // namespace tts
