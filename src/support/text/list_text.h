// List text: the form of the name lists and of every build's input.
//
// Each line is one entry. A line that begins with '#' or is not valid GBK is skipped; the others
// lose every ';' and control byte and the blanks at their ends, and count if 1 to 128 bytes are
// left. A zero byte ends the text. With `utf8` a byte-order mark is passed over and each line is
// converted to GBK first.
//
// All of these add to what their output holds, and return 0, or -1 for a file that cannot be read
// or a text whose data is null. The _vector forms then keep only the first of equal entries.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace support {

constexpr size_t max_list_entry = 128;

// Ordered by bytes, and searchable by a view without a copy.
using text_set = std::set<std::string, std::less<>>;

int parse_list_set(std::string_view text, bool utf8, text_set& entries);
int parse_list_vector(std::string_view text, bool utf8, std::vector<std::string>& entries);

// The lines that a text held besides its entries, for a caller that reports them.
struct list_tally {
  size_t not_gbk = 0;  // With those that hold a zero byte.
  size_t too_long = 0;
};

// In the order of the text, with repeated entries kept. The tally, if given, is added to. Unlike
// the others, this one reads past a zero byte: a line that holds one is passed over as one that is
// not GBK, and only zero bytes at the very end are taken for the text's end.
int parse_list_entries(std::string_view text, bool utf8, std::vector<std::string>& entries,
                       list_tally* tally = nullptr);

int load_list_set(const std::string& path, bool utf8, text_set& entries);
int load_list_vector(const std::string& path, bool utf8, std::vector<std::string>& entries);

}  // namespace support
