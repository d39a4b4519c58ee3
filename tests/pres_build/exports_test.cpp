// The library's states, and every code that an export returns.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <random>
#include <set>

#include "tests/pres_build/image_reader.h"
#include "tests/pres_build/readable.h"
#include "tests/pres_build/test_host.h"

namespace pres {
namespace {

using testing::HasSubstr;
using testing::Not;

// Drives the library through its exported functions and checks the status codes, the log and the
// bytes that a build returns. The library's state belongs to the process: start-up comes first,
// then an instance, then builds on that instance, and shutdown ends them all, so a test that
// leaves the library running would disturb the next one. An installation supplies the
// configuration and resources, and a test_host also has the library started with one instance
// made. The refusal helper passes null pointers throughout, because the state is judged before any
// argument.
void expect_refusal(int status) {
  EXPECT_EQ(pres_build_createinst(), nullptr);
  EXPECT_EQ(pres_build(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), status);
  EXPECT_EQ(pres_build_destroyinst(nullptr), status);
}

TEST(Lifecycle, StartsAgainAfterShutdown) {
  const installation files;
  // Kept across the rounds, so that the second start-up is offered a handle from the first.
  void* old_instance = nullptr;
  for (int round = 0; round < 2; ++round) {
    expect_refusal(PRES_ERR_NOT_INITIALISED);
    EXPECT_EQ(pres_build_fini(), PRES_ERR_NOT_INITIALISED);

    ASSERT_EQ(pres_build_init(files.config().c_str()), PRES_OK);
    EXPECT_EQ(pres_build_init(files.config().c_str()), PRES_ERR_ALREADY_INITIALISED);
    // This comes before an instance is made, since a new instance might get the old one's address
    // and the stale handle would then be valid. In the first round the handle is simply null.
    EXPECT_EQ(pres_build_destroyinst(old_instance), PRES_ERR_INVALID_HANDLE);
    old_instance = pres_build_createinst();
    EXPECT_EQ(build(old_instance, "contacts", "王小明").status, PRES_OK);
    // The instance is still alive here: shutdown does not require that it was destroyed first.
    EXPECT_EQ(pres_build_fini(), PRES_OK);
  }
}

// Start-up is held where it opens the compiler's configuration, which is a pipe without a writer.
TEST(Lifecycle, AnotherThreadMeetsStartUpAndCutsItShort) {
  const installation files("[compile_dict]\nconfig = pipe");
  ASSERT_EQ(mkfifo(files.path("pipe").c_str(), 0600), 0);
  auto start_up =
      std::async(std::launch::async, [&] { return pres_build_init(files.config().c_str()); });
  // The wait of a millisecond is also the pause of both polling loops. Both stop when start-up
  // returns, so a start-up that fails early ends in a failed expectation and not in an endless
  // loop.
  const auto is_running = [&] {
    return start_up.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout;
  };
  while (is_running() && pres_build_destroyinst(nullptr) == PRES_ERR_NOT_INITIALISED) continue;

  // The loop above has ended because the null handle was no longer answered with "not
  // initialised", which is how this thread learns that the other one is inside start-up.
  expect_refusal(PRES_ERR_INITIALISING);
  EXPECT_EQ(pres_build_init(nullptr), PRES_ERR_INIT_IN_PROGRESS);

  // Shutdown does not wait for the blocked start-up. It returns at once and leaves the library in
  // the finalising state, where a second shutdown is refused like every other call made here.
  EXPECT_EQ(pres_build_fini(), PRES_OK);
  expect_refusal(PRES_ERR_FINALISING);
  EXPECT_EQ(pres_build_init(nullptr), PRES_ERR_FINALISING);
  EXPECT_EQ(pres_build_fini(), PRES_ERR_FINALISING);

  while (is_running()) {
    // A non-blocking open for writing fails as long as nobody has the pipe open for reading. Once
    // it succeeds, the reader's own open returns, and the close gives it the end of an empty file.
    // The loop repeats this until start-up returns, because the reader may not have reached the
    // pipe yet.
    const int writer = open(files.path("pipe").c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
  }
  // The start-up that was cut short reports so itself, and only then is the library back at its
  // first state, from which a new host can start it.
  EXPECT_EQ(start_up.get(), PRES_ERR_INITIALISING);
  expect_refusal(PRES_ERR_NOT_INITIALISED);
  EXPECT_EQ(test_host().build("contacts", "王小明").status, PRES_OK);
}

TEST(Lifecycle, StartUpSaysWhatIsMissing) {
  // A missing resource matters only to the types that [build_type] prepares: channels may be
  // absent when only contacts_lm is named, and titles when only tvchannels is. A log that cannot
  // be opened stops nothing.
  const struct {
    std::string_view settings;
    int status;
    std::string_view logged;
  } cases[] = {
      {"[ttsws]\nresource = none", PRES_ERR_NO_SPEECH_PACK, "/none not exist"},
      {"[ttsws]\nresource =", PRES_ERR_NO_SPEECH_PACK, "test.cfg names no [ttsws] resource"},
      {"[ttsws]\nresource = /none/speech.pack", PRES_ERR_NO_SPEECH_PACK,
       "| tts resource /none/speech.pack not exist"},
      {"[fuzzy_match]\nconfig = none", PRES_ERR_INIT_FAILED, "init fuzzy_match failed: ret = 2"},
      {"[individual_dict]\ntvchannels = none", PRES_ERR_INIT_FAILED,
       "pres_build_init | init tv_channel resource failed: ret = -1"},
      {"[title_res]\nsuffix_name = none", PRES_ERR_INIT_FAILED, "/none] is not exist!"},
      {"[individual_dict]\ntvchannels = none\n[build_type]\ntype = contacts_lm", PRES_OK, ""},
      {"[title_res]\ntitle = none\n[build_type]\ntype = tvchannels", PRES_OK, ""},
      {"[logger]\nfile = /proc/none/test.log", PRES_OK, ""},
  };
  for (const auto& c : cases) {
    const installation files(c.settings);
    EXPECT_EQ(pres_build_init(files.config().c_str()), c.status) << c.settings;
    // A start-up that failed has undone itself, so there is nothing left to shut down.
    EXPECT_EQ(pres_build_fini(), c.status == PRES_OK ? PRES_OK : PRES_ERR_NOT_INITIALISED);
    // An empty expectation is found in any text, so the rows that succeed check nothing here.
    EXPECT_THAT(files.log(), HasSubstr(std::string(c.logged)));
    EXPECT_THAT(files.log(), Not(HasSubstr("Gclib uninitializing"))) << c.settings;
  }
}

// As the log's file is: a relative value is taken beside the configuration.
TEST(Lifecycle, TakesAnAbsolutePathAsItStands) {
  const installation elsewhere;
  const test_host host("[ttsws]\nresource = " + elsewhere.path("speech.pack") +
                       "\n[individual_dict]\ntvchannels = " + elsewhere.path("channels"));
  // The host's own copies go away once it has started, so the build that follows cannot open them
  // in place of the ones named by absolute paths.
  std::filesystem::remove(host.files.path("speech.pack"));
  std::filesystem::remove(host.files.path("channels"));
  const build_result result = host.build("plain_tv", "北京台");
  ASSERT_EQ(result.status, PRES_OK);
  // The input holds 北京台 alone; 北京卫视 is in the image because the expansion added it.
  EXPECT_EQ(image_reader(result.bytes).lists_of("北京卫视"), "channels");
}

// On this system a name that holds a ':' or begins with two backslashes is relative like any other.
TEST(Lifecycle, TakesARelativePathInTheConfigurationsDirectory) {
  const std::string backslashes(2, '\\');
  const installation files("[ttsws]\nresource = a:speech.pack\n[individual_dict]\ntvchannels = " +
                           backslashes + "channels");
  // The files must bear the odd names before start-up looks for them, and no copy remains under
  // the usual names to be found by mistake.
  std::filesystem::rename(files.path("speech.pack"), files.path("a:speech.pack"));
  std::filesystem::rename(files.path("channels"), files.path(backslashes + "channels"));
  ASSERT_EQ(pres_build_init(files.config().c_str()), PRES_OK) << files.log();
  const build_result result = build(pres_build_createinst(), "plain_tv", "北京台");
  // Shutdown comes before the fatal assertion on the build, which would otherwise return with the
  // library still running for the tests that follow.
  EXPECT_EQ(pres_build_fini(), PRES_OK);
  ASSERT_EQ(result.status, PRES_OK);
  EXPECT_EQ(image_reader(result.bytes).lists_of("北京卫视"), "channels");
}

// Every text that start-up reads, each with a zero byte after its first line, which would cut the
// text there or cost its line. Zero bytes at the very end are a C string's terminator.
TEST(Lifecycle, ATextThatHoldsAZeroByteFailsStartUpByName) {
  const struct {
    std::string_view settings;
    std::string_view file;
    std::string_view text;  // UTF-8; when empty, the installation's own.
  } cases[] = {
      {"", "titles", "总监\n经理\n"},
      {"", "surnames", ""},
      {"", "long_surnames", "司马\n欧阳\n"},
      {"", "prefixes", "小\n老\n"},
      {"[title_res]\nfamily = family", "family", "爸爸\n妈妈\n"},
      {"[title_res]\nstopwords_name = stopwords", "stopwords", "先生\n女士\n"},
      {"[title_res]\nsuffix_name = suffixes", "suffixes", "公司\n集团\n"},
      {"", "channels", ""},
      {"", "fuzzy_match.xml", ""},
      {"", "phone_costs.txt", ""},
      {"[compile_dict]\nconfig = gc.cfg", "gc.cfg", "[debug]\nenable = false\n"},
      {"# The settings\n#", "test.cfg", ""},
  };
  for (const auto& c : cases) {
    const installation files(c.settings);
    const std::string text = c.text.empty() ? files.read(c.file) : gbk(c.text);
    const size_t second_line = text.find('\n') + 1;
    files.write(c.file, text.substr(0, second_line) + '\0' + text.substr(second_line));
    EXPECT_EQ(pres_build_init(files.config().c_str()), PRES_ERR_INIT_FAILED) << c.file;
    EXPECT_EQ(pres_build_fini(), PRES_ERR_NOT_INITIALISED);
    EXPECT_THAT(files.log(), HasSubstr("line 2 of " + files.path(c.file) + " holds a zero byte"))
        << c.file;

    // The same file with its zero bytes moved to the very end, which shows that the place of the
    // zero decides and not its presence.
    files.write(c.file, text + std::string(2, '\0'));
    EXPECT_EQ(pres_build_init(files.config().c_str()), PRES_OK) << c.file << files.log();
    EXPECT_EQ(pres_build_fini(), PRES_OK);
  }

  const installation files;
  // No line end stands between the last title and the zero. 经理 must still be read as a title
  // without the zero in it, which the form 张经理 below proves.
  files.write("titles", gbk("总监\n经理") + '\0');
  ASSERT_EQ(pres_build_init(files.config().c_str()), PRES_OK);
  const build_result result = build(pres_build_createinst(), "contacts_lm", "张伟经理\n李娜总监");
  EXPECT_EQ(pres_build_fini(), PRES_OK);
  EXPECT_EQ(utf8(result.bytes), "张伟经理;张经理;张伟\n李娜总监;李娜;李总监\n");
}

// The grammar compiler reads a configuration of its own. What in it does not hold as written is in
// the library's log, and start-up goes on with what holds instead.
TEST(Lifecycle, LogsWhatTheGrammarCompilersConfigurationDoesNotHold) {
  // The compiler's default and its upper limit both depend on the size of a pointer. A count of 0
  // falls back to the default, while one beyond the limit is lowered to the limit.
  constexpr bool narrow_machine = sizeof(void*) == 4;
  const struct {
    std::string_view settings, compiler_settings;
    std::string logged;
  } cases[] = {
      {"[compile_dict]\nconfig = gc.cfg", "[compile]\nmax_nodes_and_arcs = 0",
       std::string("gc.cfg: [compile] max_nodes_and_arcs = \"0\" is no count: ") +
           (narrow_machine ? "2500000" : "10000000") + " holds"},
      {"[compile_dict]\nconfig = gc.cfg", "[compile]\nmax_nodes_and_arcs = 99999999999",
       std::string("gc.cfg: [compile] max_nodes_and_arcs = \"99999999999\" is lowered to ") +
           (narrow_machine ? "15000000" : "40000000")},
      {"[compile_dict]\nconfig = none", "", "/none is no file: "},
  };
  for (const auto& c : cases) {
    const installation files(c.settings);
    // Written for every row, though the last one names another file and so does not read it.
    files.write("gc.cfg", c.compiler_settings);
    EXPECT_EQ(pres_build_init(files.config().c_str()), PRES_OK) << c.logged;
    EXPECT_EQ(pres_build_fini(), PRES_OK);
    EXPECT_THAT(files.log(), HasSubstr(c.logged));
  }
  const installation files;  // Which names no configuration of the compiler's.
  EXPECT_EQ(pres_build_init(files.config().c_str()), PRES_OK);
  EXPECT_EQ(pres_build_fini(), PRES_OK);
  EXPECT_THAT(files.log(), Not(HasSubstr("GCInitialize")));
}

// Cut short, overwritten by noise, or with a sound head over a directory of noise.
TEST(Lifecycle, ADamagedSpeechPackFailsStartUp) {
  const std::string pack = small_speech_pack();
  // With a fixed seed the noise is the same in each run, so a failure can be repeated.
  std::mt19937 random(23);
  const auto noise = [&](size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
  };
  std::vector<std::string> damaged;
  // The product is taken before the division, so a pack of 1005 bytes is cut at 3 tenths to 301
  // bytes. The largest cut is nine tenths, and no entry is the whole pack.
  for (int tenths = 1; tenths <= 9; ++tenths)
    damaged.push_back(pack.substr(0, pack.size() * tenths / 10));
  for (int round = 0; round < 3; ++round) {
    damaged.push_back(noise(pack.size()));
    // The first 16 bytes stay as they were, so that a check of the head alone would not notice the
    // damage.
    damaged.push_back(pack.substr(0, 16) + noise(pack.size() - 16));
  }
  for (const std::string& bytes : damaged) {
    const installation files;
    files.write("speech.pack", bytes);
    EXPECT_EQ(pres_build_init(files.config().c_str()), PRES_ERR_INIT_FAILED) << bytes.size();
    EXPECT_EQ(pres_build_fini(), PRES_ERR_NOT_INITIALISED);
    EXPECT_THAT(files.log(), HasSubstr("speech.pack failed."));
  }
}

// What the components have to say goes to the log, at its level, and never to the host's streams.
TEST(Lifecycle, PrintsNothing) {
  // Capturing begins before either start-up, and each of the two fails in the fuzzy matcher: one
  // for its configuration, the other for a file of costs.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const installation unreadable("[fuzzy_match]\nconfig = none");
  EXPECT_EQ(pres_build_init(unreadable.config().c_str()), PRES_ERR_INIT_FAILED);
  const installation no_costs;
  std::filesystem::remove(no_costs.path("phone_costs.txt"));
  EXPECT_EQ(pres_build_init(no_costs.config().c_str()), PRES_ERR_INIT_FAILED);
  // GoogleTest reports failures on the standard output too, so the message of a failed expectation
  // above would turn up in this comparison.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  EXPECT_THAT(unreadable.log(), HasSubstr("fuzzy_match | fuzzy_match dll open cfg fail! path = " +
                                          unreadable.path("none")));
  EXPECT_THAT(no_costs.log(), HasSubstr("fuzzy_match | Error: can not open file !"));
}

// A backup's name, the log's own with a time stamp, is longer than the file system allows: no
// backup can be made, as in a directory that the library may not write.
TEST(Lifecycle, ALogThatCannotBeBackedUpStillKeepsToItsSize) {
  // The log has a directory to itself, so that counting the entries at the end tells whether a
  // backup was made.
  const scratch_directory logs;
  // The name has 244 bytes. That fits the usual limit of 255, but leaves too little room for a
  // time stamp.
  const std::string log = logs.path(std::string(240, 'l') + ".log");
  const installation files("[logger]\nfile = " + log + "\nmaxsize = 8192\nhead = 0");
  ASSERT_EQ(pres_build_init(files.config().c_str()), PRES_OK);
  // A refused handle is logged. The message alone has 39 bytes, so a thousand of them need at
  // least 39000, far more than the 8192 allowed.
  for (int line = 0; line < 1000; ++line) pres_build_destroyinst(nullptr);
  EXPECT_EQ(pres_build_fini(), PRES_OK);

  EXPECT_LE(std::filesystem::file_size(log), 8192U);
  // The file must still hold messages: keeping to the size by writing nothing more would not do.
  EXPECT_THAT(file_bytes(log), HasSubstr("pres_build_destroyinst@ invalid handle."));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(logs.path()), {}), 1);
}

