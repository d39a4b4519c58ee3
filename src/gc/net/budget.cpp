#include "gc/net/budget.h"

#include <limits>

#include "gc/net/graph.h"
#include "gc/net/net_format.h"
#include "gc/settings.h"

namespace gc {

// A network within the budget always fits the records of the format.
static_assert(static_cast<uint64_t>(Settings{}.max_nodes_and_arcs) *
                  (NetNodeRecord::size + NetArcRecord::size) <
              std::numeric_limits<int32_t>::max());

namespace {

uint64_t in_use() { return static_cast<uint64_t>(Node_pool_active()) + Arc_pool_active(); }

}  // namespace

bool within_budget(uint64_t more) {
  const uint64_t used = in_use();
  const uint64_t limit = settings().max_nodes_and_arcs;
  return used <= limit && more <= limit - used;
}

bool within_budget_replacing(uint64_t replaced) {
  const uint64_t used = in_use();
  return used <= replaced ||
         used - replaced <= static_cast<uint64_t>(settings().max_nodes_and_arcs);
}

}  // namespace gc
