// Polyphone rules for a surname without a given name: 曾老师, 小单, 区总监, 缪姓. The engine gives
// a surname its reading only inside a name that the word grammar has merged.
#pragma once

#include <vector>

#include "default_pack/sources.h"
#include "pack_writer/chinese/polyphone_rules.h"

namespace default_pack {

std::vector<pack_writer::polyphone_entry> surname_readings(const sources& from);

}  // namespace default_pack
