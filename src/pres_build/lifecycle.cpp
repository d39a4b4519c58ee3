// Both procedures are tables of steps. Start-up ends at the first step that fails; shutdown runs
// every step, each of which copes with a start-up that did not get as far.
#include "pres_build/lifecycle.h"

#include <pres_build.h>

#include <string>
#include <utility>

#include "fuzzy_match/fuzzy_match.h"
#include "gc/gc.h"
#include "pres_build/adapters/build_fuzzy_index.h"
#include "pres_build/adapters/ttsws_inst.h"
#include "pres_build/build_instance.h"
#include "pres_build/configuration.h"
#include "pres_build/expanders/contact_expand.h"
#include "pres_build/expanders/numconverter.h"
#include "pres_build/expanders/tvchannel_expand.h"
#include "pres_build/log.h"
#include "support/files.h"
#include "support/module_location.h"
#include "support/paths.h"

namespace pres {
namespace {

constinit support::counted_singleton<support::module_dir_holder> the_module_dir;

// Whether this start-up has started the grammar compiler. Start-up and shutdown never overlap.
constinit bool grammar_compiler_started = false;

void open_singletons() {
  g_ttsws_pool.open();
  the_module_dir.open();
  the_conf.open();
  the_tv_expand.open();
  the_contact_expand.open();
  the_numconverter.open();
  pres_build_impl_pool.open();
  the_ttsws_param_manager.open();
  fuzzy_item_pool.open();
}

struct config_file {
  const char* requested;  // By the host; may be null.
  std::string chosen;     // The file that was read.
  std::string directory;  // Of that file, ending in '/'.

