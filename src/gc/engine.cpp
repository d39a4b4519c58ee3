// The engine is plain data, so no code runs for it when the library is loaded or unloaded.
#include "gc/engine.h"

#include "gc/log.h"
#include "gc/manager/manager.h"

namespace gc {

void GCEngine::init(const std::string& config_path) {
  const TraceScope trace("GCEngine::init");
  settings_ = read_settings(config_path);
  initialised_ = true;
}

void GCEngine::fini() {
  const TraceScope trace("GCEngine::fini");
  *this = {};
}

Pooled<GCManager> GCEngine::connect() {
  const TraceScope trace("GCEngine::connect");
  return make_pooled<GCManager>();
}

void GCEngine::disconnect(GCManager* manager) {
  const TraceScope trace("GCEngine::disconnect");
  gc_free(manager);
}

GCEngine& the_engine() {
  static constinit GCEngine engine;
  return engine;
}

const Settings& settings() { return the_engine().settings(); }

}  // namespace gc
