// The record behind an engine handle: its components, and its copies of the settings.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "tts/core/output/result_sink.h"
#include "tts/core/runtime/pack.h"
#include "tts/core/runtime/params.h"

namespace tts {

struct audio_sink;
struct codec_manager;
struct piece_router;
struct speech_gate;
struct stage_factory;
struct text_normaliser;
struct unicode_tables;

enum run_state_value : uint32_t { run_stopped = 0, run_going = 1, run_destroying = 2 };

constexpr uint32_t any_user_voice = 99;

// The text of a run, which the decoders consume.
struct input_reader {
  const uint8_t* text = nullptr;
  uint64_t length = 0;
  uint32_t position = 0;
};

// What tts_get_param answers. Flags are 0 or 1.
struct public_values {
  uint8_t language = 0;  // An index into language_codes.
  uint8_t text_range = 0;
  uint8_t pinyin_input = 0;
  uint8_t read_punctuation = 0;
  uint8_t digit_strategy = 0;
  uint8_t chinese_one_reading = 0;
  uint8_t prosody_marks = 0;
  uint8_t english_zero_reading = 0;
  uint8_t english_word_mode = 0;
  uint8_t person_text = 0;
  uint8_t output_speech = 0;
  uint8_t reading_form = 0;
  uint8_t voice = 0;
  uint8_t chinese_voice = 0;
  uint8_t english_voice = 0;
  uint8_t speaking_style = 0;
  int16_t volume = 0;
  uint8_t user_mode = 0;
  uint8_t reserved_setting = 0;
  uint8_t input_text_type = 0;
};

struct tts_instance {
  res_id type;  // Tells a live instance from any other memory.
  tts_context* context = nullptr;
  void* user_data = nullptr;

  // In the order of their creation.
  std::span<pack_file> files;
  param_list params;
  audio_sink* audio = nullptr;
  speech_gate* gate = nullptr;
  pack_table* packs = nullptr;
  unicode_tables* tables = nullptr;
  codec_manager* codecs = nullptr;
  stage_factory* factories[3] = {};
  piece_router* router = nullptr;
  text_normaliser* normaliser = nullptr;

  // What the packs hold.
  uint32_t voice_mask = 0;  // 0x80000000 >> (n - 1) for voice n, and 1 for a user-defined voice.
  uint32_t voice_count = 0;
  uint8_t mode_mask = 0;
  uint8_t default_mode = 0;
  bool has_fixed_dictionary = false;

  public_values values;
  uint32_t voice_selector = any_user_voice;
  input_reader input;
  result_sink results;
  notify_callback notify = nullptr;
  bool emit_enabled = true;
  bool in_set_param = false;
  uint8_t pending_output = 0;  // Set by the language modules, cleared by the gate.

  // A thread that consumes audio shares these three.
  std::atomic<bool> stop_requested = false;
  std::atomic<bool> busy = false;
  std::atomic<uint32_t> run_state = run_stopped;
  tts_status run_answer = TTS_OK;
};

// Passes on a stop that may have come from another thread: only the one that runs the engine may
// call the listeners.
inline void tts_heed_stop(tts_context& ctx) {
  tts_instance& instance = *ctx.instance;
  if (!instance.stop_requested.load(std::memory_order_relaxed)) return;
  instance.stop_requested = false;
  param_set(ctx, instance.params, &param::run_state, run_stopped);
}

// Takes a callback's answer. The first that is not 0 stops the run and becomes its result.
inline void tts_note_answer(tts_context& ctx, int32_t answer) {
  tts_instance& instance = *ctx.instance;
  tts_heed_stop(ctx);
  if (answer == 0 || instance.run_answer != TTS_OK) return;
  instance.run_answer = static_cast<tts_status>(answer);
  param_set(ctx, instance.params, &param::run_state, run_stopped);
}

}  // namespace tts
