// Read-output mode: the engine's audio goes into a ring, which another thread drains.
//
// The engine's thread is the producer and the caller of tts_read_output the consumer; what both
// touch during a run is atomic. The rest is set only while no run is in progress.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

#include "tts/core/audio/output_ring.h"
#include "tts/tts.h"

namespace tts {

struct audio_sink;

struct read_output_state {
  const tts_instance* owner = nullptr;  // Null while the mode is off.
  event_callback on_event = nullptr;
  uint8_t* buffer = nullptr;
  uint64_t buffer_size = 0;
  output_ring ring;

  // Reading begins when the ring holds more than the watermark. A threshold, in milliseconds,
  // becomes a watermark at the next write, when the format is known.
  int32_t threshold = -1;
  bool watermark_due = false;
  std::atomic<size_t> watermark = 0;

  std::atomic<bool> ready_pending = false;   // The consumer has yet to hear that it can begin.
  std::atomic<bool> reader_waiting = false;  // The consumer is given the last sample for now.
  std::atomic<int16_t> last_sample = 0;
};

// Switches the mode on, over the buffer that the sink's state names, and off again.
void ring_attach(const tts_instance& instance, audio_sink& sink);
void ring_detach(audio_sink& sink);

// Around every run, whether the mode is on or not.
void ring_begin_run(read_output_state& state);
void ring_end_run(read_output_state& state);

// The audio callback of this mode. While the ring is full it waits, by calling the event callback
// or by spinning, until there is room, the event callback answers non-zero or the run is stopped.
int32_t ring_audio_callback(void* state, uint16_t format, const void* data, uint64_t length);

// `length` is in bytes: those wanted, and then those given.
tts_status ring_read_output(read_output_state& state, int16_t* buffer, uint64_t& length);

}  // namespace tts
