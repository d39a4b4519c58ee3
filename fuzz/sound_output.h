// What every output that comes with a result of 0 must be like, as docs/formats describes it.
#pragma once

#include <string_view>

namespace fuzz {

// Sizes and checksums, and a trie in which the reader finds every node.
void expect_sound_dictionary(std::string_view resource);

// Sizes and checksum, and a network in which every arc leads from its own node to a node.
void expect_sound_grammar(std::string_view resource);

// The container, a dictionary, and a fuzzy index that loads.
void expect_sound_image(std::string_view image);

}  // namespace fuzz
