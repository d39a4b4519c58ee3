// Reads the pronouncing dictionary that the English pack is made from (data/speech/SOURCES.md).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pack_writer/english/dictionary.h"

namespace english_pack {

// Every word of plain letters, in lower case and in order. Of several readings the first counts.
// Throws std::runtime_error when the file cannot be read.
std::vector<pack_writer::english_word> read_lexicon(const std::string& path);

// Every tenth word is kept from the learner, so that the trees can be tried on words new to them.
constexpr bool is_held_out(size_t position) { return position % 10 == 9; }

}  // namespace english_pack