TEST(Instances, AreLimitedAndChecked) {
  const test_host host;
  // The host's own instance counts towards the limit, so the loop adds 127 before it meets a null
  // pointer. As a set, it also proves that the handles differ from one another.
  std::set<void*> instances{host.instance};
  while (void* instance = pres_build_createinst()) instances.insert(instance);
  EXPECT_EQ(instances.size(), 128U);

  EXPECT_EQ(pres_build_destroyinst(host.instance), PRES_OK);
  // A handle already destroyed, an address that was never an instance, and null are all refused
  // alike. The build gets null for its other arguments as well, so the handle must be checked
  // before them.
  for (void* dead : {host.instance, static_cast<void*>(&instances), static_cast<void*>(nullptr)}) {
    EXPECT_EQ(pres_build_destroyinst(dead), PRES_ERR_INVALID_HANDLE);
    EXPECT_EQ(pres_build(dead, nullptr, nullptr, nullptr, nullptr, nullptr),
              PRES_ERR_INVALID_HANDLE);
  }
  // The destroyed instance has given its place back, so one more can be made at the limit.
  EXPECT_NE(pres_build_createinst(), nullptr);
  EXPECT_THAT(host.files.log(), HasSubstr("pres_build@ invalid handle."));
  EXPECT_THAT(host.files.log(),
              HasSubstr("pres_build_createinst | 128 instances are alive, the most there may be"));
}

