// Compiles a dictionary of distinct Chinese words of two to four characters, from text to resource.
// The host keeps only the size of the resource, so that the peak is the compiler's own memory.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <string>

#include "bench/peak_memory.h"
#include "bench/word_union.h"
#include "tests/gc/test_host.h"

namespace {

// The processor time of the whole process so far, in milliseconds, as the user's and the system's.
struct process_times {
  double user = 0;
  double system = 0;

  static process_times now() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return {milliseconds(usage.ru_utime), milliseconds(usage.ru_stime)};
  }
};

void compile_dictionary(benchmark::State& state) {
  const InitialisedCompiler compiler;
  TestHost host;
  host.keep_outputs = false;
  const std::string& text = host.sources["/a.lst"] =
      dictionary_text("$LST_contacts=" + word_union(state.range(0)) + ';');
  const process_times start = process_times::now();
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
  // Fresh pages are paid for in the system's time, so the two are told apart; the pauses are in
  // both.
  const process_times end = process_times::now();
  state.counters["user_ms"] = (end.user - start.user) / state.iterations();
  state.counters["system_ms"] = (end.system - start.system) / state.iterations();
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
