// The fuzzy matcher's XML configuration with its phone costs, and a search under what they say.
//
//   XML | zero byte | the file "costs", which is also tried as the binary form
#include <gtest/gtest.h>

#include "fuzz/searches.h"
#include "fuzz/target.h"
#include "fuzzy_match/index.h"
#include "fuzzy_match/instance.h"
#include "fuzzy_match/state.h"
#include "fuzzy_match/text.h"
#include "tests/scratch_directory.h"

namespace fuzz {
namespace {

using namespace fuzzy_match;

void index_and_search(const FuzzyMatchState& state) {
  const std::vector<std::string> items = split(sample_items, '\n');
  FuzzyMatchInst matcher(state);
  FuzzyIndex index;
  if (matcher.build_index({items.begin(), items.end()}, index) != ok) return;
  search_every_way(&matcher, &index, std::string(sample_query), 0.5);
}

}  // namespace

// Each input gets a state of its own, as the process-wide one keeps the first table it is given.
void run(std::string_view input) {
  static const scratch_directory directory;
  const std::string xml_path = directory.write("a.xml", take_text(input));
  const std::string costs_path = directory.write("costs", input);

  FuzzyMatchState state;
  FuzzyMatchHandle handle;
  if (load_fuzzy_cfg(handle, xml_path, state) == ok) index_and_search(state);

  FuzzyMatchState binary;
  binary.cost_type = cost_by_phones;
  const File file(std::fopen(costs_path.c_str(), "rb"));
  if (binary.phone_costs.load_binary(file.get(), binary.phone_map, binary.phone_list) == ok) {
    index_and_search(binary);
  }
}

std::vector<std::string> seeds() {
  using namespace std::string_literals;
  const std::string xml =
      "<?xml version=\"1.0\"?><FuzzyMatchCfg><!-- a --><PhoneCost>costs</PhoneCost>"
      "<CostType>2</CostType><WsFormat>0</WsFormat>"
      "<ThresholdFactor><T2>0.8</T2></ThresholdFactor></FuzzyMatchCfg>\0"s;
  return {xml + " # zh s an ang\n# 0 1 1 1 1\nzh 1 0 0.5 1 1\nan 1 1 1 0 0.2\n",
          xml + "\2\0\0\0\2\0\0\0an\0\0\0\0\0\0\x80\x3F\0\0\x80\x3F\0\0\0\0"s};
}

std::vector<std::string> tokens() {
  return split(
      "<PhoneCost>costs</PhoneCost> <NeedWS>1</NeedWS> <PhoneDict>a</PhoneDict> <T10> "
      "</T10> <![CDATA[ ]]> &#x41; &amp; encoding=\"UTF-8\" \xEF\xBB\xBF nan inf -1 1e39 "
      "4294967295 # eng \r\n");
}

}  // namespace fuzz
