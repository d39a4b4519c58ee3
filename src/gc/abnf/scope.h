// The names that references can resolve to. A scope only refers to its networks: they belong to
// their rules.
#pragma once

#include <string>

#include "gc/net/compile_net.h"

namespace gc {

struct Scope {
  // Imported names hide nothing, so two includes can make a name ambiguous. One network that
  // arrives by two roads is still one.
  void add(const Scope& other) {
    for (const auto& [name, named] : other.nets) nets[name].insert(named.begin(), named.end());
    variables.insert(other.variables.begin(), other.variables.end());
  }

  // A definition hides whatever had the name before.
  void define_rule(const std::string& name, CompileNet& net) {
    nets[name] = {&net};
    variables.erase(name);
  }

  void define_variable(const std::string& name) {
    variables.insert(name);
    nets.erase(name);
  }

  NetsByName nets;
  VariableNames variables;
};

}  // namespace gc
