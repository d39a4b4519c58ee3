// The names of the parts of speech of both languages.
#include "tts/chinese/tables/phones.h"

namespace tts {

// Names a part of speech by direct indexing, so a name's place is its number: 13 gives "v", 22
// "jj", and 56 or more "(error)".
std::string_view phn_pos_name(unsigned number) {
  static constexpr std::string_view names[] = {
      "XX",  "a",   "c",   "d",    "f",   "m",   "n",   "ng", "p",   "q",   "s",   "t",
      "u",   "v",   "h",   "k",    "o",   "r",   "R",   "y",  "ngp", "x",   "jj",  "jjr",
      "jjs", "vb",  "vbd", "vbg",  "vbn", "vbz", "vbp", "rb", "rbr", "rbs", "wrb", "cd",
      "nn",  "nns", "nnp", "nnps", "pos", "prp", "wp",  "dt", "pdt", "wdt", "in",  "cc",
      "of",  "to",  "rp",  "ex",   "md",  "uh",  "fw",  "sym"};
  // Catches a name added or dropped, but not two that changed places.
  static_assert(std::size(names) == 56);
  return number < std::size(names) ? names[number] : "(error)";
}

}  // namespace tts
