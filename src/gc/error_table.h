// The table behind the error codes, from which descriptions and details are made.
#pragma once

namespace gc {

enum class Severity { none, fatal, internal, ordinary, sorry, warning };

struct ErrorEntry {
  int code;
  Severity severity;
  const char* title;
  const char* detail_format;  // Each %s or %d stands for one argument.
};

// Null for a code that the table lacks.
const ErrorEntry* find_error(int code);

const char* severity_name(Severity severity);

}  // namespace gc
