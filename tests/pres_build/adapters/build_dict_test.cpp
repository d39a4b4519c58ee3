#include "pres_build/adapters/build_dict.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/gc/test_host.h"

namespace pres::namexp_imp {
namespace {

// The resource is built in the buffer itself, behind what it held, as the compiler would write it
// for any host; a text that does not compile leaves the buffer as it was.
TEST(BuildDict, AppendsTheResourceAndLeavesTheBufferAsItWasOnFailure) {
  const InitialisedCompiler compiler;
  const std::string text = dictionary_text("$LST_contacts=zhang|wang|li;");
  TestHost host;
  host.sources["/contacts.lst"] = text;
  ASSERT_EQ(host.compile({}, {"/contacts.lst"}), 0);
  const std::string expected = "head" + host.outputs["/contacts.dic"];

  support::AutoBuffer buffer;
  buffer.append("head");
  ASSERT_EQ(build_and_write_nlp_dict(text, buffer), 0);
  EXPECT_TRUE(buffer.view() == expected);
  EXPECT_NE(build_and_write_nlp_dict(dictionary_text("$LST_contacts zhang;"), buffer), 0);
  EXPECT_TRUE(buffer.view() == expected);
}

}  // namespace
}  // namespace pres::namexp_imp
