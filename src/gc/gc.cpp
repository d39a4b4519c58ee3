// The functions of the interface. Each checks its state and arguments, in an order that callers
// can see in the result, and leaves the work to the engine or a manager.
#include "gc/gc.h"

#include <string>

#include "gc/config_file.h"
#include "gc/engine.h"
#include "gc/errors.h"
#include "gc/log.h"
#include "gc/manager/manager.h"

namespace gc {
namespace {

// Hands the code back so that a check can log and fail in a single return statement. The text goes
// through "%s", so a percent sign in it is never read as a format.
int refuse(int code, const char* log_text) {
  log_error("%s", log_text);
  return code;
}

// Null for a handle that was destroyed. Its manager lives on in the pool, so it is safe to ask.
GCManager* live_manager(GCHandle handle) {
  auto* manager = static_cast<GCManager*>(handle);
  return manager->is_valid() ? manager : nullptr;
}

}  // namespace

// Does not ask for an initialised engine, so a sink can be in place before GCInitialize reads the
// settings.
void GCSetMessageSink(GCMessageSink sink) { set_message_sink(sink); }

int64_t GCInitialize(const char* config_path) {
  const TraceScope trace("GCInitialize");
  if (the_engine().is_initialised()) return error::already_initialised;
  // Chosen once, so that the dump and the engine are given the same file.
  const std::string path = choose_config_file(config_path);
  dump_config_file(path);
  the_engine().init(path);
  return error::ok;
}

int64_t GCUninitialize() {
  const TraceScope trace("GCUninitialize");
  if (!the_engine().is_initialised()) return error::not_initialised;
  // The engine ends before the log closes, so that an open log still takes whatever is written
  // during fini().
  the_engine().fini();
  support::log_singleton_close(log_holder());
  return error::ok;
}

int64_t GCCreateInst(const GCInstCB* pInstCB, GCHandle* phGCInst) {
  const TraceScope trace("GCCreateInst");
  if (!the_engine().is_initialised()) return error::not_initialised;
  if (pInstCB == nullptr) {
    return refuse(error::invalid_argument,
                  "GCCreateInst | Callback struct handle (pInstCB) is null!");
  }
  // From here on only this copy is read. For a record that ends before `place`, the copy holds
  // null there, which the next check does not count as a fault.
  const GCInstCB callbacks = covered_callbacks(pInstCB);
  // A record too small for the four functions can pass here: with a size of 16 on x86-64 only
  // `read` is covered, and if that is set, the refusal comes from set_callback instead.
  if (has_null_callback(callbacks)) {
    return refuse(error::invalid_callback, "GCCreateInst | Some callback is null!");
  }
  if (phGCInst == nullptr) {
    return refuse(error::invalid_argument, "GCCreateInst | Handle pointer (phGCInst) is null!");
  }
  // The holder owns the manager until release() passes it to the caller, so a failing set_callback
  // leaves `*phGCInst` as it was.
  Pooled<GCManager> manager = GCEngine::connect();
  manager->init();
  if (const int status = manager->set_callback(callbacks); status != error::ok) {
    log_error("GCCreateInst | Manager setting callback failed! Ret = %d.", status);
    return status;
  }
  *phGCInst = manager.release();
  return error::ok;
}

int64_t GCDestroyInst(GCHandle hGCInst) {
  const TraceScope trace("GCDestroyInst");
  if (!the_engine().is_initialised()) return error::not_initialised;
  if (hGCInst == nullptr) {
    return refuse(error::invalid_handle, "GCDestroyInst | Handle (hGCInst) is null!");
  }
  // Null is ruled out first because live_manager calls a method on the pointer.
  GCManager* manager = live_manager(hGCInst);
  if (manager == nullptr) {
    return refuse(error::invalid_handle, "GCDestroyInst | Handle (hGCInst) is not valid!");
  }
  // Clears the marker and gives up the string pool that init() acquired, before the manager goes
  // back to the engine.
  manager->fini();
  GCEngine::disconnect(manager);
  return error::ok;
}

int64_t GCSetParam(GCHandle hGCInst, const char* szParams) {
  const TraceScope trace("GCSetParam");
  if (!the_engine().is_initialised()) return error::not_initialised;
  if (hGCInst == nullptr) {
    return refuse(error::invalid_handle, "GCSetParam | Handle (hGCInst) is null!");
  }
  // Tested before the handle's liveness, so a destroyed handle together with a null string gives
  // invalid_argument, not invalid_handle.
  if (szParams == nullptr) {
    return refuse(error::invalid_argument,
                  "GCSetParam | Parameter string pointer (szParams) is null!");
  }
  GCManager* manager = live_manager(hGCInst);
  if (manager == nullptr) {
    return refuse(error::invalid_handle, "GCSetParam | Handle (hGCInst) is not valid!");
  }
  const int status = manager->set_param(szParams);
  if (status != error::ok) {
    log_error("GCSetParam | Manager setting up parameters failed. Ret = %d.", status);
  }
  return status;
}

int64_t GCCompile(GCHandle hGCInst, void* user_data, const char* szSource, const char** szTarget,
                  const GCErrorInfo** pError) {
  const TraceScope trace("GCCompile");
  const support::log_timer timer(log_holder(), "GCCompile");
  if (!the_engine().is_initialised()) return error::not_initialised;
  if (hGCInst == nullptr) {
    return refuse(error::invalid_handle, "GCCompile | Handle (hGCInst) is null!");
  }
  if (szSource == nullptr) {
    return refuse(error::invalid_argument, "GCCompile | Source list pointer (szSource) is null!");
  }
  if (szTarget == nullptr) {
    return refuse(error::invalid_argument, "GCCompile | Target list pointer (szTarget) is null!");
  }
  if (pError == nullptr) {
    return refuse(error::invalid_argument, "GCCompile | Error info pointer (pError) is null!");
  }
  GCManager* manager = live_manager(hGCInst);
  if (manager == nullptr) {
    return refuse(error::invalid_handle, "GCCompile | Handle (hGCInst) is not valid!");
  }
  // Must precede process(), whose callbacks all receive this pointer.
  manager->set_user_data(user_data);
  // `*szTarget` is assigned only on success, whereas `*pError` is set before the source list is
  // parsed, so a compile that fails there or later can be looked up through it.
  const int status = manager->process(szSource, *szTarget, *pError);
  if (status != error::ok) {
    log_error("%s", format_error_info(manager->error()).c_str());
    log_error("GCCompile | Compiling failed. Ret = %d.", status);
  }
  return status;
}

}  // namespace gc
