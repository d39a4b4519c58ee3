// A reading position of its own in a stream, for formats that are read at several places in turn.
// Once the context has failed every read answers 0, so a loop over damaged data ends by itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tts/core/runtime/pack.h"

namespace tts {

class pack_cursor {
 public:
  pack_cursor(tts_context& ctx, pack_stream& stream, uint32_t offset)
      : ctx_(ctx), stream_(stream), offset_(offset) {}

  uint8_t u8() { return read<uint8_t>(); }
  uint16_t u16() { return read<uint16_t>(); }
  uint32_t u32() { return read<uint32_t>(); }

  pack_cursor& seek(uint32_t offset) {
    offset_ = offset;
    return *this;
  }
  pack_cursor& skip(size_t bytes) { return seek(offset_ + static_cast<uint32_t>(bytes)); }

  uint32_t offset() const { return offset_; }
  bool is_before(uint32_t end) const { return offset_ < end && ctx_.ok(); }

 private:
  template <typename T>
  T read() {
    if (!ctx_.ok()) return 0;
    stream_.seek(offset_);
    offset_ += sizeof(T);
    return pack_read<T>(ctx_, stream_);
  }

  tts_context& ctx_;
  pack_stream& stream_;
  uint32_t offset_;
};

}  // namespace tts