  // A relative value is taken in the file's directory, as the log's file is in the library's; an
  // absolute one as it stands, as the log's file is too. Only a leading '/' makes a value absolute:
  // "a:b.pack" is a name in the directory.
  std::string path(std::string_view section, std::string_view key) const {
    std::string value = setting(section, key);
    return support::is_rooted_path(value) ? value : directory + value;
  }
};

std::string choose_config_path(const char* requested) {
  if (requested != nullptr && support::is_rooted_path(requested) &&
      support::file_exists(requested)) {
    return requested;
  }
  std::string beside_library = "pres_build.cfg";
  the_module_dir->resolve_module_path(beside_library, support::path_kind::file);
  return beside_library;
}

// Said once the log is open, which needs the configuration first.
void report_config(const config_file& config, bool read, size_t long_line) {
  const char* path = config.chosen.c_str();
  if (config.requested != nullptr && *config.requested != '\0' &&
      config.chosen != config.requested) {
    log_warning(the_log, "pres_build_init | %s is not the absolute path of a file: reading %s",
                printable(config.requested).c_str(), path);
  }
  if (!read) log_error(the_log, "pres_build_init | the configuration %s cannot be read", path);
  if (long_line != 0) {
    log_error(the_log,
              "pres_build_init | line %zu of the configuration %s is 1000 bytes or longer: it and "
              "the lines after it are not read",
              long_line, path);
  }
}

// No text that start-up reads may hold a zero byte, since each reader would take it for the end of
// a line or of the file and lose what follows in silence. A file that holds one is refused by name.
bool is_whole_text(const std::string& path) {
  const size_t line = support::line_with_zero_byte(path);
  if (line == 0) return true;
  log_error(the_log, "pres_build_init | line %zu of %s holds a zero byte: the file is damaged",
            line, path.c_str());
  return false;
}

// Neither can fail start-up by itself: a log that does not open only loses its lines, and without a
// configuration the next step finds no speech pack. A configuration that holds a zero byte does.
int load_config_and_open_log(config_file& config) {
  config.chosen = choose_config_path(config.requested);
  size_t long_line = 0;
  const bool read = the_conf->load(config.chosen, long_line) == 0;
  const support::Log_Cfg_T defaults("pres_build.log", "Personal Resource Build Log for NLU");
  log_singleton_open(the_log, config.chosen.c_str(), "logger", &defaults,
                     support::log_module::library);
  trace("namexp_init | enter");
  report_config(config, read, long_line);
  config.directory = support::dir_of_path(config.chosen);
  return is_whole_text(config.chosen) ? PRES_OK : PRES_ERR_INIT_FAILED;
}

int load_speech_pack(config_file& config) {
  if (setting("ttsws", "resource").empty()) {
    log_error(the_log, "pres_build_init | the configuration %s names no [ttsws] resource",
              config.chosen.c_str());
  }
  const std::string path = config.path("ttsws", "resource");
  if (!support::file_exists(path)) {
    log_error(the_log, "pres_build_init | tts resource %s not exist", path.c_str());
    return PRES_ERR_NO_SPEECH_PACK;
  }
  if (TTSWs::load(*the_ttsws_param_manager, path) != 0) {
    log_error(the_log, "pres_build_init::init | load tts resource %s failed.", path.c_str());
    return PRES_ERR_INIT_FAILED;
  }
  return PRES_OK;
}

int component_status(const char* step, int64_t result) {
  if (result == 0) return PRES_OK;
  log_error(the_log, "pres_build_init | %s failed: ret = %d", step, static_cast<int>(result));
  return PRES_ERR_INIT_FAILED;
}

void log_matcher_message(fuzzy_match::MessageLevel level, const char* text) {
  if (level == fuzzy_match::message_error) {
    log_error(the_log, "fuzzy_match | %s", text);
  } else {
    log_info(the_log, "fuzzy_match | %s", text);
  }
}

int init_fuzzy_matcher(config_file& config) {
  fuzzy_match::SetMessageSink(log_matcher_message);
  const std::string path = config.path("fuzzy_match", "config");
  if (!is_whole_text(path)) return PRES_ERR_INIT_FAILED;
  return component_status("init fuzzy_match",
                          fuzzy_match::InitFuzzyMatch(path.c_str(), &the_fuzzy_matcher));
}

// The compiler reads its own configuration, and says here what in it does not hold as written.
void log_compiler_message(const char* text) { log_error(the_log, "%s", text); }

// Without a configuration of its own, the compiler is given none, which is no fault.
int init_grammar_compiler(config_file& config) {
  const bool named = !setting("compile_dict", "config").empty();
  const std::string path = named ? config.path("compile_dict", "config") : "";
  if (named && !is_whole_text(path)) return PRES_ERR_INIT_FAILED;
  gc::GCSetMessageSink(log_compiler_message);
  const int64_t result = gc::GCInitialize(path.c_str());
  grammar_compiler_started = result == 0;
  return component_status("init zorvgc", result);
}

int init_tv_expander(config_file& config) {
  if (!admits_type("build_type", "tvchannels")) return PRES_OK;
  const std::string path = config.path("individual_dict", "tvchannels");
  if (!is_whole_text(path)) return PRES_ERR_INIT_FAILED;
  return component_status("init tv_channel resource", get_tv_expand()->init(path));
}

int init_contact_expander(config_file& config) {
  if (!admits_type("build_type", "contacts")) return PRES_OK;
  contact_expand_impl::list_paths paths;
  for (const char* key : {"family", "title", "comp_name", "family_name", "stopwords_name",
                          "suffix_name", "prefix_name"}) {
    paths[key] = config.path("title_res", key);
    if (!is_whole_text(paths[key])) return PRES_ERR_INIT_FAILED;
  }
  return component_status("inital contacts resource", get_contact_expand()->init(paths));
}

constexpr struct {
  int (*run)(config_file&);
  catch_site site;
} start_up_steps[] = {
    {load_config_and_open_log, export_site(284, "pres_build_init()!")},
    {load_speech_pack, export_site(284, "pres_build_init()!")},
    {init_fuzzy_matcher, export_site(155, "Failed to init fuzzymatch")},
    {init_grammar_compiler, export_site(182, "Failed to init grammar compiler")},
    {init_tv_expander, export_site(212, "Failed to init tvchannels")},
    {init_contact_expander, export_site(266, "inital contacts resource failed")},
};

// The pooled connections go first, while the matcher and the log that they use are still there.
void fini_fuzzy_matcher() {
  fuzzy_item_pool.close();
  fuzzy_match::UninitFuzzyMatch(&the_fuzzy_matcher);
  fuzzy_match::SetMessageSink(nullptr);
}

// After a start-up that failed before the compiler was started, its refusal to finish says nothing.
void fini_grammar_compiler() {
  const bool started = std::exchange(grammar_compiler_started, false);
  if (const auto result = static_cast<int>(gc::GCUninitialize()); result != 0 && started) {
    log_error(the_log, "namexp_fini | Gclib uninitializing is failed: ret = %d", result);
  }
  gc::GCSetMessageSink(nullptr);
}

template <auto& Expander>
void empty() {
  if (Expander) Expander->fini();
}

template <auto& Singleton>
void close() {
  Singleton.close();
}

constexpr catch_site rest_of_shutdown = export_site(384, "fail to pres_build_fini()");

constexpr struct {
  void (*run)();
  catch_site site;
} shutdown_steps[] = {
    {fini_fuzzy_matcher, export_site(318, "fail to UninitFuzzyMatch()")},
    {fini_grammar_compiler, export_site(330, "GCUninitialize()!")},
    {empty<the_tv_expand>, export_site(334, "get_tv_expand()->fini()!")},
    {empty<the_contact_expand>, export_site(338, "get_contact_expand()->fini()!")},
    // The engines go before the speech pack that they read.
    {close<g_ttsws_pool>, export_site(348, "g_ttsws_pool::close_singleton()!")},
    {close<the_ttsws_param_manager>,
     export_site(352, "the_ttsws_param_manager::close_singleton()!")},
    {close<pres_build_impl_pool>, export_site(356, "pres_build_impl_pool::close_singleton()!")},
    {close<the_module_dir>, rest_of_shutdown},
    {close<the_conf>, export_site(366, "the_conf::close_singleton()!")},
    {close<the_numconverter>, export_site(370, "the_numconverter::close_singleton()!")},
    {close<the_tv_expand>, rest_of_shutdown},
    {close<the_contact_expand>, rest_of_shutdown},
    {[] { log_singleton_close(the_log); }, rest_of_shutdown},
};

}  // namespace

int start_up(const char* config_path) noexcept {
  // There is no log yet to say why, and the host's streams are not the library's to write.
  if (!containing_exceptions(export_site(92, nullptr), open_singletons)) return PRES_ERR_EXCEPTION;

  config_file config{config_path, {}, {}};
  for (const auto& step : start_up_steps) {
    int status = PRES_ERR_EXCEPTION;
    containing_exceptions(step.site, [&] { status = step.run(config); });
    if (status != PRES_OK) return status;
  }
  trace("namexp_init | leave success");
  return PRES_OK;
}

void shut_down() noexcept {
  for (const auto& step : shutdown_steps) containing_exceptions(step.site, step.run);
}

}  // namespace pres
