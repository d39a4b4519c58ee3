// What the kernel counts of this process's memory, for tests and benchmarks that bound it.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

// The sanitizers pad every block and hold what is freed for a while, so what a process takes under
// them bounds nothing that it takes without.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif

// A line of /proc/self/status, such as "VmRSS:" or "VmHWM:", in MiB; 0 where there is none.
inline double process_mebibytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

// Starts "VmHWM:" again from the memory in use now.
inline void reset_peak_mebibytes() { std::ofstream("/proc/self/clear_refs") << "5"; }
