// The resident memory that a benchmark needs at its peak, as the kernel counts it.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>
#include <string_view>

// A line of /proc/self/status, such as "VmRSS:", in MiB.
inline double process_mebibytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

// Made once the input is ready, it reports as "peak_MiB" how far the process grew from then on.
class peak_memory {
 public:
  explicit peak_memory(benchmark::State& state) : state_(state) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // Resets the high-water mark.
    start_ = process_mebibytes("VmRSS:");
  }
  ~peak_memory() { state_.counters["peak_MiB"] = process_mebibytes("VmHWM:") - start_; }

 private:
  benchmark::State& state_;
  double start_;
};
