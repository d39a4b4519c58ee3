// What a handle stands for. A manager keeps the host's callbacks and the compile parameters, and
// takes the files of a source list, a group at a time, through load, compile, link and build. The
// first failure ends the compile; what was written before it stays written.
//
// A manager comes from the pool of one thread and is used on that thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gc/abnf/grammar.h"
#include "gc/dependency.h"
#include "gc/dict/dict.h"
#include "gc/errors.h"
#include "gc/manager/host.h"
#include "gc/manager/source_list.h"
#include "gc/params.h"

namespace gc {

class GCManager {
 public:
  // Between these two the manager is valid, and a user of its thread's string pool.
  void init();
  void fini() noexcept;
  bool is_valid() const { return marker_ == valid_marker; }

  int set_callback(const GCInstCB& callbacks) { return host_.set_callback(callbacks); }
  void set_user_data(void* user_data) { host_.set_user_data(user_data); }
  int set_param(const char* text) { return parse_params(text, params_); }

  // One compile. Sets `error_view` whatever the outcome, and `target` on success.
  int process(const char* source, const char*& target, const GCErrorInfo*& error_view);

  // Makes the manager ready for its next handle.
  void reset() noexcept;

  const CompileParams& params() const { return params_; }
  const ErrorRecord& error() const { return error_; }

 private:
  static constexpr uint32_t valid_marker = 0x47434D47;

  void clear() noexcept;
  void release_group() noexcept;

  int process_sources(const char* source);
  int process_group();
  int load();
  int load_one_dict(const std::string& path);
  int build();
  int build_dict(const std::string& path);

  // The steps for grammars are in grammar_steps.cpp.
  int load_grammars();
  int load_one_abnf(const std::string& path);
  int read_abnf(const std::string& path);
  int load_included_dicts(const Abnf& unit);
  int compile();
  int link();
  int finish_roots(int (Abnf::*step)(), const char* watch_point);
  void watch(const char* watch_point);
  int build_grammar(const std::string& path);

  std::string get_include_path() const;
  std::optional<std::string> output_path(const std::string& source, const char* extension) const;
  int write_resource(const std::string& path, std::string_view resource, PathList& outputs);
  void report_progress(const char* stage, int64_t current, const std::string& name) const;

  // These record the failure and return error::compiling_failed.
  int fail_to_open(const std::string& path);
  int fail_with(const ErrorRecord& cause);

  // For the life of the handle.
  uint32_t marker_ = 0;
  Host host_;
  CompileParams params_;
  int64_t progress_ = 0;  // Counts on across compiles, and across handles.

  // For one compile.
  ErrorRecord error_;
  SourceList sources_;
  PathList abnf_outputs_;
  PathList dict_outputs_;
  std::string target_list_;

  // For one group.
  std::span<const std::string> abnf_group_;
  std::span<const std::string> dict_group_;
  AbnfMap m_abnf_map;
  DictMap dicts_;
  Dependency include_graph_;
  PathList m_abnf_serials;  // The paths of the units, each after all that it includes.
  PathList include_chain_;  // The units being loaded, outermost first.
};

}  // namespace gc
