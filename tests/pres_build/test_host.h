// A host for the shared library, with a configuration, lists and a small speech pack of its own, so
// that tuning the default data moves no test.
#pragma once

#include <pres_build.h>

#include <string>
#include <string_view>

#include "tests/scratch_directory.h"

namespace pres {

// The pack of tests/tts/chinese/test_pack.h, with 电力, 卫视 and a few characters more.
std::string small_speech_pack();

// The four default types, and "plain", "plain_tv" and "plain_dict" without a fuzzy index. The lists
// know the surnames 张, 王, 李 and 欧阳, the title 经理, the prefix 老, 北京卫视 as 北京台
// and 《》 as 你好.
class installation : public scratch_directory {
 public:
  // `settings` go before the usual ones, and so take their place.
  explicit installation(std::string_view settings = "");

  std::string config() const { return path("test.cfg"); }
  std::string log() const { return read("test.log"); }
};

struct build_result {
  int status = 0;
  int kind = 0;
  std::string bytes;
};

// `input` is UTF-8. Another `function` is the pres_build of a copy of the library.
build_result build(void* instance, const char* type, std::string_view input,
                   decltype(pres_build)* function = pres_build);

// An installation, the library initialised from it, and one instance.
class test_host {
 public:
  explicit test_host(std::string_view settings = "");
  ~test_host() { pres_build_fini(); }

  build_result build(const char* type, std::string_view input) const {
    return pres::build(instance, type, input);
  }

  const installation files;
  void* instance = nullptr;
};

}  // namespace pres
