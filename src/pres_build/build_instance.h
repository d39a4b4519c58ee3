// What a host's handle points to: the resource objects that do its builds and keep their outputs.
//
// Any number of threads may build on one instance, each with an object of its own. An object that
// is given back is the next to be taken, so a build ends the life of the last output of its kind.
#pragma once

#include <pres_build.h>

#include <string_view>

#include "pres_build/resources/contacts_res.h"
#include "pres_build/resources/dict_res.h"
#include "pres_build/resources/tvchannel_res.h"
#include "support/counted_singleton.h"
#include "support/mm_pool.h"

namespace pres {

// Where the host wants to be told of the outputs.
struct output_slots {
  const pres_outfile** outfiles;
  int* outfiles_count;
};

class per_res_build_impl {
 public:
  // Runs the build that the type's section of the configuration asks for. Unless it returns 0, the
  // slots are left null and 0.
  int build(std::string_view type, const pres_infile* infile, output_slots slots);

 private:
  support::mm_pool<personal_contacts_res> contacts_;
  support::mm_pool<personal_tvchannel_res> tvchannels_;
  support::mm_pool<personal_dict_res> dicts_;
};

inline constinit support::counted_singleton<
    support::mm_pool<per_res_build_impl, support::on_free::destroy>>
    pres_build_impl_pool;

}  // namespace pres
