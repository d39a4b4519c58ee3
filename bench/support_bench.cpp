// What the support library costs a build: parsing its input, converting its names, and the log
// lines that are not written; and a configuration whose headers all name one section, which once
// took time that grew with the square of their number.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/peak_memory.h"
#include "support/config/ini_config.h"
#include "support/log/log.h"
#include "support/text/conversion.h"
#include "support/text/list_text.h"
#include "tests/scratch_directory.h"

namespace {

// Times list parsing, text conversion, trace calls and the loading of a configuration, each in a
// loop that starts once its input is ready. One generator with a fixed seed makes the names for
// both parsing and conversion, so every run works on the same text. The log and configuration
// benchmarks work in a scratch directory of their own.
constexpr int name_count = 100'000;

// Lines of three common characters.
std::string list_of_names() {
  std::mt19937 random(1);
  std::string text;
  for (int name = 0; name < name_count; ++name) {
    for (int character = 0; character < 3; ++character) {
      // Lead bytes run from 0xB0 to 0xD6 and trail bytes from 0xA1 to 0xFE, so each line takes 7
      // bytes and the whole text 700,000.
      text += static_cast<char>(0xB0 + random() % 39);
      text += static_cast<char>(0xA1 + random() % 94);
    }
    text += '\n';
  }
  return text;
}

template <typename Entries, auto Parse>
void parse_list(benchmark::State& state) {
  const std::string text = list_of_names();
  const peak_memory memory(state);
  for (auto _ : state) {
    // A new container for each pass, so that no parse meets the entries of the one before;
    // destroying it is timed too.
    Entries entries;
    benchmark::DoNotOptimize(Parse(text, false, entries));
  }
  state.SetItemsProcessed(state.iterations() * name_count);
}
BENCHMARK(parse_list<support::text_set, support::parse_list_set>)->Name("parse_list_set");
BENCHMARK(parse_list<std::vector<std::string>, support::parse_list_vector>)
    ->Name("parse_list_vector");

template <typename Convert>
void convert(benchmark::State& state, const std::string& text, Convert conversion) {
  for (auto _ : state) benchmark::DoNotOptimize(conversion(text));
  // Counts bytes of input, not characters: a line has 7 in GBK but 10 in UTF-8, so the rates of
  // the captures don't compare directly.
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK_CAPTURE(convert, gbk_to_utf8, list_of_names(),
                  [](const auto& text) { return support::gbk_to_utf8(text); });
BENCHMARK_CAPTURE(convert, utf8_to_ucs2, support::gbk_to_utf8(list_of_names()),
                  [](const auto& text) { return support::utf8_to_ucs2(text); });
BENCHMARK_CAPTURE(convert, trad_to_simp, list_of_names(), support::trad_to_simp);

void unwritten_line(benchmark::State& state, bool open) {
  // Declared first and so destroyed last, after the configuration and the log that use a path
  // inside it.
  const scratch_directory scratch;
  const support::Log_Cfg_T cfg(scratch.path("bench.log").c_str(), "Benchmark");
  support::log_singleton log;
  if (open) support::log_singleton_open(log, nullptr, nullptr, &cfg, support::log_module::library);
  for (auto _ : state) support::log_trace(log, "%s | enter.", "name");
  support::log_singleton_close(log);
}
BENCHMARK_CAPTURE(unwritten_line, empty_holder, false);
BENCHMARK_CAPTURE(unwritten_line, disabled_level, true);

void load_repeated_headers(benchmark::State& state) {
  std::string text;
  for (int64_t k = 0; k < state.range(0); ++k) {
    text += "[a]" + std::to_string(k) + "\nk=" + std::to_string(k) + "\n";
  }
  const scratch_directory directory;
  const std::string path = directory.write("a.cfg", text);
  for (auto _ : state) {
    support::ini_config config;
    if (config.load(path) != 0) state.SkipWithError("not loaded");
  }
  // Each size is four times the last, so linear loading takes about four times as long at each
  // step, and quadratic loading about sixteen.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(load_repeated_headers)
    ->Arg(10'000)
    ->Arg(40'000)
    ->Arg(160'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
