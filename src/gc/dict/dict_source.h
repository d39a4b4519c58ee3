// Reads and checks the text of a dictionary:
//
//   #DICT 1.0 UTF-8;
//   type normal;
//   #DICT HEAD-END;
//   $fruit = apple | pear;
//   #ZORV_WUK_RES_END;
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "gc/errors.h"
#include "support/fresh_pages.h"

namespace gc {

struct DictSource {
  static constexpr std::string_view default_type = "normal";

  std::string_view type = default_type;
  std::set<std::string> list_names;
  support::fresh_string entries;  // For the suffix trie: a line "word,list name" for each word.
  int word_count = 0;
};

// Adds what the text holds to `source`. Returns 0, or the code of the first fault, which is also
// recorded in `error` with `path` as its file.
int read_dict_source(std::string_view path, std::string_view text, DictSource& source,
                     ErrorRecord& error);

}  // namespace gc
