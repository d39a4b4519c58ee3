// Compiles a dictionary of distinct Chinese words of two to four characters, from text to resource.
// The host keeps only the size of the resource, so that the peak is the compiler's own memory.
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
  host.keep_outputs = false;
  const std::string& text = host.sources["/a.lst"] =
      dictionary_text("$LST_contacts=" + word_union(state.range(0)) + ';');
  {
    const peak_memory memory(state);
    for (auto _ : state) {
      // Fresh pages are much of the cost, and malloc would spare only the small sizes from paying
      // it.
      state.PauseTiming();
      malloc_trim(0);
      state.ResumeTiming();
      if (host.compile({}, {"/a.lst"}) != 0) state.SkipWithError(host.error().details);
    }
  }
  const double result_size = host.output_sizes["/a.dic"];
  state.counters["text_and_result_MiB"] = (text.size() + result_size) / 1048576.0;
  state.counters["peak_per_result"] = state.counters["peak_MiB"] * 1048576.0 / result_size;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(compile_dictionary)
    ->Arg(10)
    ->Arg(30'000)
    ->Arg(300'000)
    ->Arg(3'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