// Holds one small input and the two output variables, which keep their values from one build to
// the next. A test can thus see whether a failed build clears what an earlier one had set.
class Arguments : public testing::Test {
 protected:
  int status_of(const test_host& host, const char* type, const pres_infile& infile) {
    return pres_build(host.instance, type, nullptr, &infile, &outputs, &count);
  }

  const pres_infile word{0, "word", 4};
  const pres_outfile* outputs = nullptr;
  int count = 0;
};

TEST_F(Arguments, NullPointers) {
  const test_host host;
  // Each call leaves out one pointer. The third argument is null in all of them and in the builds
  // that succeed, so it is not what is refused.
  constexpr int refused = PRES_ERR_NULL_ARGUMENT;
  EXPECT_EQ(pres_build(host.instance, nullptr, nullptr, &word, &outputs, &count), refused);
  EXPECT_EQ(pres_build(host.instance, "plain", nullptr, nullptr, &outputs, &count), refused);
  EXPECT_EQ(pres_build(host.instance, "plain", nullptr, &word, nullptr, &count), refused);
  EXPECT_EQ(pres_build(host.instance, "plain", nullptr, &word, &outputs, nullptr), refused);
  EXPECT_THAT(host.files.log(), HasSubstr("Invalid argument! type = 0x0, infile = 0x"));
}

