/*
 * Builds, loads and checks the byte image of the inverted index, and answers lookups straight from
 * its bytes. write_index_image counts the postings first, asks for storage of the exact size, and
 * has ImageWriter fill it from front to back. Built, attached and streamed images all have to pass
 * adopt, where ImageReader cuts them into sections and consistent tests the offsets and item
 * numbers. The lookups rely on those tests and check only the numbers their callers pass. The
 * sections point into image_, so the two must change together.
 */
#include "fuzzy_match/index.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <ostream>
#include <span>

#include "fuzzy_match/fuzzy_match.h"

namespace fuzzy_match {
namespace {

// Words steps by the same four bytes; the two must agree.
constexpr size_t word_size = 4;
constexpr size_t head_words = 5;
// An end in each of the two pools, a main entry and a phone count.
constexpr size_t words_per_item = 4;
constexpr size_t pool_alignment = 16;
// Adding this to a posting raises its count and leaves the item bits alone: item 5 seen twice is
// 0x02000005.
constexpr uint32_t one_occurrence = 1U << posting_item_bits;
// BuildIndexToBuf hands the size out as an int, and read refuses a larger image as well.
constexpr uint64_t largest_image = std::numeric_limits<int32_t>::max();  // What we build, at most.

using TextField = std::string_view IndexItem::*;

// Calls visit(item, code, is_first) for each code that has a list, in order; is_first tells that
// the item has not shown the code before.
template <typename Visit>
void for_each_code(const IndexItems& source, size_t vocabulary, Visit visit) {
  // Holds the last item that showed each code. It starts at items.size(), which is no item's
  // number, so even item 0 finds its codes new.
  std::vector<size_t> last_holder(vocabulary, source.items.size());
  std::span<const PhoneCode> rest = source.codes;
  for (size_t item = 0; item < source.items.size(); ++item) {
    // The phone counts must not add up to more than there are codes, as first and subspan do not
    // check.
    for (const PhoneCode signed_code : rest.first(source.items[item].phone_count)) {
      // A negative code turns into a huge size_t, so the one test below skips it too.
      const auto code = static_cast<size_t>(signed_code);
      if (code >= vocabulary) continue;
      visit(item, code, last_holder[code] != item);
      last_holder[code] = item;
    }
    rest = rest.subspan(source.items[item].phone_count);
  }
}

// One start for each list, and the number of postings after them.
std::vector<uint32_t> list_starts_of(const IndexItems& source, size_t vocabulary) {
  // Counting one slot ahead makes the running sum give starts. With a vocabulary of 3 and one item
  // with codes 0, 2, 2, the counts 0 1 0 1 become 0 1 1 2: list 1 is empty, and the last 2 is the
  // total.
  std::vector<uint32_t> starts(vocabulary + 1);
  for_each_code(source, vocabulary,
                [&](size_t, size_t code, bool is_first) { starts[code + 1] += is_first; });
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  return starts;
}

// Rounds the sum of the lengths up to a multiple of 16: 20 gives 32, 32 stays, and 0 stays 0.
uint64_t padded_pool_size(const IndexItems& source, TextField field) {
  uint64_t size = 0;
  for (const IndexItem& item : source.items) size += (item.*field).size();
  return (size + pool_alignment - 1) / pool_alignment * pool_alignment;
}

// Fills a zeroed image of the right size from its start.
class ImageWriter {
 public:
  ImageWriter(const IndexItems& source, char* image) : source_(source), at_(image) {}

  void word(size_t value) {
    little_endian::store<uint32_t>(at_, value);
    at_ += word_size;
  }

