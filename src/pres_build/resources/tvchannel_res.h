// The resource object for TV channels: one list of the names and all that the expander adds.
#pragma once

#include "pres_build/resources/personal_res.h"

namespace pres {

class personal_tvchannel_res final : public personal_res {
 public:
  int build(const pres_infile* infile);
};

}  // namespace pres
