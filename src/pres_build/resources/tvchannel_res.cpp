// The fuzzy index gets a channel's full line, so that a mispronounced synonym finds it too.
#include "pres_build/resources/tvchannel_res.h"

#include "pres_build/expanders/tvchannel_expand.h"

namespace pres {

int personal_tvchannel_res::build(const pres_infile* infile) {
  return build_one_list(
      infile, [](const std::string& channel, support::text_set& variants, std::string& full_line) {
        std::string short_line;
        get_tv_expand()->expand_tvchannel_items(channel, variants, short_line, full_line);
      });
}

}  // namespace pres
