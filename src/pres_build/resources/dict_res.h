// The resource object for personal words: one list of each word as given, its normalised form, and
// that form with Chinese numerals as digits.
#pragma once

#include "pres_build/resources/personal_res.h"

namespace pres {

class personal_dict_res final : public personal_res {
 public:
  int build(const pres_infile* infile);
};

}  // namespace pres
