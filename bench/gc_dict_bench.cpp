// Compiles a dictionary of distinct Chinese words of two to four characters, from text to resource.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "bench/peak_memory.h"
#include "bench/word_union.h"
#include "tests/gc/test_host.h"

namespace {

void compile_dictionary(benchmark::State& state) {
  const InitialisedCompiler compiler;
  TestHost host;
  const std::string& text = host.sources["/a.lst"] =
      dictionary_text("$LST_contacts=" + word_union(state.range(0)) + ';');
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
