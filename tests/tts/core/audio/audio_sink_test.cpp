// The sink and the ring, driven from inside a real run as a stage would drive them.
#include "tts/core/audio/audio_sink.h"

#include <gmock/gmock.h>

#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

#include "tests/tts/core/normalise/normaliser_rig.h"
#include "tts/core/audio/curves.h"

namespace tts {
namespace {

using samples = std::vector<int16_t>;
using testing::ElementsAre;
using testing::Pair;

static_assert(audio_rate(523) == 11025 && audio_rate(556) == 44100 && audio_rate(560) == 48000);
// At the lowest input the first curve halves its value at zero and the second doubles it.
static_assert(audio_curve_up(0) == 128 && audio_curve_down(0) == 128);
static_assert(audio_curve_up(-32768) == 64 && audio_curve_down(-32768) == 256);

// The values rise by one from 1, so a lost, repeated or swapped sample shows up in a comparison.
// The count must stay within 32767, the largest value of the type.
samples counting(size_t count) {
  samples values(count);
  std::iota(values.begin(), values.end(), int16_t{1});
  return values;
}

// The callbacks are plain functions that get no pointer to the fixture, so they find it through
// current. The constructor sets this before a test body can register a callback.
class AudioSink : public testing::Test {
 protected:
  AudioSink() { current = this; }

  void listen() { rig.set(tts_param_audio_callback, reinterpret_cast<uintptr_t>(&on_audio)); }
  void watch() { rig.set(tts_param_event_callback, reinterpret_cast<uintptr_t>(&on_event)); }

  // The engine is given the address of the vector's storage, so the vector must not grow
  // afterwards. Each test therefore calls this once.
  void use_ring(size_t bytes) {
    ring.resize(bytes);
    rig.set(tts_param_ring_buffer, reinterpret_cast<uintptr_t>(ring.data()));
    rig.set(tts_param_ring_size, bytes);
  }

  void write(samples values) { audio_write(ctx, sink, values); }

  // The answer, and the whole buffer.
  std::pair<tts_status, samples> read(size_t count) {
    // Filling with -1, which no test writes, shows which samples the call left alone. Lengths are
    // in bytes, both the request that goes in and the amount that comes out. The braces below
    // evaluate from left to right, so the buffer is copied after the call has filled it.
    samples buffer(count, -1);
    read_length = 2 * count;
    return {tts_read_output(rig.handle(), buffer.data(), &read_length), buffer};
  }

  // The rig has to stand before the two references, which are initialised from it.
  normaliser_rig rig;
  tts_context& ctx = rig.context();
  audio_sink& sink = *rig.handle()->audio;
  std::vector<uint8_t> ring;
  uint64_t read_length = 0;

  int32_t answer = 0;
  samples heard;
  std::vector<uint64_t> lengths;
  std::vector<std::pair<uint32_t, uint32_t>> events;

 private:
  static int32_t on_audio(void*, uint16_t, const void* data, uint64_t length) {
    const auto* first = static_cast<const int16_t*>(data);
    current->heard.insert(current->heard.end(), first, first + length / 2);
    current->lengths.push_back(length);
    return current->answer;
  }

  static int32_t on_event(void*, uint32_t event, uint32_t value) {
    current->events.emplace_back(event, value);
    // Only a full ring gets the test's answer. The other events get 0, so that they do not end the
    // run before the ring is full.
    return event == output_event_full ? current->answer : 0;
  }

