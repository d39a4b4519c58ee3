// Rules are linked in the order of the source and become visible only afterwards. So a rule can
// name neither itself nor a later one, and references never form a cycle.
#include "gc/abnf/grammar.h"
#include "gc/log.h"
#include "gc/net/budget.h"
#include "gc/settings.h"

namespace gc {

// Joins a unit to what it includes, then prepares its root for building. Linking first gathers the
// exported names of included units and dictionaries, then takes the rules in turn, adding each
// name to the scopes as it goes. Included units must be linked earlier, because their exported
// scopes are copied as they stand at that moment. Expanding and determinizing come afterwards and
// touch only the root; both succeed without doing anything when the unit has none.
int Abnf::link(const AbnfMap& units, const DictMap& dicts) {
  const TraceScope trace("Abnf::link");
  import_units(units);
  import_dicts(dicts);
  // At this point exported_ holds just the imports. The copy has to follow both imports and
  // precede the loop, since a private rule is added to visible_ but not to exported_.
  visible_ = exported_;

  for (const Pooled<Rule>& rule : rules_) {
    if (const int status = rule->is_dynamic() ? link_process_var(*rule) : link_process_net(*rule)) {
      log_error("Abnf::link | Link rule %s failed!", rule->name().c_str());
      return status;
    }
  }
  return error::ok;
}

void Abnf::import_units(const AbnfMap& units) {
  for (const std::string& path : head_.grammar_includes) {
    const auto found = units.find(path);
    if (found == units.end()) {
      log_error("Abnf::link | Can not find abnf \"%s\".", path.c_str());
      continue;
    }
    // What the included unit imported is in its exported scope too, so names, mounts and
    // dictionaries pass on through a chain of includes.
    const Abnf& unit = *found->second;
    exported_.add(unit.exported_);
    head_.mounts.insert(unit.head_.mounts.begin(), unit.head_.mounts.end());
    head_.dict_includes.insert(unit.dict_includes().begin(), unit.dict_includes().end());
  }
}

void Abnf::import_dicts(const DictMap& dicts) {
  // This set already contains the dictionaries added by import_units(), which is why the units are
  // imported first.
  for (const std::string& path : head_.dict_includes) {
    const auto found = dicts.find(path);
    if (found == dicts.end()) {
      log_error("Abnf::link | Can not find dict \"%s\".", path.c_str());
      continue;
    }
    const std::set<std::string>& names = found->second->list_names();
    exported_.variables.insert(names.begin(), names.end());
  }
}

int Abnf::link_process_net(const Rule& rule) {
  const std::string& name = rule.name();
  // Only the unit's own names are compared, so a rule with the same name as an imported one is not
  // refused here.
  if (own_.nets.contains(name)) {
    log_error("Abnf::link_process_net | Redefinition of \"%s\".", name.c_str());
    return fail(error::local_rule_redefined, name);
  }
  if (own_.variables.contains(name)) {
    log_error("Abnf::link_process_net | Rule conflicts with dynamic var: \"%s\".", name.c_str());
    return fail(error::rule_conflicts_with_variable, name);
  }
  CompileNet& net = rule.net();
  if (const int status = net.link(visible_.nets, visible_.variables)) {
    log_error("Abnf::link_process_net | Linking \"%s\" failed, ret = %d", name.c_str(), status);
    return fail_with(net.error());
  }
  own_.define_rule(name, net);
  visible_.define_rule(name, net);
  if (rule.is_public() && !is_basicphrase()) exported_.define_rule(name, net);

  const bool written = listed_ && &rule == root_rule_;
  const bool dumped = rule.is_watched() && settings().debug && settings().link_watch;
  // The root of a listed unit is still needed by build(), and a watched rule by the dump.
  if (written || dumped) net.keep_body();
  return error::ok;
}

int Abnf::link_process_var(const Rule& rule) {
  const std::string& name = rule.name();
  if (own_.nets.contains(name)) {
    log_error("Abnf::link_process_var | Dynamic variable conflicts with rule: \"%s\".",
              name.c_str());
    return fail(error::variable_conflicts_with_rule, name);
  }
  own_.define_variable(name);
  visible_.define_variable(name);
  if (rule.is_public()) exported_.define_variable(name);
  return error::ok;
}

int Abnf::expand_root() {
  if (root_rule_ == nullptr) return error::ok;
  // The count starts from the networks the unit already has, not from zero.
  const BudgetScope budget(networks_size());  // Of the units of the group, only this one counts.
  CompileNet& net = root_rule_->net();
  return net.expand_refs() == error::ok ? error::ok : fail_with(net.error());
}

int Abnf::determinize_root() {
  // A root that is already determinized is left alone, so a repeated call does no harm to the
  // result.
  if (root_rule_ == nullptr || !optimization_on() || determinized_root_) return error::ok;
  determinized_root_ = root_rule_->net().determinize();
  if (!determinized_root_) return fail(error::block_too_large);
  // The old body is destroyed only after the new network exists. When determinize() returns
  // nothing, the root keeps its body.
  root_rule_->net().DestroyCNet_Body();
  return error::ok;
}

}  // namespace gc
