// Compiles one rule of distinct Chinese words of two to four characters, from text to resource.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "bench/peak_memory.h"
#include "bench/word_union.h"
#include "tests/gc/test_host.h"

namespace {

void compile_grammar(benchmark::State& state) {
  const InitialisedCompiler compiler;
  const std::string text = grammar_text("$r = " + word_union(state.range(0)) + ';');
  const std::string params = "{\"optimization\":" + std::to_string(state.range(1)) + '}';
  const peak_memory memory(state);
  for (auto _ : state) {
    // A handle of its own each time, or the labels would already be in the string pool.
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
    TestHost host;
    host.sources["/a.abnf"] = text;
    host.set_param(params);
    if (host.compile({"/a.abnf"}) != 0) state.SkipWithError(host.error().description);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(compile_grammar)
    ->ArgNames({"words", "determinised"})
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