  static inline AudioSink* current = nullptr;
};

TEST_F(AudioSink, PassesAudioOnlyDuringARunWithSpeechOn) {
  EXPECT_EQ(rig.during_run([&] { write({1}); }), TTS_OK);
  listen();
  write({2});
  rig.during_run([&] { write({3}); });
  rig.set(tts_param_output_speech, 0);
  rig.during_run([&] { write({4}); });
  EXPECT_EQ(heard, samples{3});
}

TEST_F(AudioSink, TheGateForwardsOnlyWhileItIsOpen) {
  listen();
  speech_gate& gate = *rig.handle()->gate;
  for (const bool open : {true, false}) {
    gate.enabled = open;
    rig.during_run([&] {
      int16_t sample[] = {5};
      rig.handle()->pending_output = 1;
      gate_write(ctx, gate, sink, sample);
      EXPECT_EQ(rig.handle()->pending_output, 0);
      gate_silence(ctx, gate, sink, 1);
    });
  }
  // Both lengths come from the open round: 2 bytes for one sample, then 44 for a millisecond of
  // silence. The closed round adds none, yet it too must clear pending_output.
  EXPECT_THAT(lengths, ElementsAre(2, 44));
}

TEST_F(AudioSink, AmplifiesEverySampleOfALongWrite) {
  const struct {
    int step;
    int16_t result;
  } cases[] = {{0, 1000}, {1, 1250}, {3, 1500}, {4, 1750}, {6, 1750}, {7, 2000}};
  for (const auto& c : cases) {
    int16_t sample[] = {1000};
    audio_apply_gain(sample, c.step);
    EXPECT_EQ(sample[0], c.result) << c.step;
  }
  listen();
  rig.set(tts_param_gain, 3);
  // Step 3 makes 30000 into 45000, which is held at 32767. The 140000 bytes do not fit a 16-bit
  // length, so a sample missed at a seam would still read 30000.
  rig.during_run([&] { write(samples(70000, 30000)); });
  EXPECT_EQ(heard, samples(70000, 32767));
}

TEST_F(AudioSink, WritesSilenceInBlocks) {
  listen();
  rig.set(tts_param_audio_format, 528);
  rig.during_run([&] { audio_write_silence(ctx, sink, 20); });
  // Twenty milliseconds are 320 samples here, or 640 bytes, sent as one full block of 512 and the
  // remaining 128.
  EXPECT_THAT(lengths, ElementsAre(512, 128));
  EXPECT_EQ(heard, samples(320, 0));
  EXPECT_EQ(sink.source_format, 0);
}

TEST_F(AudioSink, ConvertsInChunksAndFollowsANewOutputFormat) {
  listen();
  rig.set(tts_param_audio_format, 560);
  const auto speak = [&] {
    audio_set_format(ctx, sink, 518);
    write(samples(600, 0));
  };
  EXPECT_EQ(rig.during_run(speak), TTS_OK);
  rig.set(tts_param_audio_format, 524);
  EXPECT_EQ(rig.during_run(speak), TTS_OK);
  // The source goes through in blocks of 512 samples, so 600 make one block and 88 more. The first
  // format turns each byte into eight, 1024 into 8192 and 176 into 1408; the second turns it into
  // two, which gives 2048 and 352.
  EXPECT_THAT(lengths, ElementsAre(8192, 1408, 2048, 352));
}

TEST_F(AudioSink, RefusesASourceRateThatItsBlockCannotHold) {
  EXPECT_EQ(rig.during_run([&] { audio_set_format(ctx, sink, audio_format(2, 1)); }),
            TTS_ERR_FAILED);
}

TEST_F(AudioSink, TheCallbacksAnswerStopsTheRun) {
  listen();
  answer = 7;
  EXPECT_EQ(rig.during_run([&] {
    audio_set_format(ctx, sink, 520);
    write(samples(2000, 0));
  }),
            7u);
  // The 2000 samples need several blocks, but nothing is sent after the first answer that is not
  // 0. That answer becomes the result of the run.
  EXPECT_EQ(lengths.size(), 1u);
  EXPECT_EQ(rig.during_run([&] { audio_probe(ctx, sink); }), 7u);
  EXPECT_EQ(lengths.back(), 4u);
}

TEST_F(AudioSink, ChecksItsParameters) {
  const struct {
    uint32_t id;
    uint64_t value;
    tts_status answer;
    uint64_t then;
  } cases[] = {
      {tts_param_audio_format, 520, TTS_OK, 520},
      {tts_param_audio_format, 530, TTS_ERR_UNKNOWN_PARAM, 520},
      {tts_param_audio_format, 0, TTS_OK, 534},
      {tts_param_gain, 10, TTS_OK, 10},
      {tts_param_gain, 11, TTS_ERR_INVALID_VALUE, 10},
      {tts_param_ring_threshold, 100, TTS_OK, 100},
      {tts_param_ring_threshold, 101, TTS_ERR_INVALID_VALUE, 100},
      {tts_param_ring_threshold, 0, TTS_ERR_INVALID_VALUE, 100},
  };
  use_ring(100);
  for (const auto& c : cases) {
    EXPECT_EQ(tts_set_param(rig.handle(), c.id, c.value), c.answer) << c.id << " " << c.value;
    uint64_t value = 0;
    EXPECT_EQ(tts_get_param(rig.handle(), c.id, &value), TTS_OK);
    EXPECT_EQ(value, c.then) << c.id << " " << c.value;
  }
  rig.during_run(
      [&] { EXPECT_EQ(tts_set_param(rig.handle(), tts_param_ring_size, 2), TTS_ERR_BUSY); });
  // Once an audio callback is set the ring cannot be read, and the length comes back as 0.
  listen();
  EXPECT_EQ(read(1).first, TTS_ERR_BUSY);
  EXPECT_EQ(read_length, 0u);
}

TEST(OutputRing, KeepsOneByteFreeAndWrapsRound) {
  uint8_t buffer[4];
  output_ring ring;
  ring_init(ring, buffer);
  const uint8_t data[] = {1, 2, 3, 4};
  uint8_t out[4] = {};
  // Four bytes never fit in a ring of four, because one stays free. A write is taken whole or not
  // at all, so nothing of this one may turn up in the reads below.
  EXPECT_FALSE(ring_write(ring, data));
  // Each round moves on by three in a ring of four, so the rounds begin at 0, 3, 2 and 1 and the
  // data wraps at each possible place. The last byte of out stays 0, as only three are read.
  for (int round = 0; round < 4; ++round) {
    EXPECT_TRUE(ring_write(ring, {data, 3}));
    EXPECT_FALSE(ring_write(ring, {data, 1}));
    EXPECT_EQ(ring_read(ring, out), 3u);
    EXPECT_THAT(out, ElementsAre(1, 2, 3, 0));
  }
}

TEST_F(AudioSink, TheReaderWaitsForTheWatermarkAndDrainsTheRestAfterTheRun) {
  use_ring(16);
  watch();
  rig.during_run([&] {
    write({1, 2, 3, 4});
    // Eight bytes are below the watermark. The buffer is filled all the same, with zeros while
    // nothing has been read and later with the last sample that was, here 4.
    EXPECT_THAT(read(2), Pair(tts_output_not_ready, samples{0, 0}));
    write({5});
    write({6});
    EXPECT_THAT(read(4), Pair(TTS_OK, samples{1, 2, 3, 4}));
    EXPECT_THAT(read(3), Pair(tts_output_not_ready, samples{4, 4, 4}));
  });
  // The first event comes once, when the watermark is passed. The second comes at the end of the
  // run with the 12 bytes of its six samples.
  EXPECT_THAT(events, ElementsAre(Pair(257, 0), Pair(258, 12)));
  // Nine samples are 18 bytes, more than the whole ring of 16.
  EXPECT_EQ(read(9).first, TTS_ERR_BAD_BUFFER);
  // After the run the watermark no longer counts, so the last two samples come out, padded with a
  // zero. The length of 4 bytes tells them from the padding.
  EXPECT_THAT(read(3), Pair(TTS_OK, samples{5, 6, 0}));
  EXPECT_EQ(read_length, 4u);
  EXPECT_EQ(read(3).first, tts_output_ended);
  EXPECT_EQ(read_length, 0u);
}

TEST_F(AudioSink, AThresholdInMillisecondsMovesTheWatermark) {
  use_ring(1000);
  watch();
  rig.set(tts_param_ring_threshold, 1);  // 44 bytes
  rig.during_run([&] {
    // These are exactly 44 bytes, and the event needs more than the threshold, so it waits for the
    // next sample.
    write(counting(22));
    EXPECT_TRUE(events.empty());
    write({23});
  });
  EXPECT_THAT(events, ElementsAre(Pair(257, 0)));
}

TEST_F(AudioSink, AFullRingAsksTheEventCallback) {
  use_ring(16);
  watch();
  answer = 9;
  // The 40 bytes cannot fit and nobody reads, so the answer 9 is what ends the write and the run.
  EXPECT_EQ(rig.during_run([&] { write(counting(20)); }), 9u);
  EXPECT_THAT(events, ElementsAre(Pair(257, 0), Pair(256, 100)));
}

TEST_F(AudioSink, AnotherThreadReadsAWriteFarLargerThanTheRing) {
  use_ring(512);
  const samples spoken = counting(5000);
  std::atomic<bool> started = false;
  std::thread consumer([&] {
    while (!started) std::this_thread::yield();
    // The loop must not begin before the run does, since a read without a run may answer that the
    // output has ended. Only the first read_length bytes of a successful read are speech; the rest
    // of the buffer is padding.
    for (auto got = read(50); got.first != tts_output_ended; got = read(50)) {
      if (got.first != TTS_OK) std::this_thread::yield();
      if (got.first == TTS_OK)
        heard.insert(heard.end(), &got.second[0], got.second.data() + read_length / 2);
    }
  });
  EXPECT_EQ(rig.during_run([&] {
    started = true;
    write(spoken);
  }),
            TTS_OK);
  // The consumer drains what is left after the run, so heard is complete only once it has been
  // joined.
  consumer.join();
  EXPECT_EQ(heard, spoken);
}

TEST_F(AudioSink, AnotherThreadStopsAProducerThatWaitsForRoom) {
  use_ring(16);
  std::thread consumer([&] {
    while (ring_fill(sink.read_output.ring) < 15) std::this_thread::yield();
    EXPECT_EQ(tts_stop(rig.handle()), TTS_OK);
  });
  EXPECT_EQ(rig.during_run([&] { write(counting(20)); }), TTS_OK);
  consumer.join();
}

}  // namespace
}  // namespace tts
