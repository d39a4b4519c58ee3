// The grammar compiler's two JSON texts: the input is tried as parameters and as a source list.
#include <gtest/gtest.h>

#include "fuzz/target.h"
#include "gc/manager/json.h"
#include "tests/gc/test_host.h"

namespace fuzz {

// Most inputs suit neither use, so set_param may fail unnoticed. If the list compiles, the target
// that the host received must parse as JSON. The last compile shows that no parameter or failed
// list keeps the handle from working.
void run(std::string_view input) {
  static const InitialisedCompiler compiler;
  TestHost host;
  // These are the paths that the seeds name: "/src/./x/../b.c/d" comes down to "/src/b.c/d" once
  // its dot parts are resolved.
  host.sources["/src/a.lst"] = host.sources["/src/b.c/d"] = dictionary_text("$b=a;");

  host.set_param(std::string(input));
  if (host.compile_list(std::string(input)) == 0) {
    EXPECT_TRUE(gc::parse_json(host.target(), Json::Features::all())) << host.target();
  }
  EXPECT_EQ(host.files_on_loan, 0);
  EXPECT_EQ(host.compile({}, {"/src/a.lst"}), 0);
}

std::vector<std::string> seeds() {
  return {R"({"buildmode": "debug", "optimization": 1, "gdb": true, "show_input_table": "x"})",
          TestHost::source_list({}, {"/src/a.lst", "/src/./x/../b.c/d"}, "/src", "/out/"),
          TestHost::source_list({"\\\\src\\\\a.abnf"}, {"/src/\\u5f20.lst"})};
}

std::vector<std::string> tokens() {
  return split(R"("abnf" "dict" "path" "indir" "outdir" "buildmode" "optimization" "gdb" )"
               R"("show_input_table" "normal" "release" "default" null true false [] {} 1e999 )"
               R"(-0.5 18446744073709551615 \u0000 \ud83d \\ \n /../ /./ // /* */ %s %n)");
}

}  // namespace fuzz
