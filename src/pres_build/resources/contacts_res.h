// The resource object of both contacts types: the image, and the text for a language model.
#pragma once

#include "pres_build/resources/personal_res.h"

namespace pres {

class personal_contacts_res final : public personal_res {
 public:
  personal_contacts_res();

  int build(const pres_infile* infile);
  int build_lm_text(const pres_infile* infile);

  // Empties the text's buffer but leaves its bytes, which the host may still be reading.
  void reset() noexcept;

 private:
  support::AutoBuffer text_;
};

}  // namespace pres
