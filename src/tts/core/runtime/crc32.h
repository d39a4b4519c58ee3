// CRC-32 with the reflected polynomial 0xEDB88320, starting from all ones and inverted at the end:
// the checksum of the 9 bytes "123456789" is 0xCBF43926. It proves the sub-resources of a speech
// pack (pack_directory.h). Eight bytes are folded at a time through eight tables of 1 KiB, about
// 3.5 instructions a byte on x86-64 and 4.3 on 32-bit ARM, against 8 and 6 a byte at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tts {

uint32_t crc32(const void* bytes, size_t size);

}  // namespace tts
