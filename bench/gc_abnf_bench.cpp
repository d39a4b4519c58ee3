// Compiles one rule from text to resource: a union of distinct Chinese words of two to four
// characters, or of sequences of such words; and chains of rules, and the sort of a network's arcs,
// whose cost once grew with the square of their length.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bench/peak_memory.h"
#include "bench/word_union.h"
#include "gc/net/net_format.h"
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
// Half a million and a million of them compile within the default budget of a 64-bit machine, in
// some 570 MiB and 1.1 GiB; on 32 bits they need a larger budget than the default.
BENCHMARK(compile_sequences)
    ->ArgNames({"sequences", "determinised"})
    ->ArgsProduct({{100'000, 500'000, 1'000'000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// A run of one optional word, "[a] [a] ... z", whose determinised states hold thousands of
// consecutive nodes each: linear, where their sets once made it quadratic.
void compile_optional_run(benchmark::State& state) {
  std::string body;
  for (int64_t i = 0; i < state.range(0); ++i) body += "[a] ";
  compile_rule(state, body + 'z', true);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(compile_optional_run)
    ->ArgName("words")
    ->Arg(1'000)
    ->Arg(4'000)
    ->Arg(10'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Grammars of a few lines whose states hold thousands of nodes each, with determinisation: copies
// of "(a|b)<0+> a (a|b)<n>" as alternatives, 2^rules of them made by rules that each name the one
// before twice, and 100 of them in a row. Each stops with 40005 once the determiniser's sets fill
// their share of the budget, where they once filled a gigabyte, and took a minute, before they
// stopped or compiled.
void compile_hostile(benchmark::State& state, const std::string& body) {
  const InitialisedCompiler compiler;
  const std::string text = grammar_text(body);
  const peak_memory memory(state);
  for (auto _ : state) {
    TestHost host;
    host.sources["/a.abnf"] = text;
    host.set_param(R"({"optimization":1})");
    if (host.compile({"/a.abnf"}) == 0 || host.error().code != 40005) {
      state.SkipWithError("the grammar did not stop at the budget");
    }
  }
}
std::string doubled_copies(int rules, int tail) {
  std::string body = "$c0 = (a|b)<0+> a (a|b)<" + std::to_string(tail) + ">;\n";
  for (int i = 1; i <= rules; ++i) {
    const std::string before = "$c" + std::to_string(i - 1);
    body += "$c" + std::to_string(i) + " = " + before + " | " + before + ";\n";
  }
  return body + "$r = $c" + std::to_string(rules) + ";\n";
}
std::string copies_in_a_row(int copies) {
  std::string body = "$r =";
  for (int i = 0; i < copies; ++i) body += " ((a|b)<0+> a (a|b)<20>)";
  return body + ";\n";
}
BENCHMARK_CAPTURE(compile_hostile, twelve_doubling_rules, doubled_copies(12, 12))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(compile_hostile, sixteen_doubling_rules, doubled_copies(16, 20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(compile_hostile, hundred_in_a_row, copies_in_a_row(100))
    ->Unit(benchmark::kMillisecond);

// Rule i names rule i - 1, down to a word: linear, where moving every node again at each
// substitution once made it quadratic. Rules made with '$' put their name around what they match,
// and those made with '@' do not.
void compile_chain(benchmark::State& state, char mark) {
  std::string body = std::string(1, mark) + "r0 = a;\n";
  for (int64_t i = 1; i < state.range(0); ++i) {
    body += mark + ("r" + std::to_string(i)) + " = $r" + std::to_string(i - 1) + ";\n";
  }
  const std::string text =
      grammar_text(body + "$r = $r" + std::to_string(state.range(0) - 1) + ";\n");
  const InitialisedCompiler compiler;
  for (auto _ : state) {
    TestHost host;
    host.sources["/a.abnf"] = text;
    if (host.compile({"/a.abnf"}) != 0) state.SkipWithError(host.error().description);
  }
  state.SetComplexityN(state.range(0));
}
void chain_lengths(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("rules")->Arg(10'000)->Arg(30'000)->Arg(100'000)->Complexity(benchmark::oN);
  benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(compile_chain, named, '$')->Apply(chain_lengths);
BENCHMARK_CAPTURE(compile_chain, unnamed, '@')->Apply(chain_lengths);

// Words in falling order, two of each, where the quicksort whose ties the format keeps took some
// thousands of times as long as a plain sort.
void sort_arc_records(benchmark::State& state, void (*sort)(std::span<gc::NetArcRecord>)) {
  std::vector<gc::NetArcRecord> falling(static_cast<size_t>(state.range(0)));
  for (uint32_t place = 0; place < falling.size(); ++place) {
    falling[place].input = gc::word_id_base + static_cast<uint32_t>(falling.size()) - place / 2;
    falling[place].target_offset = place;
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<gc::NetArcRecord> records = falling;
    state.ResumeTiming();
    sort(records);
  }
  state.SetComplexityN(state.range(0));
}
void record_counts(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(50'000)->Arg(200'000)->Arg(800'000)->Complexity(benchmark::oNLogN);
  benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(sort_arc_records, keeping_ties, gc::Sort_arc_records)->Apply(record_counts);
BENCHMARK_CAPTURE(sort_arc_records, plain, [](std::span<gc::NetArcRecord> records) {
  std::ranges::sort(records, {}, &gc::NetArcRecord::input);
})->Apply(record_counts);

}  // namespace
