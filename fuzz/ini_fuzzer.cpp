// A configuration file through every ini reader, and through whatever takes settings from one. No
// log is opened, since the input would choose the files that it writes and removes.
#include <gtest/gtest.h>

#include "fuzz/target.h"
#include "gbk_literal.h"
#include "gc/settings.h"
#include "pres_build/expanders/word_format.h"
#include "support/config/ini_config.h"
#include "support/config/ini_parser.h"
#include "support/log/log_config.h"
#include "tests/scratch_directory.h"

namespace fuzz {
namespace {

// The values read are dropped, since the conversions themselves are what is tried: build_type goes
// through both the integer and the float reader. The configuration then drives a word_format on a
// fixed text.
void read_as_builder(const std::string& path) {
  support::ini_config config;
  // Loading has to succeed for any content, so malformed lines must not turn into an error here.
  EXPECT_EQ(config.load(path), 0);
  config.load_section(path, "contacts");
  std::string text;
  int number = 0;
  float fraction = 0;
  bool flag = false;
  config.get_string("contacts", "word_id", text);
  config.get_int("contacts", "build_type", number);
  config.get_float("contacts", "build_type", fraction);
  config.get_bool("contacts", "need_fuzzy", flag);
  pres::word_format::from(config).normalise("Ａb 張、丂!"_gbk);
}

void read_as_logger(const std::string& path) {
  support::Log_Cfg_T config("a.log", "title");
  config.read("logger", path.c_str());
  config.subject_allowed("a line", "subject");
  // The lower bound has to hold whatever the file gives for maxsize.
  EXPECT_GE(config.maxsize(), 8192u);
}

// The result of load is not looked at, so the getters and describe also run on a parser whose load
// failed.
void read_strictly(const std::string& path) {
  support::ini_parser parser;
  parser.load(path);
  int number = 0;
  bool flag = false;
  parser.get_int("contacts", "build_type", number);
  parser.get_bool("contacts", "need_fuzzy", flag);
  parser.describe();
}

}  // namespace

// The directory is kept between inputs and the same file name is written anew, so the write has to
// come before the readers. A group size of zero or less must never come out of the settings, even
// if the file asks for it.
void run(std::string_view input) {
  static const scratch_directory directory;
  const std::string path = directory.write("a.cfg", input);
  read_as_builder(path);
  read_as_logger(path);
  read_strictly(path);
  EXPECT_GE(gc::read_settings(path).abnf_group_size, 1);
}

std::vector<std::string> seeds() {
  return {file_bytes(DIST_DIRECTORY "/pres_build.cfg"),
          "[contacts]\nbuild_type = 0x1\nneed_fuzzy = true\nword_id = ' a '\n",
          "[logger]\r\nlevel = all\r\nstyle = 7\r\ninclude = a,b;c\r\nmaxsize = 010\r\n",
          "[debug]\nenable=true\n[compile]\natom_layer=5\n;; note\n[group]\nabnf_group_size=2\n"};
}

std::vector<std::string> tokens() {
  return split(
      "[logger]\n [format]\n [contacts]\n trim_gb= trim_ch= charset= exclude= output= "
      "true false 0x -2147483649 99999999999999999999 1e99 \r\n ;; %s %n ${ }");
}

}  // namespace fuzz
