// Compiles a dictionary of distinct Chinese words of two to four characters, from text to resource.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <random>
#include <string>
#include <unordered_set>

#include "bench/peak_memory.h"
#include "support/text/conversion.h"
#include "tests/gc/test_host.h"

namespace {

std::string word_list(size_t count) {
  constexpr unsigned alphabet = 3500;
  std::mt19937 random(1);
  std::unordered_set<std::string> seen;
  std::string line = "$LST_contacts=";
  while (seen.size() < count) {
    std::string word;
    for (unsigned length = 2 + random() % 3; length > 0; --length) {
      char bytes[4];
      support::utf8_encode_char(0x4E00 + random() % alphabet, bytes);
      word += bytes;
    }
    if (seen.insert(word).second) line += word + '|';
  }
  return line + ';';
}

void compile_dictionary(benchmark::State& state) {
  const InitialisedCompiler compiler;
  TestHost host;
  const std::string& text = host.sources["/a.lst"] = dictionary_text(word_list(state.range(0)));
  const peak_memory memory(state);
  for (auto _ : state) {
    // Fresh pages are much of the cost, and malloc would spare only the small sizes from paying it.
    state.PauseTiming();
    host.outputs.clear();
    malloc_trim(0);
    state.ResumeTiming();
    if (host.compile({}, {"/a.lst"}) != 0) state.SkipWithError(host.error().details);
  }
  state.counters["text_and_result_MiB"] = (text.size() + host.outputs["/a.dic"].size()) / 1048576.0;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(compile_dictionary)
    ->Arg(10)
    ->Arg(30'000)
    ->Arg(300'000)
    ->Arg(3'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
