// From a type name to the resource object that builds it.
#include "pres_build/build_instance.h"

#include "pres_build/adapters/ttsws_inst.h"
#include "pres_build/configuration.h"
#include "pres_build/log.h"

namespace pres {
namespace {

static_assert(support::mm_pool<per_res_build_impl>::max_objects == PRES_MAX_INSTANCES);

// The values of a type's build_type key.
enum build_type : int { contacts = 1, tvchannels = 2, personal_dict = 3, contacts_lm = 4 };

template <typename Resource>
struct reset_at_exit {
  Resource& resource;
  ~reset_at_exit() { resource.reset(); }
};

// A build whose every segmentation failed has variants and an index without pronunciations: it
// fails, though its steps could go on.
int check_segmentations(int status) {
  const segmentation_tally tally = restart_segmentation_tally();
  if (tally.failed == 0) return status;
  log_error(the_log, "pres_build | %zu of %zu word segmentations failed", tally.failed,
            tally.asked);
  return tally.failed == tally.asked ? -1 : status;
}

template <typename Resource>
int run(support::mm_pool<Resource>& pool, int (Resource::*build)(const pres_infile*),
        std::string_view type, const pres_infile* infile, output_slots slots) {
  const auto lease = pool.take();
  if (!lease) {
    log_error(the_log, "pres_build | %zu builds of the kind of [%s] are running on the instance",
              pool.max_objects, printable(type).c_str());
    return -1;
  }
  Resource& resource = *lease;
  const reset_at_exit<Resource> guard{resource};

  resource.init(type);
  resource.clear_outputs();
  restart_segmentation_tally();
  if (const int status = check_segmentations((resource.*build)(infile)); status != 0) return status;
  *slots.outfiles = resource.outputs().data();
  *slots.outfiles_count = static_cast<int>(resource.outputs().size());
  return 0;
}

// The kind of build that the type's section asks for, or 0 with a log line that says why there is
// none. Start-up prepared the expander of contacts or of channels only if [build_type] type named
// it, and without it a build would give wrong variants.
int kind_of(std::string_view type) {
  const std::string shown = printable(type);
  if (type.size() > PRES_MAX_TYPE_NAME) {
    log_error(the_log, "pres_build | the type name %s is longer than %d bytes", shown.c_str(),
              PRES_MAX_TYPE_NAME);
    return 0;
  }
  int kind = 0;
  if (!the_conf->get_int(type, "build_type", kind)) {
    log_error(the_log, "pres_build | the configuration has no [%s] build_type", shown.c_str());
    return 0;
  }
  if (kind < contacts || kind > contacts_lm) {
    log_error(the_log, "pres_build | [%s] build_type = %d is none of 1 to 4", shown.c_str(), kind);
    return 0;
  }
  const char* expander = kind == tvchannels ? "tvchannels" : "contacts";
  if (kind != personal_dict && !admits_type("build_type", expander)) {
    log_error(the_log, "pres_build | [%s] build_type = %d needs \"%s\" in [build_type] type",
              shown.c_str(), kind, expander);
    return 0;
  }
  return kind;
}

}  // namespace

int per_res_build_impl::build(std::string_view type, const pres_infile* infile,
                              output_slots slots) {
  *slots.outfiles = nullptr;
  *slots.outfiles_count = 0;
  switch (kind_of(type)) {
    case contacts:
      return run(contacts_, &personal_contacts_res::build, type, infile, slots);
    case tvchannels:
      return run(tvchannels_, &personal_tvchannel_res::build, type, infile, slots);
    case personal_dict:
      return run(dicts_, &personal_dict_res::build, type, infile, slots);
    case contacts_lm:
      return run(contacts_, &personal_contacts_res::build_lm_text, type, infile, slots);
    default:
      return -1;
  }
}

}  // namespace pres
