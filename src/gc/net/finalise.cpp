// The last look at a network before it is used: every node and arc must be reachable, and each node
// learns the longest chain of empty arcs that starts at it. Both passes are linear.
#include <algorithm>
#include <limits>
#include <span>

#include "gc/net/compile_net.h"

namespace gc {
namespace {

// A longer chain is reported as the longest that the 16 bits of a node record can hold.
uint16_t longest_epsilon_run(const tagCompileNode& node) {
  int run = 0;
  for (const tagCompileArc& arc : node.out(ArcKind::empty)) {
    run = std::max(run, arc.target->epsilon_run + 1);
  }
  return static_cast<uint16_t>(std::min<int>(run, std::numeric_limits<uint16_t>::max()));
}

// Depth first along the empty arcs, so that a node is settled after the nodes they lead to. No node
// is entered twice, which would end the walk even on a cycle.
void walk_epsilon_runs(std::span<tagCompileNode* const> nodes) {
  struct Visit {
    tagCompileNode* node;
    OutArcs::Iterator next_arc;
  };
  std::vector<Visit> path;
  std::vector<bool> entered(nodes.size());
  const auto enter = [&](tagCompileNode& node) {
    if (entered[node.id]) return;
    entered[node.id] = true;
    path.push_back({&node, node.out(ArcKind::empty).begin()});
  };

  for (tagCompileNode* first : nodes) {
    enter(*first);
    while (!path.empty()) {
      Visit& visit = path.back();
      if (visit.next_arc == visit.node->out(ArcKind::empty).end()) {
        visit.node->epsilon_run = longest_epsilon_run(*visit.node);
        path.pop_back();
      } else {
        tagCompileNode& target = *(*visit.next_arc).target;
        ++visit.next_arc;
        enter(target);
      }
    }
  }
}

}  // namespace

int CompileNet::check_reach() {
  if (nodes_.empty()) return fail(error::node_count_mismatch);
  nodes();
  std::vector<const tagCompileNode*> reached = {start_};
  std::vector<bool> seen(nodes_.size());
  seen[start_->id] = true;
  size_t arcs = 0;
  for (size_t next = 0; next < reached.size(); ++next) {
    for_each_out_arc(*reached[next], [&](const tagCompileArc& arc) {
      ++arcs;
      if (seen[arc.target->id]) return;
      seen[arc.target->id] = true;
      reached.push_back(arc.target);
    });
  }
  if (reached.size() != nodes_.size()) return fail(error::node_count_mismatch);
  if (arcs != arc_count_) return fail(error::out_arc_count_mismatch);
  return error::ok;
}

int CompileNet::finalize() {
  if (const int status = check_reach()) return status;
  walk_epsilon_runs(nodes());
  // The display text grew by doubling while the network was built; a union of a million phrases
  // would keep tens of MiB of it unused.
  text_.shrink_to_fit();
  return error::ok;
}

}  // namespace gc
