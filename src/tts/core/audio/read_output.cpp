// The consumer never blocks: when the engine lags, it is given the last sample over and over, which
// a loudspeaker plays as silence without a click.
#include "tts/core/audio/read_output.h"

#include <algorithm>

#include "tts/core/audio/audio_sink.h"
#include "tts/core/runtime/instance.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

constexpr uint32_t suggested_wait = 100;

size_t capacity(const read_output_state& state) { return state.ring.buffer.size(); }

// Needs a capacity of at least 1, or the subtraction wraps. ring_audio_callback and
// ring_read_output turn smaller buffers away before they get here.
size_t room(const read_output_state& state) { return capacity(state) - 1 - ring_fill(state.ring); }

// A full ring counts too, since a watermark at the very top could never be passed.
bool above_watermark(const read_output_state& state) {
  return ring_fill(state.ring) > state.watermark || room(state) == 0;
}

void set_waiting(read_output_state& state, bool waiting) {
  state.ready_pending = waiting;
  state.reader_waiting = waiting;
}

// Without an event callback the answer is 0, which the callers take as leave to go on.
int32_t report(const read_output_state& state, output_event event, size_t value) {
  return state.on_event ? state.on_event(state.owner->user_data, event, value) : 0;
}

// A non-zero answer leaves both flags set, so the event is reported again at a later write.
int32_t report_ready(read_output_state& state) {
  const int32_t answer = report(state, output_event_ready, 0);
  if (answer == 0) set_waiting(state, false);
  return answer;
}

// Nominal rather than exact: code 22 gives 44 bytes. Formats other than these four give 0, and
// with it a watermark of 0.
uint32_t bytes_per_millisecond(uint16_t format) {
  for (const uint8_t rate_code : {8, 11, 16, 22}) {
    if (format == audio_format(2, rate_code)) return 2 * rate_code;
  }
  return 0;
}

void settle_watermark(read_output_state& state, uint16_t format) {
  // For example, 100 ms at rate code 16 are 100 * 32 = 3200 bytes. If that exceeds the buffer, the
  // threshold itself is reset to -1, and half the buffer serves from then on.
  const uint64_t wanted = static_cast<uint64_t>(state.threshold) * bytes_per_millisecond(format);
  if (wanted > capacity(state)) state.threshold = -1;
  state.watermark = state.threshold < 0 ? capacity(state) / 2 : wanted;
  state.watermark_due = false;
}

// A full ring is first announced as ready if the consumer has not heard so yet, since it may not
// have begun to drain. Without an event callback the answer is 0 at once, which makes the caller's
// loop spin.
int32_t wait_for_room(read_output_state& state) {
  if (state.on_event == nullptr) return 0;
  return state.ready_pending ? report_ready(state)
                             : report(state, output_event_full, suggested_wait);
}

tts_status repeat_last_sample(const read_output_state& state, std::span<int16_t> samples) {
  std::ranges::fill(samples, state.last_sample.load());
  return tts_output_not_ready;
}

}  // namespace

void ring_attach(const tts_instance& instance, audio_sink& sink) {
  read_output_state& state = sink.read_output;
  state.owner = &instance;
  ring_init(state.ring, {state.buffer, static_cast<size_t>(state.buffer_size)});
  // Half the buffer serves until the first write settles a threshold.
  state.watermark = capacity(state) / 2;
  state.watermark_due = state.threshold >= 0;
  state.last_sample = 0;
  set_waiting(state, true);
  sink.callback = ring_audio_callback;
  sink.user_data = &state;
}

void ring_detach(audio_sink& sink) {
  // When the mode is off, the sink may hold another callback, which must stay.
  if (sink.read_output.owner == nullptr) return;
  sink.read_output.owner = nullptr;
  ring_init(sink.read_output.ring, {});
  sink.callback = nullptr;
}

void ring_begin_run(read_output_state& state) {
  if (state.owner == nullptr) return;
  set_waiting(state, true);
  ring_discard(state.ring);
  state.last_sample = 0;
}

// Clears both flags, so that audio too short to pass the watermark is not held back.
void ring_end_run(read_output_state& state) {
  if (state.owner != nullptr) set_waiting(state, false);
}

int32_t ring_audio_callback(void* state_pointer, uint16_t format, const void* data,
                            uint64_t length) {
  auto& state = *static_cast<read_output_state*>(state_pointer);
  // An empty call writes nothing; it reports the fill and hands back the event callback's answer.
  if (length == 0) return report(state, output_event_level, ring_fill(state.ring));
  // As one byte stays free, a buffer of 1 could never take anything and the loop below would not
  // end.
  if (capacity(state) < 2) return TTS_ERR_BAD_BUFFER;
  if (state.watermark_due) settle_watermark(state, format);

  std::span rest(static_cast<const uint8_t*>(data), static_cast<size_t>(length));
  for (;;) {
    // The piece is empty while the ring is full; ring_write refuses it and the loop goes on to
    // wait. Data larger than the ring goes in over several turns.
    const auto piece = rest.first(std::min(rest.size(), room(state)));
    if (ring_write(state.ring, piece)) rest = rest.subspan(piece.size());
    if (rest.empty()) break;
    // Looked at before every wait, so that a stopped run does not hang on a full ring. What is
    // left of the data is dropped.
    if (state.owner->run_state != run_going) return 0;
    if (const int32_t answer = wait_for_room(state)) return answer;
  }
  if (!state.ready_pending) return report(state, output_event_level, ring_fill(state.ring));
  return above_watermark(state) ? report_ready(state) : 0;
}

tts_status ring_read_output(read_output_state& state, int16_t* buffer, uint64_t& length) {
  if (length > capacity(state)) {
    length = 0;
    return TTS_ERR_BAD_BUFFER;
  }
  if (length == 0) {
    length = ring_fill(state.ring);
    return TTS_OK;
  }
  const std::span bytes(reinterpret_cast<uint8_t*>(buffer), static_cast<size_t>(length));
  const std::span samples(buffer, bytes.size() / sizeof(int16_t));

  // Asked before the ring is looked at: what a finished run wrote is then all there.
  const bool running = state.owner->busy;
  if (running && state.reader_waiting) {
    if (!above_watermark(state)) return repeat_last_sample(state, samples);
    state.reader_waiting = false;
  }
  // While the run goes on, a short ring gives no partial read. The consumer waits until the
  // watermark is passed again, rather than stuttering on every few bytes.
  if (running && ring_fill(state.ring) < bytes.size()) {
    state.reader_waiting = true;
    return repeat_last_sample(state, samples);
  }

  const size_t count = ring_read(state.ring, bytes);
  // Reached with a short count once the run is over: the rest of the caller's buffer becomes
  // silence, and `length` tells how much was real.
  mem_zero(bytes.data() + count, bytes.size() - count);
  if (count == 0) set_waiting(state, true);
  if (!samples.empty()) state.last_sample = samples.back();
  length = count;
  return count == 0 ? tts_output_not_ready : tts_status{TTS_OK};
}

}  // namespace tts
