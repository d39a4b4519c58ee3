// The names under which a user may ask for a TV channel: its spellings, its signs and numbers as
// they are spoken, and its synonyms from a dictionary. Texts are GBK.
//
// Start-up fills the expander; from then on it is only read, by any number of builds at once.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/counted_singleton.h"
#include "support/text/list_text.h"

namespace pres {

class tvchannel_expand_imp {
 public:
  // Adds the groups of a dictionary: one on each line, its names separated by ';'. A name belongs
  // to the last group that lists it. Returns 0, or -1 when the file cannot be read.
  int init(const std::string& path);
  void fini();

  // Inserts every variant but the name itself into `variants`, and appends each to `full_line`
  // after a ';'. `short_line` gets only the spellings. Returns 0.
  int expand_tvchannel_items(std::string_view name, support::text_set& variants,
                             std::string& short_line, std::string& full_line) const;

  // A '-' is either silent or read as 杠.
  static void remove_gang(std::string& text);
  static void replace_gang(std::string& text);

  // Drops the ASCII that nobody pronounces: all but letters, digits, '-' and '+'.
  static std::string remove_special_pron(std::string_view text);

  // Adds each form with its numerals as digits or, failing that, its digits as numerals. Needs
  // the_numconverter.
  static void expand_numerals(support::text_set& forms);

  // Adds each form with 加 for '+'.
  static void expand_plus(support::text_set& forms);

 private:
  void add_synonyms(const std::string& name, support::text_set& forms) const;

  std::map<std::string, size_t, std::less<>> group_of_name_;
  std::vector<std::vector<std::string>> groups_;
};

bool has_numeral_or_digit(std::string_view text);

inline constinit support::counted_singleton<tvchannel_expand_imp> the_tv_expand;
inline tvchannel_expand_imp* get_tv_expand() { return the_tv_expand.get(); }

}  // namespace pres
