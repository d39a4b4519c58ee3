// The inverted index: for each phone code, the items that hold it and how often.
//
// An index is its byte image, whether it was built or loaded. A loaded image is checked once, so
// that nothing read from it later can point outside it. All numbers are 32-bit words:
//
//   W L P X Y            W = L + P + X + Y
//   L list starts        counted in postings; a list ends where the next starts, the last at P
//   P postings           the item in bits 0 to 23, its count of the code modulo 256 above
//   X extra offsets      where each posting's data starts; we write none
//   Y extra data words
//   N                    the number of items
//   N ends, the forms    the last end is rounded up to 16, and zero bytes fill up to it
//   N ends, the texts    likewise
//   N main entries       an alias names its entry's item, any other item itself
//   N phone counts
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzy_match/phone_item.h"
#include "little_endian.h"

namespace fuzzy_match {

struct IndexItem {
  std::string_view form;
  std::string_view text;
  uint32_t main_entry;
  uint32_t phone_count;
};

// What an index is built from. The codes of all items lie in one array, in item order.
struct IndexItems {
  std::vector<IndexItem> items;
  std::vector<PhoneCode> codes;
};

// A run of words inside an image.
class Words {
 public:
  Words() = default;
  Words(const char* bytes, size_t size) : bytes_(bytes), size_(size) {}

  size_t size() const { return size_; }
  uint32_t operator[](size_t k) const { return little_endian::load<uint32_t>(bytes_ + 4 * k); }
  Words slice(size_t begin, size_t end) const { return {bytes_ + 4 * begin, end - begin}; }

 private:
  const char* bytes_ = nullptr;
  size_t size_ = 0;
};

constexpr int posting_item_bits = 24;
constexpr uint32_t posting_item(uint32_t posting) { return posting % (1U << posting_item_bits); }
constexpr uint32_t posting_count(uint32_t posting) { return posting >> posting_item_bits; }

// Gives `size` zero bytes to write an image in, or null.
using ImageStorage = std::function<char*(size_t size)>;

// Writes the image of the items straight into the storage, where a built FuzzyIndex would need a
// copy to hand it on. Codes outside the vocabulary get no posting. Fails when the image would pass
// 2 GiB or there is no storage.
int write_index_image(const IndexItems& source, size_t vocabulary, const ImageStorage& storage);

class FuzzyIndex {
 public:
  FuzzyIndex() = default;
  FuzzyIndex(const FuzzyIndex&) = delete;
  FuzzyIndex& operator=(const FuzzyIndex&) = delete;

  // As write_index_image does, into the index's own image.
  int build(const IndexItems& source, size_t vocabulary);
  int write(std::ostream& output) const;
  std::string_view image() const { return image_; }

  // Both give bad_index_image, and an empty index, for anything but one sound image. `read` leaves
  // the stream just behind the image.
  int attach(std::string_view image);
  int read(std::FILE* stream);

  size_t item_count() const { return sections_.main_entries.size(); }

  // These answer out_of_range for a list, posting or item that does not exist.
  int posting_list(size_t code, Words& postings) const;
  int posting_data(size_t code, size_t entry, uint32_t& item, Words& data) const;
  int seg_form(size_t item, std::string_view& form) const;
  int item_text(size_t item, std::string_view& text) const;
  int phone_count(size_t item, int& count) const;

  // These are for the searches' inner loops, and expect an item that exists.
  Words phone_counts() const { return sections_.phone_counts; }
  uint32_t main_entry(size_t item) const { return sections_.main_entries[item]; }
  bool is_main_entry(size_t item) const { return main_entry(item) == item; }

 private:
  struct TextPool {
    Words ends;
    std::string_view bytes;

    int get(size_t item, std::string_view& text) const;
  };

  struct Sections {
    Words list_starts, postings, extra_offsets, extra_data;
    TextPool forms, texts;
    Words main_entries, phone_counts;

    bool find_in(std::string_view image);
    bool consistent() const;
  };

  int adopt(std::string image);
  int refuse();  // Empties the index, and gives bad_index_image.

  std::string image_;
  Sections sections_;
};

}  // namespace fuzzy_match
