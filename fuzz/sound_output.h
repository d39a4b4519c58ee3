// What every output that comes with a result of 0 must be like, as docs/formats describes it.
#pragma once

#include <string_view>

namespace fuzz {

// A compiled resource of any kind: its sizes and its checksum.
void expect_sound_resource(std::string_view resource);

// Also the trie, in which every node must be reachable through the reader.
void expect_sound_dictionary(std::string_view resource);

// The container, a dictionary, and a fuzzy index that loads.
void expect_sound_image(std::string_view image);

}  // namespace fuzz