TEST_F(Arguments, Inputs) {
  const test_host host;
  std::string largest = "word";
  // The string grows with zero bytes, which count as a terminator at the end: the largest input is
  // still the one entry "word". The row of one byte more stays inside the string's storage, whose
  // own terminator is that byte.
  largest.resize(32 << 20);
  // Null data is a null argument only when a size says that there should be some; with size 0 it
  // is an empty input, which fails as a build does.
  const std::pair<pres_infile, int> cases[] = {
      {{0, largest.data(), 32 << 20}, PRES_OK},
      {{0, largest.data(), (32 << 20) + 1}, PRES_ERR_INPUT_TOO_LARGE},
      {{0, "word", -1}, PRES_ERR_BUILD_FAILED},
      {{0, "word", 0}, PRES_ERR_BUILD_FAILED},
      {{0, nullptr, 0}, PRES_ERR_BUILD_FAILED},
      {{0, "\n\r\n", 3}, PRES_ERR_BUILD_FAILED},
      {{0, "#word\n\xD5\x7F", 7}, PRES_ERR_BUILD_FAILED},
      {{0, nullptr, 5}, PRES_ERR_NULL_ARGUMENT},
      {{0, "\0word", 5}, PRES_ERR_BUILD_FAILED},
      {{0, "\0\0", 2}, PRES_ERR_BUILD_FAILED}};
  for (const char* type : {"plain", "plain_tv", "plain_dict", "contacts_lm"}) {
    for (const auto& [infile, status] : cases) {
      EXPECT_EQ(status_of(host, type, infile), status) << type << ' ' << infile.size;
    }
    // The first row succeeded and set both variables, so these values show that a later failure
    // resets them.
    EXPECT_EQ(outputs, nullptr);
    EXPECT_EQ(count, 0);
  }
  EXPECT_EQ(host.build("contacts", "# no entry").status, PRES_ERR_BUILD_FAILED);
  const std::string log = host.files.log();
  EXPECT_THAT(log, HasSubstr("Invalid argument! infile->data = 0x0, infile->size = 5"));
  EXPECT_THAT(log, HasSubstr("pres_build | the input of 33554433 bytes is larger than 33554432"));
  for (const char* cause :
       {"the input size -1 is negative", "the input is empty", "no usable entry"}) {
    EXPECT_THAT(log, HasSubstr(std::string("personal_res::parse_entries | ") + cause));
  }
}

