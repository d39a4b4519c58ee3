// The resident memory that a benchmark needs at its peak, as the kernel counts it.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "tests/process_memory.h"

// Made once the input is ready, it reports as "peak_MiB" how far the process grew from then on.
class peak_memory {
 public:
  explicit peak_memory(benchmark::State& state) : state_(state) {
    malloc_trim(0);
    reset_peak_mebibytes();
    start_ = process_mebibytes("VmRSS:");
  }
  ~peak_memory() { state_.counters["peak_MiB"] = process_mebibytes("VmHWM:") - start_; }

 private:
  benchmark::State& state_;
  double start_;
};
