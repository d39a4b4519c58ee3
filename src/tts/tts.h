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
  result_prompt = 1,   // A piece of text for which a recorded prompt is played.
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

// Answers of tts_read_output that are no errors, and the values of tts_param_progress.
constexpr tts_status tts_output_continues = 256;
constexpr tts_status tts_output_ended = 257;
constexpr tts_status tts_output_not_ready = 258;

enum code_page : uint16_t {
  code_page_ascii = 437,
  code_page_gbk = 936,
  code_page_big5 = 950,
  code_page_utf16le = 1200,
  code_page_utf16be = 1201,
  code_page_phonetic = 23456,
  code_page_utf8 = 65001,
};

enum public_param : uint32_t {
  tts_param_notify_callback = 0,
  tts_param_language = 256,  // 0 by the text, 1 Chinese, 2 English.
  tts_param_code_page = 257,
  tts_param_text_range = 259,
  tts_param_pinyin_input = 261,
  tts_param_input_mode = 512,  // These three give the text for tts_run.
  tts_param_input_text = 513,
  tts_param_input_length = 514,
  tts_param_read_punctuation = 768,
  tts_param_digit_strategy = 770,
  tts_param_chinese_one = 771,
  tts_param_prosody_marks = 772,
  tts_param_english_zero = 773,
  tts_param_english_words = 774,
  tts_param_output_speech = 1024,
  tts_param_audio_callback = 1025,  // Also ends read-output mode.
  tts_param_reading_form = 1026,    // 1: items come with readings and tags.
  tts_param_result_callback = 1027,
  tts_param_voice = 1280,
  tts_param_style = 1281,
  tts_param_volume = 1284,
  tts_param_gain = 1285,
  tts_param_chinese_voice = 1296,
  tts_param_english_voice = 1297,
  tts_param_user_mode = 1793,
  tts_param_person_text = 1794,  // 1: a person begins the text, as in a list of contacts.
  tts_param_reserved = 2049,     // Kept and read back, and of no effect.
  tts_param_reset = 4096,
  tts_param_event_callback = 4097,
  tts_param_ring_buffer = 4098,  // With its size, begins read-output mode.
  tts_param_ring_size = 4099,
  tts_param_ring_threshold = 4100,  // Milliseconds of audio to gather before reading begins.
  tts_param_progress = 4101,
  tts_param_text_type = 4353,  // 1 plain, 2 with pinyin, 4 with prosody marks.
  tts_param_result_output = 4354,
  tts_param_voice_count = 8194,
  tts_param_voice_list = 8195,  // Get the count first; the value is then that many voice_info.
  tts_param_audio_format = 12289,
};

enum voice_sex : uint32_t { voice_female = 1, voice_male = 2 };
enum voice_locale : uint32_t { locale_english = 1033, locale_chinese = 2052 };

// What the engine has nothing to say about stays as the caller had it.
struct voice_info {
  uint32_t record_size;
  uint32_t number;
  uint32_t sex;
  uint32_t digit;
  char name[32];
  uint32_t language_count;
  uint32_t languages[16];
  uint32_t engine_class;
  uint32_t reserved[15];
  uint32_t rate_count;
  uint32_t rates[8];
  uint32_t flags[2];
};
static_assert(sizeof(voice_info) == 224);

// As a length: up to the terminating zero.
constexpr uint64_t tts_terminated = UINT64_MAX;

struct tts_instance;

tts_status tts_create(tts_instance** handle, void* block, uint64_t block_size, void* user_data,
                      const tts_resource* resources, uint64_t resource_count, int32_t reserved);
tts_status tts_destroy(tts_instance* handle);

tts_status tts_set_param(tts_instance* handle, uint32_t id, uint64_t value);
tts_status tts_get_param(tts_instance* handle, uint32_t id, uint64_t* value);

tts_status tts_process_text(tts_instance* handle, const void* text, uint64_t length);

// Writes the text as a run would read it in the current code page: each run of characters of one
// class as its class, its size and its bytes. The analysis sees nothing else of the text, so two
// texts that read alike give the same results. `length` is the room, and then the bytes written;
// TTS_ERR_MEMORY_TOO_SMALL when the room runs out.
tts_status tts_read_text(tts_instance* handle, const void* text, uint64_t length, char* read,
                         uint64_t* read_length);
tts_status tts_run(tts_instance* handle);
tts_status tts_run_from_input(tts_instance* handle);
tts_status tts_stop(tts_instance* handle);

// Takes audio out of the ring. `length` is in bytes: those wanted, and then those given; for 0 it
// tells how many there are. With tts_output_not_ready the buffer repeats the last sample given.
tts_status tts_read_output(tts_instance* handle, int16_t* buffer, uint64_t* length);

// What tts_check_pack found first. `entry` is a position in the pack's directory, and `id` the
// identifier of the sub-resource that belongs there, as its 16 bytes in the file.
enum tts_pack_fault_kind : uint32_t {
  tts_pack_sound = 0,
  tts_pack_no_pack,   // No pack's head, or a directory that passes the end.
  tts_pack_outside,   // The entry's bytes, or the directory of a voice in them, pass the end.
  tts_pack_missing,   // The entry holds another identifier, or the pack has no checksums.
  tts_pack_mismatch,  // The entry's bytes do not match their checksum.
};
struct tts_pack_fault {
  tts_pack_fault_kind kind = tts_pack_sound;
  uint32_t entry = 0;
  uint8_t id[16] = {};
};

// Answers TTS_ERR_BAD_RESOURCE unless the pack's head and every bound in its directories, and in
// those of its voices, lie within the `size` bytes that it has, and every sub-resource matches the
// checksum that the pack's last entry gives it. Then `fault`, when not null, says where. The cost
// is one CRC-32 over the pack: about 3.5 instructions a byte.
tts_status tts_check_pack(const void* pack, uint64_t size, tts_pack_fault* fault);

tts_status tts_get_version(uint8_t* major, uint8_t* minor, uint16_t* revision);

// Whether the character, a GBK code, has a reading of its own as a surname (区 ou1, 查 zha1), so
// that a text which it begins may read otherwise when tts_param_person_text is set.
bool tts_has_surname_reading(uint16_t character);

// Entries that are kept for callers who expect them, and always refuse.
tts_status tts_not_supported();
tts_status tts_query_not_supported(tts_instance* handle, const void* query, uint64_t* answer);
tts_status tts_unimplemented();

}  // namespace tts