TEST_F(Arguments, TypeNames) {
  const std::string longest(63, 'a');
  const std::string too_long(64, 'a');
  const test_host host("[suport_type]\ntype = plain_tv, plain,Plain,five,no_id,bad_id,," + longest +
                       "," + too_long +
                       "\n[five]\nbuild_type = 5\n[no_id]\nbuild_type = 3\n"
                       "[bad_id]\nbuild_type = 3\nword_id = a-b\n[" +
                       longest + "]\nbuild_type = 1\n[" + too_long + "]\nbuild_type = 1");
  // A name must match an entry of the list as a whole: neither a part of one, such as "plain_",
  // nor two joined by a comma will do. Listed names go on to the build and fail there for their
  // settings or their length. 63 bytes are accepted and 64 are not.
  const std::pair<std::string, int> cases[] = {{"plain_tv", PRES_OK},
                                               {"plain", PRES_OK},
                                               {longest, PRES_OK},
                                               {"contacts", PRES_ERR_TYPE_NOT_SUPPORTED},
                                               {"tv", PRES_ERR_TYPE_NOT_SUPPORTED},
                                               {"plain_", PRES_ERR_TYPE_NOT_SUPPORTED},
                                               {"plain_tv,", PRES_ERR_TYPE_NOT_SUPPORTED},
                                               {"plain_tv, plain", PRES_ERR_TYPE_NOT_SUPPORTED},
                                               {"", PRES_ERR_TYPE_NOT_SUPPORTED},
                                               {"plain\nERR] forged", PRES_ERR_TYPE_NOT_SUPPORTED},
                                               {"Plain", PRES_ERR_BUILD_FAILED},
                                               {"five", PRES_ERR_BUILD_FAILED},
                                               {"no_id", PRES_ERR_BUILD_FAILED},
                                               {"bad_id", PRES_ERR_BUILD_FAILED},
                                               {too_long, PRES_ERR_BUILD_FAILED}};
  for (const auto& [type, status] : cases) {
    EXPECT_EQ(status_of(host, type.c_str(), word), status) << type;
  }
  const std::string log = host.files.log();
  EXPECT_THAT(log, HasSubstr("WUK_ERR_PER_RES_TYPE_NOT_SUPORT: type plain_ is"));
  EXPECT_THAT(log, HasSubstr("build_and_write_nlp_dict | compile dict failed."));
  // The line feed is written as \x0A, so a type's name cannot begin a line of its own in the log.
  EXPECT_THAT(log, HasSubstr("type plain\\x0AERR] forged is not"));
  EXPECT_THAT(log, HasSubstr("the type name " + too_long + " is longer than 63 bytes"));
}

