// Start-up from the configuration of dist over a copy of its speech pack with one fault, and over
// things that are no pack at all: each is refused, and the log names what is wrong.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <vector>

#include "little_endian.h"
#include "tests/pres_build/test_host.h"
#include "tts/core/runtime/crc32.h"

namespace pres {
namespace {

using testing::HasSubstr;

constexpr size_t count_at = 12, directory_at = 16, entry_size = 24;

struct entry {
  std::string id;  // As a log line writes it.
  uint32_t offset, size;
};

std::string hex(std::string_view bytes) {
  std::string digits;
  for (const char byte : bytes) {
    digits += "0123456789abcdef"[static_cast<uint8_t>(byte) >> 4];
    digits += "0123456789abcdef"[static_cast<uint8_t>(byte) & 15];
  }
  return digits;
}

class DamagedPack : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(DIST_DIRECTORY, device.path(), std::filesystem::copy_options::recursive);
    shipped = device.read("speech.pack");
    const std::string settings = device.read("pres_build.cfg");
    device.write("pres_build.cfg", "[logger]\nfile = " + device.path("test.log") + "\n" + settings);
    const auto count = little_endian::load<uint32_t>(&shipped[count_at]);
    for (uint32_t i = 0; i < count; ++i) {
      const char* at = &shipped[directory_at + i * entry_size];
      entries.push_back({hex(std::string_view(at, 16)), little_endian::load<uint32_t>(at + 16),
                         little_endian::load<uint32_t>(at + 20)});
    }
    ASSERT_GE(entries.size(), 2U);
  }

  // The status of start-up over these bytes, and what it logged.
  std::pair<int, std::string> start(const std::string& pack) const {
    std::filesystem::remove(device.path("test.log"));
    device.write("speech.pack", pack);
    const int status = pres_build_init(device.path("pres_build.cfg").c_str());
    EXPECT_EQ(pres_build_fini(), status == PRES_OK ? PRES_OK : PRES_ERR_NOT_INITIALISED);
    return {status, device.read("test.log")};
  }

  std::string with_number(size_t at, uint32_t value) const {
    std::string pack = shipped;
    little_endian::store<uint32_t>(&pack[at], value);
    return pack;
  }
  static size_t size_at(uint32_t i) { return directory_at + i * entry_size + 20; }

  // With one bit of the checksum of entry i changed, in the rows of the last entry, and the rows'
  // own sum put right.
  std::string with_checksum_changed(uint32_t i) const {
    std::string pack = shipped;
    const entry& checksums = entries.back();
    char* const rows = &pack[checksums.offset + 4];
    rows[i * 20 + 16] ^= 1;
    little_endian::store<uint32_t>(&pack[checksums.offset], tts::crc32(rows, checksums.size - 4));
    return pack;
  }

  scratch_directory device;
  std::string shipped;
  std::vector<entry> entries;
};

TEST_F(DamagedPack, EachFaultIsRefusedAndTheSubResourceNamed) {
  ASSERT_EQ(start(shipped).first, PRES_OK);
  struct fault {
    std::string name;
    std::string pack;
    std::string logged;
  };
  std::vector<fault> faults;
  for (uint32_t i = 0; i < entries.size(); ++i) {
    const entry& e = entries[i];
    ASSERT_GT(e.size, 1U) << "no byte to damage in entry " << i;
    const std::string named = "sub-resource " + e.id + " (entry " + std::to_string(i) + ") ";
    std::string one_byte = shipped;
    one_byte[e.offset + e.size / 2] ^= static_cast<char>(0xE5);
    faults.push_back({"a byte of", one_byte, named + "does not match its checksum"});

    std::string zeroed = shipped;
    zeroed.replace(directory_at + i * entry_size, entry_size, entry_size, '\0');
    faults.push_back({"zeroed", zeroed, named + "is missing"});

    faults.push_back(
        {"shorter", with_number(size_at(i), e.size - 1), named + "does not match its checksum"});
    faults.push_back({"longer than the pack", with_number(size_at(i), shipped.size()),
                      named + "passes the end"});

    std::string sum_changed = shipped;
    sum_changed[entries.back().offset] ^= 1;  // The rows' own.
    faults.push_back({"checksum changed",
                      i + 1 < entries.size() ? with_checksum_changed(i) : sum_changed,
                      named + "does not match its checksum"});
  }
  faults.push_back({"without its last entry", with_number(count_at, entries.size() - 1),
                    "sub-resource " + entries.back().id + " (entry " +
                        std::to_string(entries.size() - 2) + ") is missing"});

  for (const fault& f : faults) {
    const auto [status, log] = start(f.pack);
    EXPECT_EQ(status, PRES_ERR_INIT_FAILED) << f.name << ": " << f.logged;
    EXPECT_THAT(log, HasSubstr(f.logged)) << f.name;
  }
}

// Start-up once waited on a pipe until something wrote to it. Should it again, the test opens the
// other end, so that it fails instead of hanging.
TEST(NoPack, APipeOrADirectoryIsRefusedAtOnce) {
  const installation files("[ttsws]\nresource = pipe");
  ASSERT_EQ(mkfifo(files.path("pipe").c_str(), 0600), 0);
  auto start_up =
      std::async(std::launch::async, [&] { return pres_build_init(files.config().c_str()); });
  const bool at_once = start_up.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  while (start_up.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    const int writer = open(files.path("pipe").c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
  }
  EXPECT_TRUE(at_once);
  EXPECT_EQ(start_up.get(), PRES_ERR_INIT_FAILED);
  EXPECT_EQ(pres_build_fini(), PRES_ERR_NOT_INITIALISED);
  EXPECT_THAT(files.log(),
              HasSubstr("ws resource [" + files.path("pipe") + "] is no regular file"));

  // A directory is no file at all, and a host is told so as of a missing one.
  const installation directory("[ttsws]\nresource = directory");
  std::filesystem::create_directory(directory.path("directory"));
  EXPECT_EQ(pres_build_init(directory.config().c_str()), PRES_ERR_NO_SPEECH_PACK);
  EXPECT_EQ(pres_build_fini(), PRES_ERR_NOT_INITIALISED);
  EXPECT_THAT(directory.log(),
              HasSubstr("tts resource " + directory.path("directory") + " not exist"));
}

}  // namespace
}  // namespace pres
