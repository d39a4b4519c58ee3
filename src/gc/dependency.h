// Which grammar unit includes which. Orders the units so that each comes after all that it
// includes, or reports a cycle. A graph belongs to the thread that fills it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gc/errors.h"
#include "gc/pool.h"

namespace gc {

class Dependency {
 public:
  Dependency();
  ~Dependency();

  void add_dependency(const std::string& from, const std::string& to);

  // Walks the units in the order of their names. A cycle gives error::cyclic_dependency and an
  // empty order. The graph must be reset before it is used again.
  int serialize(std::vector<std::string>& order);

  void reset() noexcept;

  const ErrorRecord& error() const { return error_; }

 private:
  struct Node {
    enum class State { unvisited, on_path, finished };

    void reset() noexcept;

    std::string name;
    std::vector<Node*> children;
    State state = State::unvisited;
  };

  // A node of the current walk, and how many of its children have been entered.
  struct Step {
    Node* node;
    size_t children_done;
  };

  Node& node_named(const std::string& name);
  int dfs(Node& start, std::vector<std::string>& order);
  int report_cycle(const std::vector<Step>& path, const Node& repeated);

  std::map<std::string, Pooled<Node>> nodes_;
  ErrorRecord error_;
};

}  // namespace gc
