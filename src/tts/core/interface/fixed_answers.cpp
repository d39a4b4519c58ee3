// The entries of the function interface whose answers never change.
#include "tts/tts.h"

namespace tts {

// Checks all three pointers before writing, so a refused call changes nothing.
tts_status tts_get_version(uint8_t* major, uint8_t* minor, uint16_t* revision) {
  if (major == nullptr || minor == nullptr || revision == nullptr) return TTS_ERR_INVALID_ARG;
  *major = 6;
  *minor = 0;
  *revision = 1021;
  return TTS_OK;
}

tts_status tts_not_supported() { return TTS_ERR_NOT_SUPPORTED; }

// The answer is set to 0 even though the query is refused, so the caller does not read an unset
// value.
tts_status tts_query_not_supported(tts_instance*, const void* query, uint64_t* answer) {
  if (query == nullptr || answer == nullptr) return TTS_ERR_INVALID_ARG;
  *answer = 0;
  return TTS_ERR_NOT_SUPPORTED;
}

tts_status tts_unimplemented() { return TTS_ERR_GENERAL; }

}  // namespace tts
