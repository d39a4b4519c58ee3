// The JSON list of the files to compile, the rule that names their outputs, and the JSON list of
// the files written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gc/errors.h"

namespace gc {

using PathList = std::vector<std::string>;

struct SourceList {
  PathList grammars;  // The paths of both kinds are absolute and normalised.
  PathList dicts;
  std::string indir;
  std::string outdir;
};

// Returns error::invalid_argument for a text of the wrong shape, and error::path_not_absolute,
// which is also recorded, for a path that cannot be used.
int parse_src_list(const char* text, SourceList& list, ErrorRecord& error);

// The source's path with `base` in place of `indir`, and without its extension. A source outside
// `indir` has no output.
std::optional<std::string> output_stem(std::string_view source, std::string_view indir,
                                       std::string_view base);

// "null" when nothing was written.
std::string make_target_list(const PathList& grammars, const PathList& dicts);

}  // namespace gc
