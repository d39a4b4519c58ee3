// Writes the sentence templates for which a voice has recorded prompts.
#pragma once

#include <string>
#include <vector>

namespace pack_writer {

// A pattern is one to three pieces of text with a '*' for each gap: "call*now", "*please*". English
// pieces are in lower case and have no blank next to a gap. The prompts of each language are
// numbered through its pieces from 0. Throws std::invalid_argument.
std::string write_patterns(const std::vector<std::string>& chinese,
                           const std::vector<std::string>& english = {});

}  // namespace pack_writer
