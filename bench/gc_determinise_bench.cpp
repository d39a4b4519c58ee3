// Determinises the network of a large union, as a compile with optimisation does with its root.
// Each run happens on a thread of its own, so that it starts with empty node and arc pools as the
// first compile of a process does. The time is that of the determinisation alone, and the peak is
// what it adds to the source network. A fixed number of runs keeps the benchmark from being
// called twice, when the second call would find the memory of the first still at hand.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/peak_memory.h"
#include "bench/word_union.h"
#include "gc/net/compile_net.h"
#include "tests/gc/test_host.h"

namespace {

gc::NetHandle sequence_net(const WordSequence& sequence) {
  gc::NetHandle net = gc::CreateCNetHandle();
  net->make_word(sequence.front());
  for (const std::string_view word : WordSequence(sequence.begin() + 1, sequence.end())) {
    const gc::NetHandle next = gc::CreateCNetHandle();
    next->make_word(word);
    net->concat(*next);
  }
  return net;
}

gc::NetHandle union_net(const std::vector<WordSequence>& alternatives) {
  gc::NetHandle net = sequence_net(alternatives.front());
  for (size_t i = 1; i < alternatives.size(); ++i) net->unite(*sequence_net(alternatives[i]));
  net->finalize();
  return net;
}

void run_determinisation(benchmark::State& state, const std::vector<WordSequence>& alternatives) {
  const InitialisedCompiler compiler;
  const TestHost host;  // Keeps the labels interned.
  const gc::NetHandle source = union_net(alternatives);
  const peak_memory memory(state);
  size_t states = 0;
  for (auto _ : state) {
    std::thread([&] {
      const auto start = std::chrono::steady_clock::now();
      const gc::NetHandle result = source->determinize();
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      states = result->nodes().size();
    }).join();
    malloc_trim(0);
  }
  state.counters["source_nodes"] = static_cast<double>(source->nodes().size());
  state.counters["states"] = static_cast<double>(states);
}

// Sequences of two to four words out of 300.
void determinise_sequences(benchmark::State& state) {
  const std::string vocabulary = word_union(300);
  run_determinisation(state, word_sequences(split_union(vocabulary), state.range(0)));
}
BENCHMARK(determinise_sequences)
    ->ArgName("sequences")
    ->Arg(100'000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Distinct single words, all from the start to the end.
void determinise_words(benchmark::State& state) {
  const std::string words = word_union(state.range(0));
  std::vector<WordSequence> alternatives;
  for (const std::string_view word : split_union(words)) alternatives.push_back({word});
  run_determinisation(state, alternatives);
}
BENCHMARK(determinise_words)
    ->ArgName("words")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