  // Takes a copy of the starts and moves each forward as its list fills, so that list_ends[code] -
  // 1 is the current item's posting. The last element belongs to no code, so it never moves and
  // still gives the total at the end.
  void postings(std::vector<uint32_t> list_ends) {
    for_each_code(source_, list_ends.size() - 1, [&](size_t item, size_t code, bool is_first) {
      if (is_first) ++list_ends[code];
      char* posting = at_ + word_size * (list_ends[code] - 1);
      const uint32_t before =
          is_first ? posting_item(item) : little_endian::load<uint32_t>(posting);
      little_endian::store<uint32_t>(posting, before + one_occurrence);
    });
    at_ += word_size * list_ends.back();
  }

  // Fills the ends and the bytes side by side: word moves at_ through the ends, while `bytes`
  // stays fixed behind them. The last end is the padded size, because the readers take the pool's
  // length from it.
  void text_pool(TextField field, size_t padded_size) {
    char* bytes = at_ + word_size * source_.items.size();
    size_t end = 0;
    for (const IndexItem& item : source_.items) {
      end += (item.*field).copy(bytes + end, std::string_view::npos);
      word(&item == &source_.items.back() ? padded_size : end);
    }
    at_ += padded_size;
  }

 private:
  const IndexItems& source_;
  char* at_;
};

// Takes an image apart from its start. What is not there comes back empty, and is remembered.
class ImageReader {
 public:
  explicit ImageReader(std::string_view image) : rest_(image) {}

  std::string_view bytes(size_t count, size_t each = 1) {
    if (!little_endian::fits(rest_.size(), 0, count, each)) {
      cut_short_ = true;
      return {};
    }
    const std::string_view taken = rest_.substr(0, count * each);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  Words words(size_t count) {
    const std::string_view taken = bytes(count, word_size);
    return {taken.data(), taken.size() / word_size};
  }

  uint32_t word() { return last_of(words(1)); }
  bool at_exact_end() const { return !cut_short_ && rest_.empty(); }

  static uint32_t last_of(Words words) { return words.size() > 0 ? words[words.size() - 1] : 0; }

 private:
  std::string_view rest_;
  bool cut_short_ = false;
};

// Collects an image from a stream, growing only by what has really arrived.
class StreamReader {
 public:
  explicit StreamReader(std::FILE* stream) : stream_(stream) {}

  // Once a read falls short, ended_ makes later calls do nothing, so callers need not test after
  // each step.
  void bytes(uint64_t count) {
    std::array<char, 4096> block;
    while (count > 0 && !ended_) {
      const size_t wanted = std::min<uint64_t>(count, block.size());
      const size_t got = std::fread(block.data(), 1, wanted, stream_);
      image_.append(block.data(), got);
      ended_ = got < wanted;
      count -= got;
    }
  }

  // Returns the last of them: in this format, always the size of what follows.
  uint32_t words(uint64_t count) {
    bytes(count * word_size);
    if (count == 0 || ended_) return 0;
    return little_endian::load<uint32_t>(&image_[image_.size() - word_size]);
  }

  // The k-th word read so far, or 0 when fewer have arrived.
  uint32_t word_at(size_t k) const {
    if (image_.size() < word_size * (k + 1)) return 0;
    return little_endian::load<uint32_t>(&image_[word_size * k]);
  }

  std::string take_image() { return std::move(image_); }

