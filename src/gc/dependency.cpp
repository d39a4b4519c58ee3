// A depth-first walk with an explicit stack, since the sources decide how deep includes go.
#include "gc/dependency.h"

#include <algorithm>
#include <utility>

#include "gc/log.h"

namespace gc {

// Keeps one node per name and lists the names so that a node's children come before it. Edges are
// entered first; serialize then starts a walk at each node in map order. The walks share the
// states stored in the nodes, so a node finished by one walk is not listed by a later one.
Dependency::Dependency() { const TraceScope trace("Dependency::Dependency"); }

Dependency::~Dependency() { const TraceScope trace("Dependency::~Dependency"); }

void Dependency::add_dependency(const std::string& from, const std::string& to) {
  const TraceScope trace("Dependency::add_dependency");
  Node& includer = node_named(from);
  // The same pair added twice gives two equal children; the second is passed over, as its node is
  // finished by then.
  includer.children.push_back(&node_named(to));
}

int Dependency::serialize(std::vector<std::string>& order) {
  const TraceScope trace("Dependency::serialize");
  order.clear();
  for (const auto& [name, node] : nodes_) {
    if (const int status = dfs(*node, order); status != error::ok) {
      order.clear();
      return status;
    }
  }
  return error::ok;
}

void Dependency::reset() noexcept {
  const TraceScope trace("Dependency::reset");
  nodes_.clear();
  error_.reset();
}

void Dependency::Node::reset() noexcept {
  name.clear();
  children.clear();
  state = State::unvisited;
}

Dependency::Node& Dependency::node_named(const std::string& name) {
  if (const auto found = nodes_.find(name); found != nodes_.end()) return *found->second;
  Pooled<Node> node = make_pooled<Node>();
  node->name = name;
  return *nodes_.emplace(name, std::move(node)).first->second;
}

int Dependency::dfs(Node& start, std::vector<std::string>& order) {
  const TraceScope trace("Dependency::dfs");
  if (start.state == Node::State::finished) return error::ok;
  start.state = Node::State::on_path;
  std::vector<Step> path = {{&start, 0}};
  while (!path.empty()) {
    Step& step = path.back();
    if (step.children_done == step.node->children.size()) {
      step.node->state = Node::State::finished;
      order.push_back(step.node->name);
      path.pop_back();
      continue;
    }
    // The count goes up before the push below, which may move the steps and leave `step` dangling.
    Node& child = *step.node->children[step.children_done++];
    if (child.state == Node::State::on_path) return report_cycle(path, child);
    if (child.state == Node::State::unvisited) {
      child.state = Node::State::on_path;
      path.push_back({&child, 0});
    }
  }
  return error::ok;
}

// Starts at the step where the repeated node was entered: for the path a, b, c where c includes b,
// the text is "b,c,b", without a.
int Dependency::report_cycle(const std::vector<Step>& path, const Node& repeated) {
  std::string cycle;
  for (auto step = std::ranges::find(path, &repeated, &Step::node); step != path.end(); ++step) {
    cycle += step->node->name + ',';
  }
  return error_.fail("", 0, 0, error::cyclic_dependency, cycle + repeated.name);
}

}  // namespace gc
