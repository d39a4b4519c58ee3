// Compiles one rule from text to resource: a union of distinct Chinese words of two to four
// characters, or of sequences of such words.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <string_view>

#include "bench/peak_memory.h"
#include "bench/word_union.h"
#include "tests/gc/test_host.h"

namespace {

// The rule "$r = <body>;", with or without determinisation.
void compile_rule(benchmark::State& state, const std::string& body, bool determinised) {
  const InitialisedCompiler compiler;
  const std::string text = grammar_text("$r = " + body + ';');
  const std::string params = "{\"optimization\":" + std::to_string(int{determinised}) + '}';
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

void compile_grammar(benchmark::State& state) {
  compile_rule(state, word_union(state.range(0)), state.range(1) != 0);
}
BENCHMARK(compile_grammar)
    ->ArgNames({"words", "determinised"})
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Sequences of two to four words out of 300, so that many alternatives begin alike.
void compile_sequences(benchmark::State& state) {
  const std::string vocabulary = word_union(300);
  std::string body;
  for (const WordSequence& sequence : word_sequences(split_union(vocabulary), state.range(0))) {
    if (!body.empty()) body += '|';
    for (const std::string_view word : sequence) body.append(word).append(" ");
  }
  compile_rule(state, body, state.range(1) != 0);
}
BENCHMARK(compile_sequences)
    ->ArgNames({"sequences", "determinised"})
    ->ArgsProduct({{100'000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
