// Reads the matcher's XML configuration into its state.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include <tinyxml.h>

#include "fuzzy_match/messages.h"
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

// Where `text` from `at` holds `mark`, the position just past it; otherwise the end of the text.
size_t past(std::string_view text, size_t at, std::string_view mark) {
  const size_t found = text.find(mark, at);
  return found == std::string_view::npos ? text.size() : found + mark.size();
}

// Past the '>' that closes the tag that opens at `at`. A quoted attribute value may hold a '>'.
size_t past_tag(std::string_view text, size_t at, bool& closes_itself) {
  char quote = '\0';
  char previous = '\0';
  for (size_t k = at + 1; k < text.size(); ++k) {
    const char c = text[k];
    if (quote != '\0') {
      if (c == quote) quote = '\0';
    } else if ((c == '"' || c == '\'') && previous == '=') {
      quote = c;
    } else if (c == '>') {
      closes_itself = previous == '/';
      return k + 1;
    }
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') previous = c;
  }
  return text.size();
}

// How deep the elements of the text nest, read the way the parser reads them: comments, CDATA and
// declarations hold no elements, and an element that closes itself or a closing tag opens none.
// Where the two readings could differ the count is the higher, which only refuses more.
size_t nesting_depth(std::string_view text) {
  size_t depth = 0;
  size_t deepest = 0;
  for (size_t at = text.find('<'); at < text.size(); at = text.find('<', at)) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) {
      at = past(text, at + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      at = past(text, at + 9, "]]>");
    } else if (rest.starts_with("<!") || rest.starts_with("<?")) {
      at = past(text, at, ">");
    } else if (rest.starts_with("</")) {
      if (depth > 0) --depth;
      at = past(text, at, ">");
    } else {
      bool closes_itself = false;
      at = past_tag(text, at, closes_itself);
      if (!closes_itself) deepest = std::max(deepest, ++depth);
    }
  }
  return deepest;
}

// TinyXML trusts its text in two ways. It steps over a whole UTF-8 sequence even where the text
// ends inside one, and it recurses once for each open element. A configuration nests three deep.
bool parse_file(const std::string& path, TiXmlDocument& document) {
  constexpr size_t longest_sequence = 4;
  constexpr size_t deepest_nesting = 256;
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  std::string text;
  for (int byte = 0; (byte = std::getc(file.get())) != EOF;) text += static_cast<char>(byte);
  if (nesting_depth(text) > deepest_nesting) return false;
  document.Parse(text.append(longest_sequence, '\0').c_str());
  return !document.Error() && document.RootElement() != nullptr;
}

}  // namespace

int load_fuzzy_cfg(FuzzyMatchHandle& handle, const std::string& path, FuzzyMatchState& state) {
  TiXmlDocument document;
  if (!parse_file(path, document)) {
    report(message_error, "fuzzy_match dll open cfg fail! path = %s", path.c_str());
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
