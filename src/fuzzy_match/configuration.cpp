// Reads the matcher's XML configuration into its state.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include <tinyxml.h>

#include "fuzzy_match/state.h"
#include "fuzzy_match/text.h"

namespace fuzzy_match {
namespace {

// With its last separator; empty when the path has none.
std::string directory_of(const std::string& path) {
  size_t last = path.rfind('/');
  if (last == std::string::npos) last = path.rfind('\\');
  return last == std::string::npos ? "" : path.substr(0, last + 1);
}

// A child is named by any one letter and its index, as in <T3>0.8</T3>.
void read_threshold_factors(const TiXmlElement& factors, FuzzyMatchState& state) {
  for (auto* child = factors.FirstChildElement(); child; child = child->NextSiblingElement()) {
    const std::string_view name = child->Value();
    if (name.empty() || child->GetText() == nullptr) continue;
    const auto index = static_cast<size_t>(leading_integer(name.substr(1)));
    if (index < 1 || index > state.threshold_factors.size()) continue;
    state.threshold_factors[index - 1] = leading_float(child->GetText());
    state.highest_factor_index = std::max(state.highest_factor_index, index);
  }
}

int apply_setting(const TiXmlElement& setting, const std::string& directory,
                  FuzzyMatchHandle& handle, FuzzyMatchState& state) {
  const std::string_view name = setting.Value();
  if (name == "ThresholdFactor") read_threshold_factors(setting, state);

  const char* text = setting.GetText();
  if (text == nullptr) return ok;
  if (name == "PhoneCost") {
    return state.phone_costs.load((directory + text).c_str(), state.phone_map, state.phone_list);
  }
  if (name == "NeedWS") state.need_ws = leading_integer(text);
  if (name == "NeedPhoneDict") state.need_phone_dict = leading_integer(text);
  if (name == "PhoneDict") state.phone_dict = directory + text;
  if (name == "default_res_bin") handle.default_res_bin = directory + text;
  if (name == "CostType") state.cost_type = leading_integer(text);
  if (name == "WsFormat") state.ws_format = leading_integer(text) != 0;
  return ok;
}

// TinyXML trusts its text in two ways. It steps over a whole UTF-8 sequence even where the text
// ends inside one, and it recurses once for each open element.
bool parse_file(const std::string& path, TiXmlDocument& document) {
  constexpr size_t longest_sequence = 4;
  constexpr int most_tags = 2000;
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  std::string text;
  for (int byte = 0; (byte = std::getc(file.get())) != EOF;) text += static_cast<char>(byte);
  if (std::ranges::count(text, '<') > most_tags) return false;
  document.Parse(text.append(longest_sequence, '\0').c_str());
  return !document.Error() && document.RootElement() != nullptr;
}

}  // namespace

int load_fuzzy_cfg(FuzzyMatchHandle& handle, const std::string& path, FuzzyMatchState& state) {
  TiXmlDocument document;
  if (!parse_file(path, document)) {
    std::printf("fuzzy_match dll open cfg fail! path = %s\n", path.c_str());
    return configuration_unreadable;
  }
  const TiXmlElement* settings = document.FirstChildElement("FuzzyMatchCfg");
  if (settings == nullptr) return configuration_not_found;

  const std::string directory = directory_of(path);
  for (auto* child = settings->FirstChildElement(); child; child = child->NextSiblingElement()) {
    const int status = apply_setting(*child, directory, handle, state);
    if (status != ok) return status;
  }
  return ok;
}

}  // namespace fuzzy_match
