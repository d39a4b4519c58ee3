// The five exports, and the state machine that says which of them may run.
//
//   not_initialised -> initialising -> ready -> finalising -> not_initialised
//                           `---------------------^   start-up failed, or was cut short
//
// The lock is held only to test or change the state, never while work is done. No exception gets
// past this file.
#include <pres_build.h>

#include <cinttypes>
#include <mutex>
#include <utility>

#include "pres_build/build_instance.h"
#include "pres_build/configuration.h"
#include "pres_build/lifecycle.h"
#include "pres_build/log.h"
#include "support/log/log_mutex.h"

namespace pres {
namespace {

enum class library_state { not_initialised, initialising, ready, finalising };

constinit support::Log_Thread_Mutex api_lock;
constinit library_state state = library_state::not_initialised;

// PRES_OK when the library is ready, else the code that says why it is not.
int readiness() {
  const std::lock_guard guard(api_lock);
  if (state == library_state::not_initialised) return PRES_ERR_NOT_INITIALISED;
  if (state == library_state::initialising) return PRES_ERR_INITIALISING;
  if (state == library_state::finalising) return PRES_ERR_FINALISING;
  return PRES_OK;
}

int begin_start_up() {
  const std::lock_guard guard(api_lock);
  if (state == library_state::initialising) return PRES_ERR_INIT_IN_PROGRESS;
  if (state == library_state::ready) return PRES_ERR_ALREADY_INITIALISED;
  if (state == library_state::finalising) return PRES_ERR_FINALISING;
  state = library_state::initialising;
  return PRES_OK;
}

// Leaves the library ready if it returns PRES_OK, and finalising if not.
int end_start_up(int status) {
  const std::lock_guard guard(api_lock);
  if (status == PRES_OK && state != library_state::initialising) status = PRES_ERR_INITIALISING;
  state = status == PRES_OK ? library_state::ready : library_state::finalising;
  return status;
}

// Returns the state that was found.
library_state begin_shutdown() {
  const std::lock_guard guard(api_lock);
  if (state == library_state::not_initialised) return state;
  return std::exchange(state, library_state::finalising);
}

void finalise() {
  shut_down();
  const std::lock_guard guard(api_lock);
  state = library_state::not_initialised;
}

uintptr_t address(const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); }

int check_and_build(void* instance, const char* type, const pres_infile* infile,
                    const pres_outfile** outfiles, int* outfiles_count) {
  if (!pres_build_impl_pool->is_live(instance)) {
    log_error(the_log, "pres_build@ invalid handle.");
    return PRES_ERR_INVALID_HANDLE;
  }
  if (type == nullptr || infile == nullptr || outfiles == nullptr || outfiles_count == nullptr) {
    log_error(the_log,
              "Invalid argument! type = 0x%" PRIxPTR ", infile = 0x%" PRIxPTR
              ", outfiles = 0x%" PRIxPTR ", outfiles_count = 0x%" PRIxPTR,
              address(type), address(infile), address(outfiles), address(outfiles_count));
    return PRES_ERR_NULL_ARGUMENT;
  }
  if (infile->data == nullptr && infile->size > 0) {
    log_error(the_log, "Invalid argument! infile->data = 0x0, infile->size = %d", infile->size);
    return PRES_ERR_NULL_ARGUMENT;
  }
  if (infile->size > PRES_MAX_INPUT_SIZE) {
    log_error(the_log, "pres_build | the input of %d bytes is larger than %d", infile->size,
              PRES_MAX_INPUT_SIZE);
    return PRES_ERR_INPUT_TOO_LARGE;
  }
  if (!supports_type(type)) {
    log_error(the_log, "WUK_ERR_PER_RES_TYPE_NOT_SUPORT: type %s is not in [suport_type] type",
              printable(type).c_str());
    return PRES_ERR_TYPE_NOT_SUPPORTED;
  }
  auto& builder = *static_cast<per_res_build_impl*>(instance);
  return builder.build(type, infile, {outfiles, outfiles_count}) == 0 ? PRES_OK
                                                                      : PRES_ERR_BUILD_FAILED;
}

int destroy_instance(void* instance) {
  if (pres_build_impl_pool->free(static_cast<per_res_build_impl*>(instance))) return PRES_OK;
  log_error(the_log, "pres_build_destroyinst@ invalid handle.");
  return PRES_ERR_INVALID_HANDLE;
}

// Runs an export's work, which returns a status, if the library is ready for it.
template <typename Work>
int when_ready(const catch_site& site, Work work) {
  if (const int refusal = readiness(); refusal != PRES_OK) return refusal;
  int status = PRES_ERR_EXCEPTION;
  containing_exceptions(site, [&] { status = work(); });
  return status;
}

}  // namespace
}  // namespace pres

using namespace pres;

int pres_build_init(const char* config_path) {
  if (const int refusal = begin_start_up(); refusal != PRES_OK) return refusal;
  const int status = end_start_up(start_up(config_path));
  if (status != PRES_OK) {
    trace("namexp_fini");
    finalise();
  }
  return status;
}

void* pres_build_createinst() {
  void* instance = nullptr;
  when_ready(export_site(421, "pres_build_impl_pool::instance()->alloc() catch_exception"), [&] {
    instance = pres_build_impl_pool->alloc();
    if (instance == nullptr) {
      log_error(the_log, "pres_build_createinst | %d instances are alive, the most there may be",
                PRES_MAX_INSTANCES);
    }
    return PRES_OK;
  });
  return instance;
}

int pres_build(void* instance, const char* type, const void* /*reserved*/,
               const pres_infile* infile, const pres_outfile** outfiles, int* outfiles_count) {
  trace("pres_build");
  return when_ready(export_site(540, "pres_build"), [&] {
    return check_and_build(instance, type, infile, outfiles, outfiles_count);
  });
}

int pres_build_destroyinst(void* instance) {
  return when_ready(export_site(456, "pres_build_impl_pool::instance()->free() failure"),
                    [&] { return destroy_instance(instance); });
}

int pres_build_fini() {
  trace("namexp_fini");
  const library_state found = begin_shutdown();
  if (found == library_state::not_initialised) return PRES_ERR_NOT_INITIALISED;
  if (found == library_state::finalising) return PRES_ERR_FINALISING;
  // A start-up that is still running uses what would be released, so it does that itself.
  if (found == library_state::ready) finalise();
  return PRES_OK;
}
