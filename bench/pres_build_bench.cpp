// The whole library through its five exports, with the default data and the fuzzy index on.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pres_build.h>

#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/peak_memory.h"
#include "gbk_literal.h"

namespace {

// Seeded entries, made of the 3,666 common characters that GBK has in full rows.
class entry_maker {
 public:
  // Mostly bare names, as in an address book; one in ten has a title or a company.
  std::string contact() {
    constexpr std::string_view surnames = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"_gbk;
    const std::string surname(surnames.substr(2 * below(surnames.size() / 2), 2));
    std::string name = surname + characters(below(4) == 0 ? 1 : 2);
    const size_t kind = below(20);
    if (kind == 0) return name.append("经理"_gbk);
    if (kind == 1) return characters(2).append("公司"_gbk).append(name);
    return name;
  }

  std::string channel() {
    std::string name = characters(2);
    if (below(4) > 0) return name.append("卫视"_gbk);
    return name + "TV-" + std::to_string(below(20));
  }

  std::string word() {
    std::string text = characters(2 + below(3));
    return below(10) > 0 ? text : text.append("二十三"_gbk);
  }

 private:
  size_t below(size_t limit) { return random_() % limit; }

  std::string characters(size_t count) {
    std::string text;
    while (count-- > 0) {
      text += static_cast<char>(0xB0 + below(39));
      text += static_cast<char>(0xA1 + below(94));
    }
    return text;
  }

  std::mt19937 random_{1};
};

std::string list_of(std::string (entry_maker::*entry)(), int64_t count) {
  entry_maker maker;
  std::string text;
  while (count-- > 0) text += (maker.*entry)() + '\n';
  return text;
}

void check(int status) {
  if (status != PRES_OK) throw std::runtime_error("the library answered " + std::to_string(status));
}

struct started_library {
  started_library() { check(pres_build_init(nullptr)); }
  ~started_library() { pres_build_fini(); }
};

struct instance {
  void* handle = pres_build_createinst();
  ~instance() { pres_build_destroyinst(handle); }

  // Returns the size of the output in MiB.
  double build(const char* type, const std::string& text) const {
    const pres_infile input{0, text.data(), static_cast<int32_t>(text.size())};
    const pres_outfile* outputs = nullptr;
    int count = 0;
    check(pres_build(handle, type, nullptr, &input, &outputs, &count));
    return outputs[0].size / double{1 << 20};
  }
};

void start_up_and_shut_down(benchmark::State& state) {
  for (auto _ : state) const started_library library;
}
BENCHMARK(start_up_and_shut_down)->Unit(benchmark::kMillisecond);

// What a device pays when a contact changes: the whole library from start-up to the image. Ten
// times the contacts should cost little more than ten times the time, which per_contact shows.
void start_up_to_image_of_contacts(benchmark::State& state) {
  const std::string text = list_of(&entry_maker::contact, state.range());
  const peak_memory memory(state);
  for (auto _ : state) {
    const started_library library;
    state.counters["image_MiB"] = instance().build("contacts", text);
  }
  state.counters["process_MiB"] = process_mebibytes("VmHWM:");
  state.counters["per_contact"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(start_up_to_image_of_contacts)->Arg(5'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// What the process has grown by after many rounds, beyond what the first few took.
template <typename Round>
void measure_growth(benchmark::State& state, Round round) {
  for (int i = 0; i < 10; ++i) round();
  const double before = process_mebibytes("VmRSS:");
  for (auto _ : state) round();
  state.counters["growth_MiB"] = process_mebibytes("VmRSS:") - before;
}

void repeated_builds(benchmark::State& state) {
  const std::string text = list_of(&entry_maker::contact, 200);
  const started_library library;
  const instance builder;
  measure_growth(state, [&] { builder.build("contacts", text); });
}
BENCHMARK(repeated_builds)->Iterations(1'000)->Unit(benchmark::kMillisecond);

void repeated_start_ups(benchmark::State& state) {
  const std::string text = list_of(&entry_maker::contact, 200);
  measure_growth(state, [&] {
    const started_library library;
    instance().build("contacts", text);
  });
}
BENCHMARK(repeated_start_ups)->Iterations(100)->Unit(benchmark::kMillisecond);

void build(benchmark::State& state, const char* type, std::string (entry_maker::*entry)()) {
  const std::string text = list_of(entry, state.range());
  const peak_memory memory(state);
  const started_library library;
  for (auto _ : state) {
    // Every size starts on fresh pages; malloc would keep only those of a small build for the next.
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
    state.counters["output_MiB"] = instance().build(type, text);
  }
}

void two_sizes(benchmark::internal::Benchmark* runs) {
  runs->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(build, contacts, "contacts", &entry_maker::contact)->Apply(two_sizes);
BENCHMARK_CAPTURE(build, tvchannels, "tvchannels", &entry_maker::channel)->Apply(two_sizes);
BENCHMARK_CAPTURE(build, personal_dict, "personal_dict", &entry_maker::word)->Apply(two_sizes);
BENCHMARK_CAPTURE(build, contacts_lm, "contacts_lm", &entry_maker::contact)->Apply(two_sizes);

// items_per_second counts the builds of all threads together.
void builds_side_by_side(benchmark::State& state) {
  const std::string text = list_of(&entry_maker::contact, 5'000);
  const instance builder;
  for (auto _ : state) builder.build("contacts", text);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(builds_side_by_side)
    ->Setup([](const benchmark::State&) { check(pres_build_init(nullptr)); })
    ->Teardown([](const benchmark::State&) { pres_build_fini(); })
    ->Threads(1)
    ->Threads(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