// A type that the configuration cannot build says which of its settings is wrong.
TEST_F(Arguments, FaultsOfATypesSettingsAreNamed) {
  const test_host host(
      "[no_build_type]\nneed_fuzzy = false\n[nine]\nbuild_type = 9\n"
      "[no_channels_id]\nbuild_type = 2\n[no_words_id]\nbuild_type = 3\n");
  // A section without the key and a section that does not exist give the same message. Types 2 and
  // 3 also need a word_id, and its absence is found only later, inside the build.
  const std::pair<const char*, std::string_view> cases[] = {
      {"no_build_type", "pres_build | the configuration has no [no_build_type] build_type"},
      {"no_section", "pres_build | the configuration has no [no_section] build_type"},
      {"nine", "pres_build | [nine] build_type = 9 is none of 1 to 4"},
      {"no_channels_id", "personal_res::build | [no_channels_id] has no word_id"},
      {"no_words_id", "personal_res::build | [no_words_id] has no word_id"}};
  for (const auto& [type, logged] : cases) {
    EXPECT_EQ(status_of(host, type, word), PRES_ERR_BUILD_FAILED) << type;
    // The host is still running here, so these errors have to reach the file without a shutdown,
    // unlike warnings.
    EXPECT_THAT(host.files.log(), HasSubstr(std::string(logged)));
  }
}

