// Every fault of a grammar's text, with its code and its place.
#include <gtest/gtest.h>

#include <string>

#include "tests/gc/test_host.h"

namespace {

class GrammarErrors : public testing::Test {
 protected:
  // Compiles the text as /a.abnf and hands back the host's error record. The compile itself
  // returns 10029 for all of these faults; the particular code is in the record.
  const gc::GCErrorInfo& error_of(const std::string& text) {
    host_.sources["/a.abnf"] = text;
    EXPECT_EQ(host_.compile({"/a.abnf"}), 10029);
    return host_.error();
  }

  void expect_error(const std::string& text, int code, int line, int column) {
    // One case has two thousand brackets, so the trace shows no more than the first 200 bytes.
    SCOPED_TRACE(text.substr(0, 200));
    const gc::GCErrorInfo& error = error_of(text);
    EXPECT_EQ(error.code, code);
    EXPECT_EQ(error.line, line);
    EXPECT_EQ(error.column, column);
    EXPECT_STREQ(error.file, "/a.abnf");
  }

  // Declared before host_, so it is constructed first and destroyed last.
  InitialisedCompiler compiler_{"[encoding]\nvalidate_abnf = true\n"};
  TestHost host_;
};

TEST_F(GrammarErrors, OfTheFileAndItsHead) {
  const auto head = [](const char* lines) { return grammar_text("$r = a;", lines); };
  const struct {
    std::string text;
    int code, line, column;
  } cases[] = {
      {"\n// nothing\n", 20101, 0, 0},
      {"/* blanks */\n#ABNF 1.0 UTF-8;", 20102, 0, 0},
      {"#ABNF 1.0 UTF-8;\n$r = a;", 20103, 0, 0},
      {grammar_text("// nothing"), 20104, 0, 0},
      {grammar_text("$r = a;\r\n/* open\r\n"), 20208, 5, 7},
      {grammar_text("$r = \xE4\xB8"), 50001, 0, 0},
      {"\n#ABNF 1.0;\n#ABNF HEAD-END\n$r = a;", 20105, 2, 0},
      {"#ABNF 1.1 UTF-8;\n#ABNF HEAD-END\n$r = a;", 20112, 1, 0},
      {"#ABNF 1.0 GBK;\n#ABNF HEAD-END\n$r = a;", 20113, 1, 0},
      {"#ABNF 1.0 utf-8;\nHEAD-END\n$r = a;", 20107, 2, 0},
      {head("#include b.abnf;"), 20106, 2, 0},
      {head("#include \"b.txt\";"), 20108, 2, 0},
      {head("#mount m;"), 20114, 2, 0},
      {head("business a b;"), 20109, 2, 0},
      {head("business a;\nbusiness b;"), 20115, 3, 0},
      {head("root $r;"), 20111, 2, 0},
      {head("root r;\nroot r;"), 20116, 3, 0},
      {head("type Normal;"), 20110, 2, 0},
      {head("type normal;\ntype normal;"), 20118, 3, 0},
      {head("partial yes;"), 20107, 2, 0},
  };
  for (const auto& c : cases) expect_error(c.text, c.code, c.line, c.column);
}

// A delimiter's column counts the characters before it; any other token's includes its own.
TEST_F(GrammarErrors, OfTheBody) {
  const struct {
    std::string body;
    int code, line, column;
  } cases[] = {
      {"$r = a", 20801, 0, 0},
      {"$r = a;\n$q = 你好", 20203, 5, 7},
      {"$r = a; $q = b\\;", 20203, 4, 16},
      {"$r = a{\\m};", 20206, 4, 9},
      {"$ r = a;", 20402, 4, 2},
      {"= a;", 20807, 4, 0},
      {"$r \\= a;", 20803, 4, 0},
      {"r = a;", 20805, 4, 1},
      {"public = a;", 20806, 4, 6},
      {"$r x = a;", 20809, 4, 4},
      {"$r $q = a;", 20810, 4, 5},
      {"$r = ;", 20804, 4, 5},
      {"$r = (a];", 20701, 4, 7},
      {"$r = /* 2 */ (a;", 20701, 4, 15},
      {"$r = a{};", 20701, 4, 7},
      {"$r = a = b;", 20802, 4, 7},
      {"$r = a [b (@x)];", 20409, 4, 7},
      {"$r = a||b;", 20204, 4, 7},
      {"$r = [a];", 20407, 4, 0},
      {"$r = {m} a;", 20202, 4, 7},
      {"{m}$r = a;", 20805, 4, 0},
      {"public {m}$r = a;", 20202, 4, 9},
      {"$r = a [b]{m};", 20201, 4, 12},
      {"$r = a{" + std::string(128, 'm') + "};", 20301, 4, 135},
      {"$r = " + std::string(126, 'w') + ';', 20401, 4, 131},
      {"$r = $_ti_x_;", 20403, 4, 12},
      {"$r = a<5-2>;", 20501, 4, 6},
      {"$r = a<2,5>;", 20501, 4, 6},
      {"$r = a<x>;", 20501, 4, 8},
      {"$r = a<0>;", 20501, 4, 6},
      {"$r = a [b]<2>;", 20501, 4, 10},
      {"$r = a<100>;", 20502, 4, 6},
      {"$r = a<0->;", 20503, 4, 6},
      {"$r = a`x`;", 20601, 4, 8},
      {"$r = a`8388608`;", 20601, 4, 14},
      {"$r = a`8000000``8000000`;", 20601, 4, 23},
      {"$r = " + std::string(1001, '(') + 'a' + std::string(1001, ')') + ';', 20000, 4, 5},
      {"dynamic watch $v;", 21001, 4, 13},
      {"$v dynamic = a;", 21003, 4, 0},
      {"dynamic $r;", 20111, 0, 0},
      {"$r = $x; $x = a;", 20404, 0, 0},
      {"$r = a; $r = b;", 20405, 0, 0},
      {"dynamic $v; $v = a;", 20411, 0, 0},
      {"$v = a; dynamic $v;", 20412, 0, 0},
      {"$q = a;", 20410, 0, 0},
  };
  for (const auto& c : cases) expect_error(grammar_text(c.body), c.code, c.line, c.column);
}

// Checks the code and the file but not the place.
TEST_F(GrammarErrors, OfNamesAndOfWhatAResourceCannotHold) {
  const std::string long_name(128, 'n');
  // A table of the resource has 256 slots, so 257 mounts are one too many.
  std::string mounts = "root r;";
  for (int i = 0; i < 257; ++i) mounts += "\n#mount \"" + std::to_string(i) + '"';
  // Rule f has 256 fillers and r refers to it 256 times: 256 * 256 = 65,536 fillers, one more than
  // a 16-bit count can hold.
  std::string fillers = "@f = $_ti_ch_";
  std::string many_fillers = "$r = $f";
  for (int i = 1; i < 256; ++i) {
    fillers += "|$_ti_ch_";
    many_fillers += "|$f";
  }

  const std::pair<std::string, int> cases[] = {
      {grammar_text("$_ti_x_ = a;"), 20408},
      {grammar_text('@' + long_name + " = a;", "root " + long_name), 20401},
      {grammar_text("@x = a`8000000`; $r = $x`8000000`;"), 20601},
      {grammar_text(fillers + ';' + many_fillers + ';'), 40005},
      {grammar_text("$r = a;", mounts), 40010},
      {grammar_text("$r = a | ,b;"), 40012},
  };
  for (const auto& [text, code] : cases) {
    const gc::GCErrorInfo& error = error_of(text);
    EXPECT_EQ(error.code, code);
    EXPECT_STREQ(error.file, "/a.abnf") << code;
  }
}

TEST_F(GrammarErrors, NameWhatIsWrong) {
  EXPECT_STREQ(error_of(grammar_text("$r = $x;")).details,
               "Error: C20404: Referred rule [x] not exist");
  EXPECT_STREQ(error_of(grammar_text("$r = [a];")).details, "Error: C20407: Rule r is optional");
  // The details of this syntax fault are the tokens read so far, each followed by a blank, up to
  // and including the wrong one: `b` is absent.
  EXPECT_STREQ(error_of(grammar_text("$r = (a] b;")).details, "$ r = ( a ] ");
}

}  // namespace
