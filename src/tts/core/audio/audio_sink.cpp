// Audio is converted a chunk at a time, so one block of scratch memory serves a write of any size.
#include "tts/core/audio/audio_sink.h"

#include <algorithm>

#include "tts/core/runtime/instance.h"

namespace tts {
namespace {

// Passes samples and silence to the sink's callback, scaled by the gain and resampled where the
// rates differ. audio_write and audio_write_silence meet in write_bytes, which scales in place and
// then delivers the buffer whole or converts it by chunks. audio_set_format prepares the resampler
// and so belongs before audio_write.
constexpr size_t chunk_samples = 512;
constexpr size_t converted_chunk_samples = 8 * chunk_samples;  // 6000 to 48000 Hz
constexpr size_t silence_block_bytes = 512;
// Both bytes are 0x80, the midpoint of unsigned 8-bit audio, so filling by 16-bit words sets each
// byte to silence.
constexpr auto unsigned_8_bit_silence = static_cast<int16_t>(0x8080);

bool has_listener(const tts_context& ctx, const audio_sink& sink) {
  return ctx.ok() && sink.callback != nullptr && ctx.instance->run_state == run_going;
}

bool chunk_fits(const audio_resampler& resampler) {
  if (!audio_resampler_converts(resampler)) return true;
  // A part of a cycle counts as a whole one. With interpolation 160 and decimation 147, 512
  // samples take 4 cycles and give at most 640; with 8 and 1 they give 4096, exactly the limit.
  const size_t cycles = (chunk_samples + resampler.decimation - 1) / resampler.decimation;
  return cycles * resampler.interpolation <= converted_chunk_samples;
}

void deliver(tts_context& ctx, audio_sink& sink, const int16_t* samples, size_t bytes) {
  tts_note_answer(ctx, sink.callback(sink.user_data, sink.output_format, samples, bytes));
}

void deliver_converted(tts_context& ctx, audio_sink& sink, std::span<const int16_t> samples) {
  const scratch_array<int16_t> block(ctx, converted_chunk_samples);
  while (!samples.empty() && has_listener(ctx, sink)) {
    // 1200 samples go as 512, 512 and 176, and the listener is asked for again before each chunk.
    const auto chunk = samples.first(std::min(samples.size(), chunk_samples));
    samples = samples.subspan(chunk.size());
    // An empty delivery would tell the callback that the output has ended.
    const size_t count = audio_resample(sink.resampler, chunk, block);
    if (count > 0) deliver(ctx, sink, block.data(), count * sizeof(int16_t));
  }
}

// Counts in bytes, since 8-bit silence may end in the middle of a 16-bit word.
void write_bytes(tts_context& ctx, audio_sink& sink, int16_t* data, size_t bytes) {
  if (bytes == 0 || !has_listener(ctx, sink) || !ctx.instance->values.output_speech) return;
  const std::span<int16_t> samples(data, bytes / sizeof(int16_t));
  // This overwrites the caller's samples.
  audio_apply_gain(samples, sink.gain_step);
  if (audio_resampler_converts(sink.resampler)) return deliver_converted(ctx, sink, samples);
  deliver(ctx, sink, data, bytes);
}

void write_silent_blocks(tts_context& ctx, audio_sink& sink, uint32_t milliseconds) {
  const bool is_8_bit = sink.source_format >> 8 == 1;
  // The product needs 64 bits: 100000 ms at 48000 Hz is 4.8 billion before the division.
  const uint64_t samples = uint64_t{milliseconds} * audio_rate(sink.source_format) / 1000;
  const scratch_array<int16_t> block(ctx, silence_block_bytes / sizeof(int16_t));
  // Counts down in bytes: 100 ms of 16-bit audio at 16000 Hz is 3200, sent as six blocks of 512
  // and one of 128.
  for (uint64_t left = is_8_bit ? samples : 2 * samples; left > 0 && has_listener(ctx, sink);) {
    const size_t bytes = std::min<uint64_t>(left, silence_block_bytes);
    // Filled anew each time, because write_bytes scales the block in place.
    std::ranges::fill(block, is_8_bit ? unsigned_8_bit_silence : int16_t{0});
    write_bytes(ctx, sink, block.data(), bytes);
    left -= bytes;
  }
}

}  // namespace

void audio_set_format(tts_context& ctx, audio_sink& sink, uint16_t format) {
  if (format == sink.source_format) return;
  sink.source_format = format;
  if (audio_resampler_init(sink.resampler, audio_rate(format), audio_rate(sink.output_format)) &&
      chunk_fits(sink.resampler)) {
    return;
  }
  // Forgetting the format lets a later call with the same one try again instead of returning at
  // the first test.
  audio_forget_source(sink);
  ctx.fail();
}

void audio_forget_source(audio_sink& sink) {
  sink.source_format = 0;
  sink.resampler = {};
}

void audio_probe(tts_context& ctx, audio_sink& sink) {
  // The run state is not asked for here, so the callback can be tried before a run is going.
  const uint32_t one = 1;
  if (sink.callback) tts_note_answer(ctx, sink.callback(sink.user_data, 0, &one, sizeof one));
}

void audio_write(tts_context& ctx, audio_sink& sink, std::span<int16_t> samples) {
  write_bytes(ctx, sink, samples.data(), samples.size_bytes());
}

void audio_write_silence(tts_context& ctx, audio_sink& sink, uint32_t milliseconds) {
  if (milliseconds == 0 || !has_listener(ctx, sink) || !ctx.instance->emit_enabled) return;
  const bool borrows_format = sink.source_format == 0;
  if (borrows_format) audio_set_format(ctx, sink, sink.output_format);
  write_silent_blocks(ctx, sink, milliseconds);
  // Back to zero, so that the next audio_set_format sets up the resampler even if it names the
  // output format.
  if (borrows_format) sink.source_format = 0;
}

void audio_apply_gain(std::span<int16_t> samples, int gain_step) {
  if (gain_step <= 0) return;
  const int quarters = gain_step == 1 ? 5 : gain_step <= 3 ? 6 : gain_step <= 6 ? 7 : 8;
  // Step 2 multiplies by 6/4: 10000 becomes 15000, while 30000 would be 45000 and is held at
  // 32767. The product is an int, so it cannot overflow before the clamp.
  for (int16_t& sample : samples) sample = std::clamp(sample * quarters / 4, INT16_MIN, INT16_MAX);
}

}  // namespace tts
