// Chooses the characters and words of the lexicon, and gives each its readings, cost and tag.
#pragma once

#include <vector>

#include "default_pack/sources.h"
#include "pack_writer/chinese/character_table.h"

namespace default_pack {

std::vector<pack_writer::lexicon_entry> make_lexicon(const sources& from);

}  // namespace default_pack
