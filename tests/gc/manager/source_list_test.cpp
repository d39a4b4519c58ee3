// Source lists, the names of outputs, and target lists.
#include "gc/manager/source_list.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include "gbk_literal.h"

namespace gc {
namespace {

std::string list_with_item(const std::string& item) {
  return R"({"indir":"","outdir":"","dict":[)" + item + "]}";
}

std::string list_with_path(const std::string& path) {
  return list_with_item(R"({"path":")" + path + "\"}");
}

TEST(SourceList, PathsAreNormalised) {
  const std::string longest = '/' + std::string(258, 'x');
  const std::pair<std::string, std::string> cases[] = {{R"(\\a\\b.lst)", "/a/b.lst"},
                                                       {"/a/./b/../c.lst", "/a/c.lst"},
                                                       {"c:x", "c:x"},
                                                       {longest, longest}};
  for (const auto& [written, path] : cases) {
    SourceList list;
    ErrorRecord error;
    EXPECT_EQ(parse_src_list(list_with_path(written).c_str(), list, error), 0);
    EXPECT_EQ(list.dicts, PathList{path});
  }
}

TEST(SourceList, WrongShapesAndUnusablePathsAreRefused) {
  const std::pair<std::string, int> cases[] = {
      {"[]", 10027},
      {std::string(5000, '['), 10027},
      {R"(/* note */ {"indir":"","outdir":""})", 10027},
      {R"({"outdir":""})", 10027},
      {R"({"indir":"","outdir":1})", 10027},
      {R"({"indir":"","outdir":"","abnf":{}})", 10027},
      {list_with_item(R"("/a")"), 10027},
      {list_with_item("{}"), 10027},
      {list_with_item(R"({"path":1})"), 10027},
      {list_with_path("a.lst"), 10030},
      {list_with_path("/a/../../b"), 10030},
      {list_with_path(R"(/a\u0000b)"), 10030},
      {list_with_path('/' + std::string(259, 'x')), 10030}};
  for (const auto& [text, code] : cases) {
    SourceList list;
    ErrorRecord error;
    EXPECT_EQ(parse_src_list(text.c_str(), list, error), code) << text.substr(0, 60);
  }
}

TEST(SourceList, AnOutputKeepsItsPlaceBelowTheInputDirectory) {
  EXPECT_EQ(output_stem("/contacts.lst", "", ""), "/contacts");
  EXPECT_EQ(output_stem("/src/g/main.v2.abnf", "/src", "/out/"), "/out/g/main.v2");
  EXPECT_EQ(output_stem("/src/g.1/main", "/src/", "/out.d"), "/out.d/g.1/main");
  EXPECT_EQ(output_stem("/other/x.abnf", "/src", "/out"), std::nullopt);
}

TEST(TargetList, IsStyledJsonThatKeepsTheBytesOfItsPaths) {
  const PathList grammars = {"/a.gram", "/\"\\\t\x01.gram"};
  Json::Value root;
  EXPECT_EQ(make_target_list({}, {}), "null\n");
  root["dict"][0]["path"] = "/d.dic";
  EXPECT_EQ(make_target_list({}, {"/d.dic"}), Json::StyledWriter().write(root));
  root["abnf"][0]["path"] = grammars[0];
  root["abnf"][1]["path"] = grammars[1];
  EXPECT_EQ(make_target_list(grammars, {"/d.dic"}), Json::StyledWriter().write(root));

  const std::string gbk_path("/联系人.dic"_gbk);
  EXPECT_NE(make_target_list({}, {gbk_path}).find(gbk_path), std::string::npos);
}

}  // namespace
}  // namespace gc
