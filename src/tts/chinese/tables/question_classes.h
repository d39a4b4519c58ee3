// The classes of phones and tones that context questions ask about, in either language.
#pragma once

#include <cstdint>

namespace tts {

bool cnq_phone_class_member(uint8_t phone, uint8_t phone_class);
bool cnq_class_member(uint8_t tone_class, uint8_t tone);

}  // namespace tts
