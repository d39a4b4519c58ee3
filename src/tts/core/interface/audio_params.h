// The public parameters that say where audio goes and in what form.
#pragma once

#include <cstdint>
#include <optional>

#include "tts/core/audio/audio_sink.h"

namespace tts {

// Both answer nothing for an id that is not theirs.
std::optional<tts_status> set_audio_param(tts_instance& instance, uint32_t id, uint64_t value);
std::optional<uint64_t> audio_param(const audio_sink& sink, uint32_t id);

}  // namespace tts
