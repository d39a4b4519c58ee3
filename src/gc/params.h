// The parameters that GCSetParam sets on a handle. Each grammar unit gets a copy before it loads.
#pragma once

namespace gc {

// Which rules are tagged with their names in the compiled output.
enum class BuildMode {
  normal,   // Those whose definition asks for it.
  debug,    // All.
  release,  // None.
};

struct CompileParams {
  BuildMode buildmode = BuildMode::normal;
  bool optimization = false;      // Determinise the root network.
  bool gdb = false;               // Put debug labels on the arcs.
  bool show_input_table = false;  // Dump the input table of the root network.

  bool operator==(const CompileParams&) const = default;
};

// Applies a JSON object of parameters: all of them or, with an error code as the result, none.
int parse_params(const char* text, CompileParams& params);

}  // namespace gc
