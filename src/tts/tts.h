// The speech text engine: cuts text into words and gives their parts of speech and readings.
//
// An instance lives entirely in one block of the caller's, reads its data through the caller's
// callback, and delivers its results through another while tts_process_text runs. It allocates
// nothing, throws nothing and takes no lock; no exception may leave a callback. One thread at a
// time uses an instance, except that tts_stop and tts_read_output may be called during a run.
#pragma once

#include <cstdint>

namespace tts {

using tts_status = uint32_t;
enum : tts_status {
  TTS_OK = 0,
  TTS_ERR_GENERAL = 0x8000,
  TTS_ERR_NOT_SUPPORTED = 0x8001,
  TTS_ERR_INVALID_HANDLE = 0x8002,
  TTS_ERR_INVALID_ARG = 0x8003,
  TTS_ERR_MEMORY_TOO_SMALL = 0x8004,
  TTS_ERR_BUSY = 0x8005,
  TTS_ERR_UNKNOWN_PARAM = 0x8006,
  TTS_ERR_INVALID_VALUE = 0x8007,
  TTS_ERR_RESOURCE_MISSING = 0x8008,
  TTS_ERR_FAILED = 0x8009,
  TTS_ERR_BAD_RESOURCE = 0x800A,
  TTS_ERR_BAD_BUFFER = 0x800C,
};

// Answers non-zero when the whole range was copied.
using read_callback = int32_t (*)(void* user_data, void* destination, uint32_t offset,
                                  uint32_t length);
using map_callback = const void* (*)(void* user_data, uint32_t offset, uint32_t length);

// One resource pack. The page cache is optional: `page_count + extra` index words and as many
// pages, with size and count powers of two. Its memory must outlive the instance.
struct tts_resource {
  void* user_data = nullptr;
  read_callback read = nullptr;
  map_callback map = nullptr;
  uint32_t reserved = 0;
  uint32_t* page_index = nullptr;
  uint8_t* page_area = nullptr;
  uint64_t page_size = 0;
  uint64_t page_count = 0;
  uint64_t extra = 0;
};

// What the result callback receives: items, and between them marks without any text.
enum result_type : int32_t {
  result_punctuation = 0,
  result_chinese = 2,  // One character; the characters between two marks are a word.
  result_latin = 3,
  result_pause_mark = 0xFFFB,
  result_phrase_mark = 0xFFFD,
  result_word_mark = 0xFFFF,
};

// Text and reading are GBK and not terminated. The first byte of the tag, if there is one, is the
// part of speech. A non-zero answer ends the run and becomes its result.
using result_callback = int (*)(void* user_data, int32_t type, const char* text,
                                uint64_t text_length, const char* reading, uint64_t reading_length,
                                const char* tag);

// Reports a setting that the text itself changed. A non-zero answer ends the run.
using notify_callback = int32_t (*)(void* user_data, uint32_t id, uint32_t value);

// Takes audio in the format of public parameter 12289. A non-zero answer ends the run.
using audio_callback = int32_t (*)(void* user_data, uint16_t format, const void* data,
                                   uint64_t length);

// What the engine reports while it fills the ring that tts_read_output drains.
enum output_event : uint32_t {
  output_event_full = 256,   // The engine waits for room.
  output_event_ready = 257,  // There is enough audio to begin reading.
  output_event_level = 258,  // The value is the number of bytes in the ring.
};

// A non-zero answer ends the run.
using event_callback = int32_t (*)(void* user_data, uint32_t event, uint32_t value);

// Answers of tts_read_output that are no errors.
constexpr tts_status tts_output_ended = 257;
constexpr tts_status tts_output_not_ready = 258;

enum public_param : uint32_t {
  tts_param_code_page = 257,
  tts_param_reading_form = 1026,  // 1: items come with readings and tags.
  tts_param_result_callback = 1027,
};

// As a length: up to the terminating zero.
constexpr uint64_t tts_terminated = UINT64_MAX;

struct tts_instance;

tts_status tts_create(tts_instance** handle, void* block, uint64_t block_size, void* user_data,
                      const tts_resource* resources, uint64_t resource_count, int32_t reserved);
tts_status tts_destroy(tts_instance* handle);

tts_status tts_set_param(tts_instance* handle, uint32_t id, uint64_t value);
tts_status tts_get_param(tts_instance* handle, uint32_t id, uint64_t* value);

tts_status tts_process_text(tts_instance* handle, const void* text, uint64_t length);

}  // namespace tts
