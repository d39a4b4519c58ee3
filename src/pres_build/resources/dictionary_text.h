// Word lists, written as the UTF-8 text that the grammar compiler reads:
//
//   #DICT 1.0 UTF-8;
//   #DICT HEAD-END;
//
//   $LST_contacts=李四 | 张三;
//
//   #ZORV_WUK_RES_END;
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pres {

// GBK words. A list is collected in any order and sorted once, which costs far less time and memory
// than keeping it in a tree.
using word_list = std::vector<std::string>;

void sort_and_drop_repeats(word_list& words);

// Replaces `text`. Words lose the characters that the format uses, and are left out if only blanks
// remain. Returns 0, or -1 with `text` untouched unless there is one name for each list.
int write_dictionary_text(std::span<const word_list> lists, std::span<const std::string_view> names,
                          std::string& text);

}  // namespace pres
