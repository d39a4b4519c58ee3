// The life of a manager, the course of a compile, and the steps for dictionaries.
#include "gc/manager/manager.h"

#include <algorithm>

#include "gc/log.h"
#include "gc/net/compile_net.h"
#include "gc/net/graph.h"
#include "gc/pool.h"
#include "gc/settings.h"
#include "gc/string_pool.h"

namespace gc {
namespace {

// What a thread keeps for its next compile, whatever the last one made: a few networks' worth of
// nodes, arcs, networks and rules, and one grammar unit and one dictionary, whose buffers are
// large. Managers all stay, since a destroyed handle may still be asked whether it is live.
constexpr size_t kept_small_objects = 4096;
constexpr size_t kept_large_objects = 1;

// Holders first, since an object that is deleted gives back what it still holds.
void trim_pools() noexcept {
  trim_pool<Abnf>(kept_large_objects);
  trim_pool<Dict>(kept_large_objects);
  trim_pool<Rule>(kept_small_objects);
  trim_pool<CompileNet>(kept_small_objects);
  trim_pool<tagCompileNode>(kept_small_objects);
  trim_pool<tagCompileArc>(kept_small_objects);
}

// Runs `finish` however the scope ends.
template <typename Finish>
class AtScopeEnd {
 public:
  explicit AtScopeEnd(Finish finish) : finish_(finish) {}
  ~AtScopeEnd() { finish_(); }
  AtScopeEnd(const AtScopeEnd&) = delete;
  AtScopeEnd& operator=(const AtScopeEnd&) = delete;

