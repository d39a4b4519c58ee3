// The manager's steps for grammars. Every unit of a group is loaded with all that it includes, then
// compiled and linked, included units first. Only the units that the source list names are reported
// on, finished and written.
#include <algorithm>
#include <set>
#include <vector>

#include "gc/log.h"
#include "gc/manager/manager.h"
#include "gc/settings.h"

namespace gc {
namespace {

// The node of the include graph from which all listed units hang.
constexpr const char* graph_root = "";

// A rule's name must not lead a watch file into another directory.
std::string watch_file_name(const std::string& stem, std::string_view rule_name) {
  std::string name(rule_name);
  std::ranges::replace_if(
      name, [](char c) { return c == '/' || c == '\\'; }, '_');
  return stem + '#' + name + ".gviz";
}

}  // namespace

int GCManager::load_grammars() {
  if (abnf_group_.empty()) return error::ok;
  for (const std::string& path : abnf_group_) {
    if (const int status = load_one_abnf(path); status != error::ok) {
      log_error("GCManager::load | Loading %s failed. Ret = %d.", path.c_str(), status);
      return status;
    }
    include_graph_.add_dependency(graph_root, path);
    m_abnf_map.at(path)->set_listed();
  }
  if (const int status = include_graph_.serialize(m_abnf_serials); status != error::ok) {
    log_error("GCManager::load | Serializing dependency failed! Ret = %d.", status);
    return fail_with(include_graph_.error());
  }
  m_abnf_serials.pop_back();  // The root, which comes after all that hangs from it.
  return error::ok;
}

// Loads a unit and all that it includes, depth first. The sources decide how deep that goes, so the
// includes still to be followed wait on a stack, one entry for each unit of the include chain.
int GCManager::load_one_abnf(const std::string& path) {
  std::vector<std::set<std::string>::const_iterator> next_include;
  const auto enter = [&](const std::string& unit_path) -> int {
    if (m_abnf_map.contains(unit_path)) return error::ok;
    if (const int status = read_abnf(unit_path); status != error::ok) return status;
    include_chain_.push_back(unit_path);
    next_include.push_back(m_abnf_map.at(unit_path)->grammar_includes().begin());
    return error::ok;
  };

  if (const int status = enter(path); status != error::ok) return status;
  while (!next_include.empty()) {
    const Abnf& unit = *m_abnf_map.at(include_chain_.back());
    if (next_include.back() != unit.grammar_includes().end()) {
      const std::string& included = *next_include.back()++;
      include_graph_.add_dependency(include_chain_.back(), included);
      if (const int status = enter(included); status != error::ok) {
        log_error("GCManager::load_one_abnf | Loading abnf \"%s\" failed. Ret = %d.",
                  included.c_str(), status);
        return status;
      }
    } else {
      if (const int status = load_included_dicts(unit); status != error::ok) return status;
      include_chain_.pop_back();
      next_include.pop_back();
    }
  }
  return error::ok;
}

int GCManager::read_abnf(const std::string& path) {
  SourceFile file(host_, path);
  if (file.status() != error::ok) {
    log_error("GCManager::load_one_abnf | Reading file \"%s\" failed. Ret = %d.", path.c_str(),
              file.status());
    return fail_to_open(path);
  }
  Abnf& unit = *m_abnf_map.emplace(path, make_pooled<Abnf>()).first->second;
  unit.set_params(params_);
  if (const int status = unit.load(path, file.text()); status != error::ok) {
    log_error("GCManager::load_one_abnf | Loading abnf \"%s\" failed! Ret = %d.", path.c_str(),
              status);
    return fail_with(unit.error());
  }
  if (file.release() != error::ok) log_error("GCManager::load_one_abnf | Releasing buffer failed.");
  return error::ok;
}

int GCManager::load_included_dicts(const Abnf& unit) {
  for (const std::string& path : unit.dict_includes()) {
    if (const int status = load_one_dict(path); status != error::ok) {
      log_error("GCManager::load | Loading %s failed. Ret = %d.", path.c_str(), status);
      return status;
    }
  }
  return error::ok;
}

int GCManager::compile() {
  const TraceScope trace("GCManager::compile");
  for (const std::string& path : m_abnf_serials) {
    Abnf& unit = *m_abnf_map.at(path);
    if (unit.listed()) report_progress("Compiling...", progress_, path);
    if (unit.compile() != error::ok) return fail_with(unit.error());
  }
  if (settings().compile_watch) watch("compile_watch");
  return error::ok;
}

int GCManager::link() {
  const TraceScope trace("GCManager::link");
  for (const std::string& path : m_abnf_serials) {
    Abnf& unit = *m_abnf_map.at(path);
    if (unit.listed()) report_progress("Linking...", progress_, path);
    if (unit.link(m_abnf_map, dicts_) != error::ok) return fail_with(unit.error());
  }
  // One root may refer to another, so all are expanded before any is replaced.
  const int status = finish_roots(&Abnf::expand_root, "link_watch");
  return status != error::ok ? status : finish_roots(&Abnf::determinize_root, "determinize_watch");
}

int GCManager::finish_roots(int (Abnf::*step)(), const char* watch_point) {
  for (const std::string& path : m_abnf_serials) {
    Abnf& unit = *m_abnf_map.at(path);
    if (unit.listed() && (unit.*step)() != error::ok) return fail_with(unit.error());
  }
  if (settings().link_watch) watch(watch_point);
  return error::ok;
}

int GCManager::build_grammar(const std::string& path) {
  const auto output = output_path(path, ".gram");
  if (!output) return error::ok;
  report_progress("Building...", progress_++, path);
  Abnf& unit = *m_abnf_map.at(path);
  if (unit.root().empty()) return error::ok;
  std::string_view resource;
  if (unit.build(dicts_, resource) != error::ok) return fail_with(unit.error());
  return write_resource(*output, resource, abnf_outputs_);
}

// Watch files are an aid to debugging: one that cannot be written fails nothing.
void GCManager::watch(const char* watch_point) {
  if (!settings().debug) return;
  const std::string base = sources_.outdir + '/' + watch_point;
  for (const auto& [path, unit] : m_abnf_map) {
    const auto stem = output_stem(path, sources_.indir, base);
    if (!stem) continue;
    for (const WatchEntry& entry : unit->watch()) {
      const std::string name = watch_file_name(*stem, entry.rule_name);
      if (const int status = host_.write_file(name, entry.graph); status != error::ok) {
        log_error("GCManager::watch | Writing \"%s\" failed, ret = %d", name.c_str(), status);
      }
    }
  }
}

}  // namespace gc
