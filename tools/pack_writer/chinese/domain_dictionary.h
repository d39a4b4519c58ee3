// Writes a domain dictionary: words of any length, with readings that no rule will change. Texts
// are GBK, and readings Mandarin spellings with a tone digit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack_writer {

struct domain_word {
  std::string text;
  char tag = 'n';
  uint8_t cost = 0;  // on the scale of the character table's words

  // One for each character from the first on. A character with none, or an empty one, reads as it
  // does on its own. Tones are given as they are spoken.
  std::vector<std::string> readings = {};

  // The lengths, 1 to 4, of the words that the caller is told of. None makes a word of up to four
  // characters one part, and cuts a longer one into pairs, the last of which takes any odd one.
  std::vector<uint8_t> parts = {};
};

// Words are grouped by tag, in the order in which the tags first appear. Where words of several
// groups match, the last group wins, however short its word. Without costs the dictionary has the
// short head, and every word costs 0. Throws std::invalid_argument.
std::string write_domain_dictionary(const std::vector<domain_word>& words, bool with_costs = true);

}  // namespace pack_writer
