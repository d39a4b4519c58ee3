// The offsets are written out as docs/formats/ gives them, apart from those of the writers.
#include "tests/pres_build/image_reader.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "gc/net/suffix_trie_reader.h"
#include "little_endian.h"
#include "support/text/conversion.h"

namespace pres {
namespace {

// The last header field, the image size at 432, ends at 436, so once the constructor's size check
// has passed, the fixed header offsets read below lie inside the image.
constexpr size_t header_size = 436;
constexpr size_t dictionary_header_size = 1464;

uint32_t number(std::string_view bytes, size_t at) {
  if (!little_endian::fits(bytes.size(), at, 4)) throw std::runtime_error("a read past the end");
  return little_endian::load<uint32_t>(bytes.data() + at);
}

void require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("the image has a wrong ") + what);
}

// The list names are ASCII in UCS-2.
std::string text_at(std::string_view trie, size_t at) {
  std::string text;
  // Takes the low byte of each two-byte unit and stops at a zero one; at() throws if the
  // terminator is absent.
  for (; trie.at(at) != '\0'; at += 2) text += trie[at];
  return text;
}

}  // namespace

image_reader::image_reader(std::string image) : image_(std::move(image)) {
  require(number(image_, 0) == header_size && number(image_, 432) == image_.size(), "size");
  require(std::string_view(&image_[4]) == "zorvane_nlu_per_res", "magic");

  uint32_t sum = 0;
  // Summing starts just behind the four checksum bytes at 132. The cast keeps bytes from 0x80 up
  // positive where char is signed, and the sum wraps at 32 bits.
  for (const char byte : image_.substr(136)) sum = sum * 33 + static_cast<uint8_t>(byte);
  require(sum == checksum(), "checksum");

  const std::string_view dictionary = section(2);
  // The dictionary has to be the last section and end exactly with the image. An absent one has a
  // null view and fails here too.
  require(dictionary.data() + dictionary.size() == image_.data() + image_.size(), "section table");
  require(std::string_view(&dictionary.at(168)) == "nlp_dict", "dictionary");
}

std::string image_reader::type() const { return &image_[172]; }
uint32_t image_reader::checksum() const { return number(image_, 132); }

std::string_view image_reader::section(uint32_t kind) const {
  // Kinds, offsets and sizes are three parallel arrays, so one byte step serves all; entry 2 has
  // its kind at 244, its offset at 308 and its size at 372.
  for (size_t entry = 0; entry < 4 * number(image_, 428); entry += 4) {
    if (number(image_, 236 + entry) != kind) continue;
    return std::string_view(image_).substr(number(image_, 300 + entry),
                                           number(image_, 364 + entry));
  }
  return {};
}

std::map<std::string, std::string> image_reader::pronounced_texts() const {
  const std::string_view index = fuzzy_index();
  size_t at = 20 + 4 * size_t{number(index, 0)};
  const uint32_t count = number(index, at);
  at += 4;
  // The forms and then the texts: the ends of the items' strings, and the strings back to back.
  std::vector<std::string> pools[2];
  for (std::vector<std::string>& strings : pools) {
    const size_t ends = at;
    at += 4 * size_t{count};
    for (uint32_t item = 0, start = 0; item < count; ++item) {
      // Ends count from the start of the pool's bytes: ends 3 and 7 give the strings [0, 3) and
      // [3, 7).
      const uint32_t end = number(index, ends + 4 * item);
      require(start <= end && at + end <= index.size(), "fuzzy index");
      const std::string_view bytes = index.substr(at + start, end - start);
      strings.push_back(support::gbk_to_utf8(bytes.substr(0, bytes.find('\0'))));
      start = end;
    }
    // The last end is also the pool's length. With no items there is no end to read, and count - 1
    // would wrap.
    at += count == 0 ? 0 : number(index, ends + 4 * (count - 1));
  }
  std::map<std::string, std::string> found;
  for (uint32_t item = 0; item < count; ++item) found.emplace(pools[1][item], pools[0][item]);
  return found;
}

std::string_view image_reader::trie() const { return section(2).substr(dictionary_header_size); }

std::string image_reader::lists_of(std::string_view word) const {
  const std::string_view table = trie().substr(number(trie(), 4));
  gc::SuffixTrieMemory memory{table.size(), table.data()};
  uint32_t node = 0;
  for (const char16_t character : support::utf8_to_ucs2(word)) {
    const uint32_t children = number(table, node + 4);
    // Zero is the root's offset and also means no child, so a dead end leaves the loop's check to
    // return.
    node = children == 0
               ? 0
               : gc::suffix_trie_find_child(children, {nullptr, nullptr, &memory}, character);
    if (node == 0) return "";
  }

  // Node offsets count from the table, value offsets from the trie's start. Zero marks a mere
  // prefix of longer words.
  const uint32_t values = number(table, node + 8);
  std::string names;
  for (uint32_t i = 0; values != 0 && i < number(trie(), values); ++i) {
    names += (i == 0 ? "" : " ") + text_at(trie(), number(trie(), values + 8 + 8 * i));
  }
  return names;
}

// Every word has one value list.
size_t image_reader::word_count() const {
  size_t count = 0;
  // A value list is a count and eight bytes per entry, so one with two entries takes 20 bytes.
  for (size_t at = number(trie(), 12); at < number(trie(), 16); at += 4 + 8 * number(trie(), at)) {
    ++count;
  }
  return count;
}

}  // namespace pres
