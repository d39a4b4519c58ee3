// The tables through which the engine decodes GBK. Its lexicon knows GB 2312 only, so these tables
// are where every other ideograph gets a reading.
#pragma once

#include "default_pack/sources.h"
#include "pack_writer/pack.h"

namespace default_pack {

void add_code_tables(const sources& from, pack_writer::pack& to);

// The tables of code page 950 and of the four-byte forms of 936. Only texts in those forms read
// them, so they go last, past the part of the pack that the builder's page cache holds.
void add_other_code_page_tables(const sources& from, pack_writer::pack& to);

}  // namespace default_pack