// Without the expander that start-up left out, a build would succeed with wrong variants.
TEST_F(Arguments, ATypeWhoseExpanderWasNotPreparedIsRefused) {
  // Preparing contacts_lm also serves contacts, as both need the contact expander. A personal_dict
  // build needs neither expander and succeeds with only tvchannels prepared.
  const struct {
    const char *prepared, *type;
    int status;
    std::string_view logged;
  } cases[] = {
      {"tvchannels", "contacts", PRES_ERR_BUILD_FAILED,
       "[contacts] build_type = 1 needs \"contacts\" in [build_type] type"},
      {"tvchannels", "contacts_lm", PRES_ERR_BUILD_FAILED,
       "[contacts_lm] build_type = 4 needs \"contacts\" in [build_type] type"},
      {"contacts", "tvchannels", PRES_ERR_BUILD_FAILED,
       "[tvchannels] build_type = 2 needs \"tvchannels\" in [build_type] type"},
      {"tvchannels", "tvchannels", PRES_OK, ""},
      {"tvchannels", "personal_dict", PRES_OK, ""},
      {"contacts_lm", "contacts", PRES_OK, ""},
  };
  for (const auto& c : cases) {
    const test_host host(std::string("[build_type]\ntype = ") + c.prepared);
    EXPECT_EQ(status_of(host, c.type, word), c.status) << c.prepared << ' ' << c.type;
    EXPECT_THAT(host.files.log(), HasSubstr(std::string(c.logged)));
  }
}

// A lead byte before a byte that ends no pair: 7F, a digit of a four-byte form, or a line end.
TEST_F(Arguments, LinesThatAreNotGbkAreCountedAndLeftOut) {
  const test_host host;
  // Five lines: one good name, three that are not GBK, and one of 129 bytes, a byte over the
  // limit. The counts 3 and 1 in the log come from these.
  const std::string text =
      gbk("王小明\n") + "\xD5\x7F\n\x81\x30\x81\x30\n\xB0\n" + std::string(129, 'x') + "\n";
  ASSERT_EQ(status_of(host, "contacts_lm", {0, text.data(), static_cast<int32_t>(text.size())}),
            PRES_OK);
  EXPECT_EQ(std::string_view(static_cast<const char*>(outputs->data), outputs->size),
            gbk("王小明;小明\n"));

  // In UTF-8 the six bytes of 张三 also read as three GBK pairs. That leaves an entry to build from,
  // so the call succeeds and only a warning tells of the wrong encoding.
  const std::string_view utf8_text = "王小明\n张三";
  EXPECT_EQ(status_of(host, "plain", {0, utf8_text.data(), static_cast<int32_t>(utf8_text.size())}),
            PRES_OK);

  ASSERT_EQ(pres_build_fini(), PRES_OK);  // Warnings are not flushed at once.
  const std::string log = host.files.log();
  EXPECT_THAT(log, HasSubstr("passed over 3 lines that are not GBK and 1 longer than 128 bytes"));
  const std::string utf8_warning = "the input reads as UTF-8, not as GBK";
  // The first and the last place are the same when the warning stands in the log once: the second
  // input raises it, and the GBK input before it does not.
  EXPECT_EQ(log.find(utf8_warning), log.rfind(utf8_warning)) << log;
  EXPECT_NE(log.find(utf8_warning), std::string::npos) << log;
}

