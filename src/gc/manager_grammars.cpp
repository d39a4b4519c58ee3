// The manager's steps for grammars. A source list that names one fails as not implemented.
#include "gc/manager.h"

namespace gc {

int GCManager::load_grammars() {
  if (abnf_group_.empty()) return error::ok;
  error_.fail(abnf_group_.front(), 0, 0, error::not_implemented);
  return error::compiling_failed;
}

int GCManager::compile() { return error::ok; }

int GCManager::link() { return error::ok; }

int GCManager::build_grammar(const std::string& /*path*/) { return error::not_implemented; }

}  // namespace gc
