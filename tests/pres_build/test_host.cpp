// The files of a test's installation, and a build that copies its output.
#include "tests/pres_build/test_host.h"

#include <stdexcept>

#include "tests/pres_build/readable.h"
#include "tests/tts/chinese/test_pack.h"

namespace pres {
namespace {

// The text opens with a line break, which ends the "file =" line that the constructor puts before
// it.
constexpr std::string_view usual_settings = R"(
[ttsws]
resource = speech.pack
[fuzzy_match]
config = fuzzy_match.xml
[individual_dict]
tvchannels = channels
[title_res]
family = empty
title = titles
comp_name = long_surnames
family_name = surnames
stopwords_name = empty
prefix_name = prefixes
suffix_name = empty
[contacts]
build_type = 1
[tvchannels]
build_type = 2
word_id = channels
[personal_dict]
build_type = 3
word_id = words
[contacts_lm]
build_type = 4
[plain]
build_type = 1
need_fuzzy = false
[plain_tv]
build_type = 2
word_id = channels
need_fuzzy = false
[plain_dict]
build_type = 3
word_id = words
need_fuzzy = false
)";

}  // namespace

// The two words come without readings of their own; the characters they consist of are added
// first, each with one.
std::string small_speech_pack() {
  tts::chinese_pack pack;
  const std::pair<const char*, const char*> characters[] = {{"电", "dian4"}, {"力", "li4"},
                                                            {"的", "de5"},   {"卫", "wei4"},
                                                            {"视", "shi4"},  {"台", "tai2"}};
  for (const auto& [character, reading] : characters) pack.add({{gbk(character), {reading}, 100}});
  pack.add({{gbk("电力"), {}, 60}, {gbk("卫视"), {}, 60}});
  return pack.build().with_checksums().bytes();
}

installation::installation(std::string_view settings) {
  // The log lies in the scratch directory, where log() reads it back and from where it is removed
  // with the other files.
  write("test.cfg", gbk(settings) + "\n[logger]\nfile = " + path("test.log") + gbk(usual_settings));
  write("speech.pack", small_speech_pack());
  for (const std::string name : {"fuzzy_match.xml", "phone_costs.txt"}) {
    write(name, file_bytes(DATA_DIRECTORY "/" + name));
  }
  write("empty", "");
  write("channels", gbk("北京卫视;北京台\n《》;你好\n"));
  write("titles", gbk("经理\n"));
  write("long_surnames", gbk("欧阳\n"));
  write("surnames", gbk("张\n王\n李\n"));
  write("prefixes", gbk("老\n"));
}

// The infile only points at the GBK text, so that text has to live until the call returns. Its
// size is counted after the conversion, in GBK bytes and not in those of the UTF-8 input.
build_result build(void* instance, const char* type, std::string_view input,
                   decltype(pres_build)* function) {
  const std::string text = gbk(input);
  const pres_infile infile{0, text.data(), static_cast<int32_t>(text.size())};
  const pres_outfile* outputs = nullptr;
  int count = 0;
  const int status = function(instance, type, nullptr, &infile, &outputs, &count);
  // A successful build must give exactly one output and a failed one none. Checking this first
  // means that outputs is read only after the library has reported an entry.
  if (count != (status == PRES_OK ? 1 : 0)) throw std::logic_error("a wrong count of outputs");
  if (status != PRES_OK) return {status, 0, ""};
  // The result owns a copy of the bytes, so it does not depend on how long the library keeps its
  // output.
  return {status, outputs->kind,
          std::string(static_cast<const char*>(outputs->data), static_cast<size_t>(outputs->size))};
}

// The files are written before the body runs, so the configuration exists when the library reads
// it. If initialisation fails, the exception carries the log's text, because the directory goes
// away with the unfinished object; the destructor, and so pres_build_fini, does not run then.
test_host::test_host(std::string_view settings) : files(settings) {
  if (pres_build_init(files.config().c_str()) != PRES_OK) throw std::runtime_error(files.log());
  instance = pres_build_createinst();
}

}  // namespace pres