 private:
  Finish finish_;
};

// Takes up to `size` paths off the front.
std::span<const std::string> take_group(std::span<const std::string>& paths, size_t size) {
  const std::span group = paths.first(std::min(size, paths.size()));
  paths = paths.subspan(group.size());
  return group;
}

}  // namespace

void GCManager::init() {
  const TraceScope trace("GCManager::init");
  acquire_string_pool();
  marker_ = valid_marker;
}

void GCManager::fini() noexcept {
  const TraceScope trace("GCManager::fini");
  if (!is_valid()) return;
  release_string_pool();
  marker_ = 0;
}

void GCManager::reset() noexcept {
  fini();
  host_ = {};
  params_ = {};
  clear();
  ++progress_;
}

void GCManager::clear() noexcept {
  release_group();
  abnf_group_ = dict_group_ = {};
  error_.reset();
  sources_ = {};
  abnf_outputs_.clear();
  dict_outputs_.clear();
  target_list_.clear();
}

void GCManager::release_group() noexcept {
  m_abnf_map.clear();
  dicts_.clear();
  include_graph_.reset();
  m_abnf_serials.clear();
  include_chain_.clear();
}

int GCManager::process(const char* source, const char*& target, const GCErrorInfo*& error_view) {
  const TraceScope trace("GCManager::process");
  if (source == nullptr) return error::invalid_argument;
  if (!host_.has_callbacks()) return error::invalid_callback;
  error_view = &error_.view();
  clear();
  // A large compile leaves its nodes and arcs behind in the pools, where only this thread can use
  // them; on a device they are the host's memory.
  const AtScopeEnd trim(&trim_pools);
  if (const int status = process_sources(source); status != error::ok) {
    if (error_.code() == error::ok) error_.set_code(status);
    return status;
  }
  target_list_ = make_target_list(abnf_outputs_, dict_outputs_);
  target = target_list_.c_str();
  return error::ok;
}

int GCManager::process_sources(const char* source) {
  if (const int status = parse_src_list(source, sources_, error_); status != error::ok) {
    log_error("GCManager::process | Parsing source list failed: ret = %d,\n %s.", status, source);
    return status;
  }
  std::span<const std::string> grammars = sources_.grammars;
  std::span<const std::string> dicts = sources_.dicts;
  for (int number = 1; !grammars.empty() || !dicts.empty(); ++number) {
    abnf_group_ = take_group(grammars, settings().abnf_group_size);
    dict_group_ = take_group(dicts, settings().dict_group_size);
    log_info("Processing group %d: abnf %zu, dict %zu", number, abnf_group_.size(),
             dict_group_.size());
    if (const int status = process_group(); status != error::ok) return status;
    log_info("Processing group %d succeeded.", number);
  }
  return error::ok;
}

int GCManager::process_group() {
  struct Stage {
    const char* name;
    int (GCManager::*run)();
  };
  static constexpr Stage stages[] = {{"Loading", &GCManager::load},
                                     {"Compiling", &GCManager::compile},
                                     {"Linking", &GCManager::link},
                                     {"Building", &GCManager::build}};
  // The networks of a group may be as large as the budget allows, and the budget counts every
  // network on the thread: the next compile here, on any handle, must have all of it, however this
  // group ends.
  release_group();
  const AtScopeEnd release([this] { release_group(); });
  for (const Stage& stage : stages) {
    if (const int status = (this->*stage.run)(); status != error::ok) {
      log_error("GCManager::process | %s failed. Ret = %d.", stage.name, status);
      return status;
    }
  }
  return error::ok;
}

int GCManager::load() {
  const TraceScope trace("GCManager::load");
  if (const int status = load_grammars(); status != error::ok) return status;
  for (const std::string& path : dict_group_) {
    if (const int status = load_one_dict(path); status != error::ok) {
      log_error("GCManager::load | Loading %s failed. Ret = %d.", path.c_str(), status);
      return status;
    }
  }
  return error::ok;
}

int GCManager::load_one_dict(const std::string& path) {
  if (dicts_.contains(path)) return error::ok;
  SourceFile file(host_, path);
  if (file.status() != error::ok) {
    log_error("GCManager::load_one_dict | Reading file \"%s\" failed. Ret = %d.", path.c_str(),
              file.status());
    return fail_to_open(path);
  }
  Dict& dict = *dicts_.emplace(path, make_pooled<Dict>()).first->second;
  if (const int status = dict.load(path, file.text()); status != error::ok) {
    log_error("GCManager::load_one_dict | Loading dict \"%s\" failed! Ret = %d.", path.c_str(),
              status);
    return fail_with(dict.error());
  }
  if (file.release() != error::ok) log_error("GCManager::load_one_dict | Releasing buffer failed.");
  return error::ok;
}

int GCManager::build() {
  const TraceScope trace("GCManager::build");
  for (const std::string& path : abnf_group_) {
    if (const int status = build_grammar(path); status != error::ok) return status;
  }
  for (const std::string& path : dict_group_) {
    if (const int status = build_dict(path); status != error::ok) return status;
  }
  return error::ok;
}

int GCManager::build_dict(const std::string& path) {
  const auto output = output_path(path, ".dic");
  if (!output) return error::ok;
  report_progress("Building ...", progress_++, path);
  Dict& dict = *dicts_.at(path);
  std::string_view resource;
  // Built in the host's own room where it lends one: its copy would otherwise be made while the
  // resource is still held, and the two together are the peak of a large build.
  const auto place = [&](size_t size) { return host_.place_output(*output, size); };
  if (dict.build(resource, place) != error::ok) return fail_with(dict.error());
  return write_resource(*output, resource, dict_outputs_);
}

std::string GCManager::get_include_path() const {
  std::string text;
  for (size_t depth = include_chain_.size(); depth > 0; --depth) {
    text += "\nIncluded from " + include_chain_[depth - 1] + '.';
  }
  return text;
}

std::optional<std::string> GCManager::output_path(const std::string& source,
                                                  const char* extension) const {
  if (const auto stem = output_stem(source, sources_.indir, sources_.outdir))
    return *stem + extension;
  log_info("\"%s\" is not in dir \"%s\". Nothing will be output.", source.c_str(),
           sources_.indir.c_str());
  return std::nullopt;
}

int GCManager::write_resource(const std::string& path, std::string_view resource,
                              PathList& outputs) {
  if (host_.write_file(path, resource) != error::ok) return fail_to_open(path);
  outputs.push_back(path);
  return error::ok;
}

void GCManager::report_progress(const char* stage, int64_t current, const std::string& name) const {
  host_.report_progress(stage, std::ssize(sources_.grammars) + std::ssize(sources_.dicts), current,
                        name);
}

int GCManager::fail_to_open(const std::string& path) {
  error_.set(path, 0, 0, error::cannot_open_file,
             format_error(error::cannot_open_file, path) + get_include_path());
  return error::compiling_failed;
}

int GCManager::fail_with(const ErrorRecord& cause) {
  error_.assign(cause);
  return error::compiling_failed;
}

}  // namespace gc