// The zero byte costs its own line, in every type; those at the end are a C string's terminator.
TEST_F(Arguments, ALineThatHoldsAZeroByteIsLeftOutAlone) {
  const test_host host;
  const std::string text = gbk("张三\n李") + '\0' + gbk("娜\n王小明\n张伟经理") + '\0';
  const pres_infile infile{0, text.data(), static_cast<int32_t>(text.size())};
  ASSERT_EQ(status_of(host, "contacts_lm", infile), PRES_OK);
  EXPECT_EQ(utf8(std::string_view(static_cast<const char*>(outputs->data), outputs->size)),
            "张三\n王小明;小明\n张伟经理;张经理;张伟\n");

  for (const auto& [type, list] :
       {std::pair{"plain", "LST_contacts"}, std::pair{"plain_tv", "channels"},
        std::pair{"plain_dict", "words"}}) {
    ASSERT_EQ(status_of(host, type, infile), PRES_OK) << type;
    const image_reader image(
        std::string(static_cast<const char*>(outputs->data), static_cast<size_t>(outputs->size)));
    for (const char* entry : {"张三", "王小明", "张伟经理"}) {
      EXPECT_EQ(image.lists_of(entry), list) << type << ' ' << entry;
    }
    // Neither the pieces on either side of the zero nor the two joined across it may become
    // entries.
    for (const char* lost : {"李", "娜", "李娜"}) EXPECT_EQ(image.lists_of(lost), "") << type;
  }
  ASSERT_EQ(pres_build_fini(), PRES_OK);
  // The count is 1, so the zero at the end did not cost the last line.
  EXPECT_THAT(host.files.log(), HasSubstr("passed over 1 lines that are not GBK"));
}

// As an input without entries does, in every type.
TEST_F(Arguments, AnInputThatNobodyCanSayFails) {
  const test_host host;
  // One entry that can be said is enough, even beside others that cannot. In ＃１ the full-width
  // digit counts, just as 7 does.
  const struct {
    const char *type, *input;
    int status;
  } cases[] = {{"contacts", "!!!", PRES_ERR_BUILD_FAILED},
               {"contacts_lm", "!!!\n...", PRES_ERR_BUILD_FAILED},
               {"tvchannels", "!!!", PRES_ERR_BUILD_FAILED},
               {"personal_dict", "!!!\n？！", PRES_ERR_BUILD_FAILED},
               {"contacts", "!!!\nTom", PRES_OK},
               {"contacts_lm", "!!!\n7", PRES_OK},
               {"tvchannels", "《》", PRES_OK},  // Its synonym can be said.
               {"personal_dict", "!!!\n＃１", PRES_OK},
               {"personal_dict", "!!!\n王", PRES_OK}};
  for (const auto& c : cases) {
    EXPECT_EQ(host.build(c.type, c.input).status, c.status) << c.type << ' ' << c.input;
  }
  EXPECT_THAT(host.files.log(),
              HasSubstr("personal_res::build | no entry holds a letter, a digit or an ideograph"));
}

TEST_F(Arguments, AnOutputLastsUntilTheNextBuildOfItsKind) {
  const test_host host;
  ASSERT_EQ(status_of(host, "contacts_lm", word), PRES_OK);
  // Keeps the address of the library's own record and not a copy, so the checks below see whatever
  // later builds do to it.
  const pres_outfile* const text = outputs;

  // A build of another kind on this instance, then one of the same kind on another instance:
  // neither may touch the first text.
  ASSERT_EQ(status_of(host, "plain_tv", word), PRES_OK);
  ASSERT_EQ(build(pres_build_createinst(), "contacts_lm", "other").status, PRES_OK);
  EXPECT_EQ(std::string_view(static_cast<const char*>(text->data), text->size), "word\n");

  ASSERT_EQ(status_of(host, "plain", word), PRES_OK);
  // The plain type is given the very record that contacts_lm had, so a caller who still holds the
  // old pointer now sees the later build's output.
  EXPECT_EQ(outputs, text);
}

}  // namespace
}  // namespace pres
