// Paths are bytes of any encoding and pass through both lists unchanged. That is why the target
// list is written here, in the layout of Json::StyledWriter, which itself would read GBK as UTF-8.
#include "gc/manager/source_list.h"

#include <cstdint>
#include <utility>

#include "gc/log.h"
#include "gc/manager/json.h"
#include "support/paths.h"

namespace gc {
namespace {

// Empty for a path that is relative or leads above the root, and for one that would be cut short on
// its way to the host and so name another file.
std::string usable_path(const std::string& written, const std::string& rewritten) {
  const bool is_cut =
      written.size() >= support::max_path || written.find('\0') != std::string::npos;
  if (is_cut || !support::is_absolute_path(rewritten)) return {};
  return support::normalize_path(rewritten);
}

int read_paths(const Json::Value& items, PathList& paths, ErrorRecord& error) {
  for (const Json::Value& item : items) {
    if (!item.isObject() || !item["path"].isString()) return error::invalid_argument;
    const std::string written = item["path"].asString();
    const std::string rewritten = support::normalize_separators_str(written);
    std::string path = usable_path(written, rewritten);
    if (path.empty()) {
      log_error("Invalid file path: %s", written.c_str());
      return error.fail("", 0, 0, error::path_not_absolute, rewritten);
    }
    paths.push_back(std::move(path));
  }
  return error::ok;
}

bool is_item_list(const Json::Value& value) { return value.isNull() || value.isArray(); }

std::string json_quoted(std::string_view text) {
  constexpr std::string_view escaped = "\"\\\b\f\n\r\t";
  constexpr std::string_view escape_letters = "\"\\bfnrt";
  std::string quoted = "\"";
  for (const char c : text) {
    if (const size_t at = escaped.find(c); at != std::string_view::npos) {
      quoted += {'\\', escape_letters[at]};
    } else if (static_cast<uint8_t>(c) < ' ') {
      quoted += str_printf("\\u%04x", c);
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

void append_member(std::string& members, std::string_view name, const PathList& paths) {
  if (paths.empty()) return;
  if (!members.empty()) members += ",\n";
  members += "   " + json_quoted(name) + " : [\n";
  for (const std::string& path : paths) {
    members += "      {\n         \"path\" : " + json_quoted(path) + "\n      }";
    members += &path != &paths.back() ? ",\n" : "\n";
  }
  members += "   ]";
}

}  // namespace

int parse_src_list(const char* text, SourceList& list, ErrorRecord& error) {
  const auto parsed = parse_json(text, Json::Features::strictMode());
  if (!parsed || !parsed->isObject()) {
    log_error("GCManager::parse_src_list | parse source list failed:\n %s.", text);
    return error::invalid_argument;
  }
  const Json::Value& root = *parsed;
  if (!is_item_list(root["abnf"]) || !is_item_list(root["dict"]) || !root["indir"].isString() ||
      !root["outdir"].isString()) {
    return error::invalid_argument;
  }
  list.indir = root["indir"].asString();
  list.outdir = root["outdir"].asString();
  const int status = read_paths(root["abnf"], list.grammars, error);
  return status != error::ok ? status : read_paths(root["dict"], list.dicts, error);
}

std::optional<std::string> output_stem(std::string_view source, std::string_view indir,
                                       std::string_view base) {
  if (source.empty() || !source.starts_with(indir)) return std::nullopt;
  source.remove_prefix(indir.size());
  if (base.ends_with('/')) base.remove_suffix(1);
  std::string stem(base);
  if (!source.starts_with('/')) stem += '/';
  stem += source;
  // A '.' in the name of a directory begins no extension.
  if (const size_t last = stem.find_last_of("./"); stem[last] == '.') stem.resize(last);
  return stem;
}

std::string make_target_list(const PathList& grammars, const PathList& dicts) {
  std::string members;
  append_member(members, "abnf", grammars);
  append_member(members, "dict", dicts);
  return members.empty() ? "null\n" : "{\n" + members + "\n}\n";
}

}  // namespace gc
