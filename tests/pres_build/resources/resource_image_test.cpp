// The image's header, against bytes laid out by hand.
#include "pres_build/resources/resource_image.h"

#include <gtest/gtest.h>

#include "little_endian.h"

namespace pres {
namespace {

using namespace std::string_view_literals;

// The caller must keep at + 4 within the image, since nothing here checks it.
uint32_t field(std::string_view image, size_t at) {
  return little_endian::load<uint32_t>(image.data() + at);
}

TEST(ResourceImage, EveryByteOfASmallOne) {
  std::string expected(452, '\0');
  // The numbers are little-endian: B4 01 is 436, C0 01 is 448 and C4 01 is 452, the size of the
  // whole image. At 236, 300 and 364 lie columns of four-byte entries, one entry per section, so
  // the second section's stand at 240, 304 and 368. Pieces with zero bytes inside need the sv
  // suffix, or they would end at the first zero.
  const std::pair<size_t, std::string_view> pieces[] = {{0, "\xB4\x01"},
                                                        {4, "zorvane_nlu_per_res"},
                                                        {136, "\1\0\1\2"sv},
                                                        {140, "2.0.0.3090"},
                                                        {172, "contacts"},
                                                        {236, "\1\0\0\0\2"sv},
                                                        {300, "\xB4\1\0\0\xC0\1"sv},
                                                        {364, "\x09\0\0\0\4"sv},
                                                        {428, "\2"},
                                                        {432, "\xC4\1"},
                                                        {436, "123456789"},
                                                        {448, "dic\xFF"}};
  for (const auto& [at, bytes] : pieces) expected.replace(at, bytes.size(), bytes);
  // The sum starts at 136, behind its own field at 132, so storing it does not change it. Bytes
  // count as unsigned: the final FF adds 255, not -1.
  uint32_t checksum = 0;
  for (const char byte : expected.substr(136))
    checksum = checksum * 33 + static_cast<uint8_t>(byte);
  little_endian::store<uint32_t>(&expected[132], checksum);

  support::AutoBuffer image;
  // What the buffer held before must not show up in the image.
  image.append(std::string(500, 'x'));
  begin_resource_image("contacts", "123456789", image);
  image.append("dic\xFF");
  ASSERT_EQ(end_resource_image(image), 0);
  EXPECT_EQ(image.view(), expected);
}

TEST(ResourceImage, WhereTheDictionaryBegins) {
  // The index starts at 436 and takes at least one zero byte behind it, rounded up to a multiple
  // of four: 7 bytes take 8 and end at 444, while 8 bytes take 12 and end at 448. An empty index
  // still makes a section; only an absent one leaves it out.
  const struct {
    std::optional<std::string_view> index;
    uint32_t sections, offset;
  } cases[] = {{std::nullopt, 1, 436}, {"", 2, 440}, {"1234567", 2, 444}, {"12345678", 2, 448}};
  for (const auto& c : cases) {
    support::AutoBuffer image;
    begin_resource_image("t", c.index, image);
    image.append("dict");
    ASSERT_EQ(end_resource_image(image), 0);
    // The dictionary is the last section, so with two sections its entries are the second ones,
    // four bytes further on.
    const size_t last = 4 * (c.sections - 1);
    EXPECT_EQ(field(image.view(), 428), c.sections);
    EXPECT_EQ(field(image.view(), 236 + last), 2U);
    EXPECT_EQ(field(image.view(), 300 + last), c.offset);
    EXPECT_EQ(image.view().substr(c.offset), "dict");
  }
}

}  // namespace
}  // namespace pres
