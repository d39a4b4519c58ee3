/*
 * Measures the nodes and arcs in use on the calling thread against a configured limit, less an
 * amount that the innermost `BudgetScope` has set aside.
 */
#include "gc/net/budget.h"

#include <algorithm>
#include <limits>

#include "gc/net/net_format.h"
#include "gc/settings.h"

namespace gc {

// A network within the budget always fits the records of the format.
static_assert(static_cast<uint64_t>(Settings::largest_max_nodes_and_arcs) *
                  (NetNodeRecord::size + NetArcRecord::size) <
              std::numeric_limits<int32_t>::max());

namespace {

thread_local uint64_t not_counted = 0;  // Bytes.

uint64_t in_use() {
  return node_bytes * static_cast<uint64_t>(Node_pool_active()) +
         arc_bytes * static_cast<uint64_t>(Arc_pool_active());
}

uint64_t counted() {
  const uint64_t used = in_use();
  // Networks set aside may be freed while the scope lives, so the subtraction stops at zero: with
  // 100 bytes set aside and 60 in use, 0 are counted.
  return used - std::min(used, not_counted);
}

}  // namespace

uint64_t budget_bytes() {
  return budget_unit_bytes * static_cast<uint64_t>(settings().max_nodes_and_arcs);
}

bool within_budget(uint64_t more) {
  const uint64_t used = counted();
  const uint64_t limit = budget_bytes();
  // Dividing what is left, rather than multiplying `more`, cannot overflow.
  return used <= limit && more <= (limit - used) / budget_unit_bytes;
}

uint64_t budget_bytes_left() {
  const uint64_t used = counted();
  const uint64_t limit = budget_bytes();
  return used < limit ? limit - used : 0;
}

BudgetScope::BudgetScope(uint64_t own) : outer_(not_counted) {
  const uint64_t used = in_use();
  // `own` is charged in whole units: with 1000 bytes in use, units of 100 and an `own` of 3, 700
  // are set aside and 300 count.
  not_counted = used - std::min(used, own * budget_unit_bytes);
}

// Restoring the saved value is right only if scopes end in the reverse order of their making.
BudgetScope::~BudgetScope() { not_counted = outer_; }

}  // namespace gc
