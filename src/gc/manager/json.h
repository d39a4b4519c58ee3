// The two JSON texts that the compiler reads, parameters and source lists, come through here.
#pragma once

#include <cstring>
#include <optional>

#include <json/json.h>

namespace gc {

// Nothing for a text that does not parse. The reader throws on one that is nested too deeply.
inline std::optional<Json::Value> parse_json(const char* text, const Json::Features& features) {
  try {
    Json::Value root;
    if (Json::Reader(features).parse(text, text + std::strlen(text), root, false)) return root;
    return std::nullopt;
  } catch (const Json::Exception&) {
    return std::nullopt;
  }
}

}  // namespace gc
