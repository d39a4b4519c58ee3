// Reads the JSON object of GCSetParam. Every value's type is tested before it is converted, since
// jsoncpp throws on some conversions and is lenient with others.
#include "gc/params.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "gc/error_codes.h"
#include "gc/log.h"
#include "gc/manager/json.h"
#include "support/text/ascii.h"

namespace gc {
namespace {

using support::equal_ignoring_case;

// Words are matched without regard to case. "default" gives release, not the BuildMode::normal
// that a fresh CompileParams starts with, so it does not undo an earlier setting.
constexpr std::pair<std::string_view, BuildMode> build_modes[] = {
    {"normal", BuildMode::normal},
    {"debug", BuildMode::debug},
    {"release", BuildMode::release},
    {"default", BuildMode::release},
};

bool is_container(const Json::Value& value) { return value.isArray() || value.isObject(); }

// jsoncpp throws when an array or object is asked for its string, so these give an empty text,
// which matches no build mode and is logged as nothing.
std::string text_of(const Json::Value& value) {
  return is_container(value) ? std::string() : value.asString();
}

// A string counts by its length alone: "false" and "0" are true, "" is false. Likewise [0] is true
// and [] is false, while null and the number 0 are false.
bool truth_of(const Json::Value& value) {
  if (value.isString()) return !value.asString().empty();
  return is_container(value) ? !value.empty() : value.asBool();
}

int invalid_value(const char* name, const Json::Value& value) {
  log_error("Invalid param value for %s: %s", name, text_of(value).c_str());
  return error::invalid_parameter_value;
}

int read_optimization(const Json::Value& value, bool& optimization) {
  if (value.isString() || is_container(value)) return invalid_value("optimization", value);
  // The fraction is dropped before the test: 1.9 counts as 1 and -0.5 as 0, but 2 is refused. A
  // JSON true arrives as 1, null as 0.
  const double level = std::trunc(value.asDouble());
  if (level != 0 && level != 1) return invalid_value("optimization", value);
  optimization = level == 1;
  return error::ok;
}

int read_buildmode(const Json::Value& value, BuildMode& buildmode) {
  const std::string text = text_of(value);
  for (const auto& [word, mode] : build_modes) {
    if (!equal_ignoring_case(text, word)) continue;
    buildmode = mode;
    return error::ok;
  }
  return invalid_value("buildmode", value);
}

int read_member(const std::string& name, const Json::Value& value, CompileParams& params) {
  if (equal_ignoring_case(name, "buildmode")) return read_buildmode(value, params.buildmode);
  if (equal_ignoring_case(name, "optimization")) {
    return read_optimization(value, params.optimization);
  }
  if (equal_ignoring_case(name, "gdb")) {
    params.gdb = truth_of(value);
  } else if (equal_ignoring_case(name, "show_input_table")) {
    params.show_input_table = truth_of(value);
  } else {
    log_error("Invalid param name: %s", name.c_str());
    return error::invalid_parameter;
  }
  return error::ok;
}

}  // namespace

int parse_params(const char* text, CompileParams& params) {
  if (text == nullptr) return error::invalid_argument;
  const auto root = parse_json(text, Json::Features::all());
  if (!root || !(root->isObject() || root->isNull())) return error::invalid_parameter;
  // Members are applied to a copy, so a bad one leaves the caller's parameters untouched even when
  // others before it were good. A root of null has no members and succeeds without changing
  // anything.
  CompileParams changed = params;
  for (const std::string& name : root->getMemberNames()) {
    if (const int status = read_member(name, (*root)[name], changed); status != error::ok) {
      return status;
    }
  }
  params = changed;
  return error::ok;
}

}  // namespace gc