 private:
  std::FILE* stream_;
  std::string image_;
  bool ended_ = false;
};

// W = L + P + X + Y, in a form that cannot wrap.
bool head_adds_up(uint32_t total, uint32_t lists, uint32_t postings, uint32_t extra_offsets,
                  uint32_t extra_data) {
  // The first operand makes the whole sum 64-bit; in 32 bits, L = 4294967295 and P = 2 would pass
  // for W = 1.
  return total == uint64_t{lists} + postings + extra_offsets + extra_data;
}

// Walks backwards, each offset becoming the limit for the one before it. With a limit of 5, the
// offsets 0, 3, 3 pass and 0, 4, 3 do not; an empty run passes.
bool rises_to_at_most(Words offsets, size_t limit) {
  for (size_t k = offsets.size(); k-- > 0; limit = offsets[k]) {
    if (offsets[k] > limit) return false;
  }
  return true;
}

// The k-th of the runs into which `starts` cuts `words`.
int run_of(Words words, Words starts, size_t k, Words& run) {
  // On failure `run` keeps its old value, so a caller that ignores the status must set it first.
  if (k >= starts.size()) return out_of_range;
  // The last run has no next start and goes to the end of the words. Equal neighbouring starts
  // give an empty run, which is still ok.
  run = words.slice(starts[k], k + 1 < starts.size() ? starts[k + 1] : words.size());
  return ok;
}

}  // namespace

int write_index_image(const IndexItems& source, size_t vocabulary, const ImageStorage& storage) {
  const std::vector<uint32_t> list_starts = list_starts_of(source, vocabulary);
  const uint64_t postings = list_starts.back();
  const uint64_t forms_size = padded_pool_size(source, &IndexItem::form);
  const uint64_t texts_size = padded_pool_size(source, &IndexItem::text);
  // With a vocabulary of 3, 2 postings, and one item whose form and text each pad to 16, this is 4
  // * (5 + 3 + 2 + 1 + 4) + 32 = 92 bytes.
  const uint64_t size =
      word_size * (head_words + vocabulary + postings + 1 + words_per_item * source.items.size()) +
      forms_size + texts_size;
  if (size > largest_image) return failed;
  char* const image = storage(size);
  if (image == nullptr) return failed;

  // The writer only moves forward, so the calls below must keep the order of the format.
  ImageWriter writer(source, image);
  const uint64_t head[head_words] = {vocabulary + postings, vocabulary, postings, 0, 0};
  for (const uint64_t count : head) writer.word(count);
  for (size_t code = 0; code < vocabulary; ++code) writer.word(list_starts[code]);
  writer.postings(list_starts);
  writer.word(source.items.size());
  writer.text_pool(&IndexItem::form, forms_size);
  writer.text_pool(&IndexItem::text, texts_size);
  for (const IndexItem& item : source.items) writer.word(item.main_entry);
  for (const IndexItem& item : source.items) writer.word(item.phone_count);
  return ok;
}

// When writing fails the index keeps what it held; when adopt refuses the image the index ends up
// empty.
int FuzzyIndex::build(const IndexItems& source, size_t vocabulary) {
  std::string image;
  const int status = write_index_image(source, vocabulary, [&](size_t size) {
    image.resize(size);
    return image.data();
  });
  return status != ok ? status : adopt(std::move(image));
}

// Tells only what the stream has noticed so far. Bytes still in its buffer can fail later, so
// BuildIndexToFile closes the file and tests again.
int FuzzyIndex::write(std::ostream& output) const {
  return output << image_ ? ok : output_unwritable;
}

int FuzzyIndex::attach(std::string_view image) { return adopt(std::string(image)); }

// The counts are tested as soon as they have arrived, so that a damaged stream, or one without
// end, is not read on for gigabytes first.
int FuzzyIndex::read(std::FILE* stream) {
  StreamReader reader(stream);
  // A stream that ends early needs no test of its own: missing words read as 0, and either the sum
  // fails or adopt refuses the short image.
  reader.words(head_words);
  const uint32_t list_words = reader.word_at(0);
  uint64_t size = word_size * (head_words + uint64_t{list_words} + 1);  // Of the image so far.
  if (!head_adds_up(list_words, reader.word_at(1), reader.word_at(2), reader.word_at(3),
                    reader.word_at(4)) ||
      size > largest_image) {
    return refuse();
  }
  // N lies right behind the list words, so it is the last word of this read.
  const uint32_t items = reader.words(uint64_t{list_words} + 1);
  size += uint64_t{items} * words_per_item * word_size;
  if (size > largest_image) return refuse();
  for (int pool = 0; pool < 2; ++pool) {  // The forms, then the texts.
    const uint32_t pool_size = reader.words(items);
    size += pool_size;
    if (size > largest_image) return refuse();
    reader.bytes(pool_size);
  }
  reader.words(uint64_t{items} * 2);
  return adopt(reader.take_image());
}

int FuzzyIndex::adopt(std::string image) {
  // The move comes first because the sections will point into image_, and moving a string may
  // change where its bytes lie.
  image_ = std::move(image);
  if (sections_.find_in(image_) && sections_.consistent()) return ok;
  return refuse();
}

int FuzzyIndex::refuse() {
  image_.clear();
  sections_ = {};
  return bad_index_image;
}

bool FuzzyIndex::Sections::find_in(std::string_view image) {
  ImageReader reader(image);
  const Words head = reader.words(head_words);
  // The size is tested first, as a head that is cut short comes back empty and has no head[0].
  if (head.size() == 0 || !head_adds_up(head[0], head[1], head[2], head[3], head[4])) return false;
  list_starts = reader.words(head[1]);
  postings = reader.words(head[2]);
  extra_offsets = reader.words(head[3]);
  extra_data = reader.words(head[4]);

  const uint32_t items = reader.word();
  for (TextPool* pool : {&forms, &texts}) {
    pool->ends = reader.words(items);
    pool->bytes = reader.bytes(ImageReader::last_of(pool->ends));
  }
  main_entries = reader.words(items);
  phone_counts = reader.words(items);
  // Catches a cut in any section above, and bytes left over behind the last one.
  return reader.at_exact_end();
}

bool FuzzyIndex::Sections::consistent() const {
  const size_t items = main_entries.size();
  for (size_t k = 0; k < postings.size(); ++k) {
    if (posting_item(postings[k]) >= items) return false;
  }
  for (size_t item = 0; item < items; ++item) {
    if (main_entries[item] >= items) return false;
  }
  return rises_to_at_most(list_starts, postings.size()) &&
         rises_to_at_most(extra_offsets, extra_data.size()) &&
         rises_to_at_most(forms.ends, forms.bytes.size()) &&
         rises_to_at_most(texts.ends, texts.bytes.size());
}

int FuzzyIndex::posting_list(size_t code, Words& postings) const {
  return run_of(sections_.postings, sections_.list_starts, code, postings);
}

int FuzzyIndex::posting_data(size_t code, size_t entry, uint32_t& item, Words& data) const {
  if (code >= sections_.list_starts.size()) return out_of_range;
  const size_t start = sections_.list_starts[code];
  // consistent has made sure that a start is at most the number of postings, so the difference
  // cannot wrap.
  if (entry >= sections_.postings.size() - start) return out_of_range;
  item = posting_item(sections_.postings[start + entry]);
  data = {};  // An image without extra offsets has no data for any posting.
  // Extra offsets go by a posting's place among all postings, not within its list. The status is
  // dropped, since empty data is a valid answer.
  run_of(sections_.extra_data, sections_.extra_offsets, start + entry, data);
  return ok;
}

// Cutting at the first zero byte drops the padding of the last text. Texts of 5 and 7 bytes have
// the ends 5 and 16, so item 1 is first taken as 11 bytes and then cut to 7.
int FuzzyIndex::TextPool::get(size_t item, std::string_view& text) const {
  if (item >= ends.size()) return out_of_range;
  const size_t start = item > 0 ? ends[item - 1] : 0;
  text = bytes.substr(start, ends[item] - start);
  text = text.substr(0, text.find('\0'));
  return ok;
}

int FuzzyIndex::seg_form(size_t item, std::string_view& form) const {
  return sections_.forms.get(item, form);
}

int FuzzyIndex::item_text(size_t item, std::string_view& text) const {
  return sections_.texts.get(item, text);
}

int FuzzyIndex::phone_count(size_t item, int& count) const {
  if (item >= item_count()) return out_of_range;
  count = static_cast<int>(sections_.phone_counts[item]);
  return ok;
}

}  // namespace fuzzy_match
