// The common characters that the engine reads in place of GBK ideographs outside GB 2312, which its
// lexicon lacks: 喆 is read as 哲, 锠 as 昌. A stand-in has the reading of the ideograph and one
// reading only, so that the ideograph sounds right in every word, and is taken from the characters
// of given names where one of them has that reading, since most such ideographs are found in names.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "default_pack/sources.h"

namespace default_pack {

class stand_ins {
 public:
  explicit stand_ins(const sources& from);

  // The GBK code of the stand-in, or 0 for an ideograph whose reading no character of GB 2312 has
  // alone.
  uint16_t of(char16_t ideograph) const;

 private:
  const sources& from_;
  std::map<std::string, uint16_t, std::less<>> by_reading_;
};

}  // namespace default_pack
