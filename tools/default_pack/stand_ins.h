// The common characters that the engine reads in place of GBK ideographs outside GB 2312, which its
// lexicon lacks: 喆 is read as 哲, 锠 as 昌. Most such ideographs are found in names, so a stand-in
// is what a given name could hold there:
//  - never a surname of the builder's lists while another character reads the same, since the
//    builder would turn the names and firms that hold the ideograph into other names (玥 is read
//    as 悦, not as 岳);
//  - the reading of the ideograph and no other, so that it sounds right in every word; else a
//    character that has that reading on its own, as a given name gives it;
//  - else a character of the same syllable in another tone, which the fuzzy index does not weigh;
//  - a character of given names before one of other words, then the more common one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "default_pack/sources.h"

namespace default_pack {

class stand_ins {
 public:
  explicit stand_ins(const sources& from);

  // The GBK code of the stand-in, or 0 for an ideograph of no known reading, or whose syllable no
  // character of GB 2312 has on its own.
  uint16_t of(char16_t ideograph) const;

  // Lower is better, in the order above.
  struct candidate {
    std::tuple<bool, bool, size_t, int64_t> rank;
    uint16_t code = 0;
  };

 private:
  const sources& from_;
  std::map<std::string, candidate, std::less<>> by_reading_, by_syllable_;
};

}  // namespace default_pack
