// A grammar through the compiler, with a second one and a dictionary for it to include.
//
//   u8 parameters | main.abnf | zero byte | part.abnf
#include <gtest/gtest.h>

#include "fuzz/sound_output.h"
#include "fuzz/target.h"
#include "tests/gc/test_host.h"

namespace fuzz {
namespace {

std::string parameters(uint8_t bits) {
  constexpr const char* modes[] = {"normal", "debug", "release", "default"};
  return std::string("{\"buildmode\":\"") + modes[bits & 3] +
         "\",\"optimization\":" + std::to_string(bits >> 2 & 1) +
         ",\"gdb\":" + std::to_string(bits >> 3 & 1) + '}';
}

std::string grammar(const std::string& head, const std::string& rules) {
  return "#ABNF 1.0 UTF-8;\n" + head + "#ABNF HEAD-END;\n" + rules;
}

}  // namespace

void run(std::string_view input) {
  // Repeats and references are written out as copies, so a few bytes can ask for a network of any
  // size: a small budget keeps each run short, and stopping at it is part of what is tried.
  static const InitialisedCompiler compiler(
      "[debug]\nenable=true\ncompile_watch=true\nlink_watch=true\n[group]\nabnf_group_size=2\n"
      "[compile]\nmax_nodes_and_arcs=20000\n");
  TestHost host;
  EXPECT_EQ(host.set_param(parameters(take_byte(input))), 0);
  host.sources["/main.abnf"] = take_text(input);
  host.sources["/part.abnf"] = std::string(input);
  host.sources["/words.lst"] = dictionary_text("$LST=张三|b;");
  host.sources["/next.abnf"] = grammar("root r;\n", "$r = a;");

  if (host.compile({"/main.abnf"}) == 0) {
    for (const auto& [path, bytes] : host.outputs) {
      if (path.ends_with(".gram")) expect_sound_grammar(bytes);
    }
  }
  EXPECT_EQ(host.files_on_loan, 0);
  EXPECT_EQ(host.compile({"/next.abnf"}), 0);
}

std::vector<std::string> seeds() {
  const std::string texts[] = {
      grammar("root r;\n", "$r = a [b] (c | a d`-1.5`)<2-3> e{meaning};"),
      grammar("business b;\npartial;\ntype normal;\nmeta;\nmode sms;\nroot r;\n#mount \"m\";\n",
              "/* c */ dynamic $v; // d\nwatch @x{m}`1` = 一{1} | \\| | $_ti_ch_<2+>;\n"
              "$r = $_ti_filler_ $x $v<3->;"),
      grammar("root r;\n#include \"part.abnf\";\n#include \"words.lst\";\n", "$r = $p | $LST b;") +
          '\0' + grammar("#include \"./words.lst\";\n", "public $p = a $LST | a b;")};
  std::vector<std::string> inputs;
  for (const std::string& text : texts) {
    inputs.push_back('\x00' + text);
    inputs.push_back('\x0D' + text);
  }
  return inputs;
}

std::vector<std::string> tokens() {
  return split(
      "public private watch dynamic root partial basicphrase #include #mount \"main.abnf\" "
      "$_ti_ch_ $_ti_filler_ $r $x $p @y= <2> <0-1> <1+> <2-> <99> {m} `0.5` `8388607` `-1e9` "
      "(a|b) [a] \\; /* */ // \r\n \xEF\xBB\xBF \xEF\xBF\xBF 张 😀");
}

}  // namespace fuzz
