// A dictionary text through the grammar compiler, on a handle that outlives every failure.
#include <gtest/gtest.h>

#include "fuzz/sound_output.h"
#include "fuzz/target.h"
#include "tests/gc/test_host.h"

namespace fuzz {
namespace {

// Loaned files must be back whatever the result, and a failure must leave no output behind. Both
// calls in run use the same paths, so two successes still leave a single output.
int64_t compile(TestHost& host, std::string_view text) {
  host.sources["/a.lst"] = std::string(text);
  const int64_t status = host.compile({}, {"/a.lst"});
  EXPECT_EQ(host.files_on_loan, 0);
  EXPECT_EQ(host.outputs.size(), status == 0 ? 1u : 0u);
  if (status == 0) expect_sound_dictionary(host.outputs["/a.dic"]);
  return status;
}

}  // namespace

// The status of the input is ignored, as arbitrary text may well be refused. What must hold is
// that a plain dictionary compiles afterwards on the same host.
void run(std::string_view input) {
  static const InitialisedCompiler compiler;
  TestHost host;
  compile(host, input);
  EXPECT_EQ(compile(host, dictionary_text("$b=a;")), 0);
}

std::vector<std::string> seeds() {
  return {dictionary_text("$LST_contacts=张三 | 李四 | 张三丰;\n$x=a|b|c|d|e|f|g|h|张三;"),
          "\xEF\xBB\xBF #dict 1.0 utf-8;\r\n# note\n// note\ntype basicword;\n#DICT HEAD-END;\r\n"
          " $A_1 \t= x || y z |; ignored\n#zorv_wuk_res_end;\n"};
}

std::vector<std::string> tokens() {
  return split(
      "#DICT 1.0 UTF-8; GBK; HEAD-END; #ZORV_WUK_RES_END; type normal basicword $a= | ;\n "
      "// \r\n \xEF\xBB\xBF \xEF\xBF\xBF 张 😀");
}

}  // namespace fuzz
