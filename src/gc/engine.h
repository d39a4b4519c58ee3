// The process-wide engine: holds the settings, and lends managers from the calling thread's pool.
#pragma once

#include <string>

#include "gc/pool.h"
#include "gc/settings.h"

namespace gc {

class GCManager;

// `init` and `fini` run while no other thread is in the compiler, so there is no lock.
class GCEngine {
 public:
  void init(const std::string& config_path);
  void fini();

  bool is_initialised() const { return initialised_; }
  const Settings& settings() const { return settings_; }

  static Pooled<GCManager> connect();
  static void disconnect(GCManager* manager);

 private:
  Settings settings_;
  bool initialised_ = false;
};

GCEngine& the_engine();

}  // namespace gc
