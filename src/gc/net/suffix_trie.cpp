// The loader of a suffix trie, and the handle functions around it. Loading only decodes each line
// and shares equal values; equal keys meet when the image is written.
#include "gc/net/suffix_trie.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <utility>

#include <boost/unordered/unordered_flat_map.hpp>

#include "gc/net/suffix_trie_format.h"
#include "gc/net/suffix_trie_writer.h"
#include "little_endian.h"
#include "support/text/conversion.h"
#include "support/text/strings.h"

namespace gc {
namespace {

constexpr int success = 0;
constexpr int failure = -1;
constexpr size_t longest_line = 4095;

struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

bool is_reserved(char16_t character) {
  return character == trie_format::empty_key || character == trie_format::overflow_key;
}

template <typename Operation>
int status_of(Operation operation) {
  try {
    return operation() ? success : failure;
  } catch (const std::bad_alloc&) {
    return failure;
  }
}

}  // namespace

class SuffixTrie {
 public:
  // A line is cut to its first 4095 bytes before it is trimmed.
  bool load(std::string_view text) {
    if (written_) return false;
    if (entries_.line_count == 0) {
      entries_.keys.reserve(text.size() / 4);  // Enough for Chinese words in a named list.
    }
    return support::for_each_token(text, '\n', longest_line,
                                   [this](std::string_view line) { return add_line(line); });
  }

  // `allocate` is given the size of the image, and returns that many zero bytes or null.
  template <typename Allocate>
  bool write(Allocate allocate) {
    if (std::exchange(written_, true)) return false;
    SuffixTrieWriter writer(entries_);
    char* const image = writer.size() != 0 ? allocate(writer.size()) : nullptr;
    if (image != nullptr) writer.write(image);
    return image != nullptr;
  }

 private:
  using Value = SuffixTrieEntries::Value;

  // Stores the whole line or, also when memory runs out, no entry at all.
  bool add_line(std::string_view line) {
    const size_t comma = line.find(',');
    if (comma == 0 || comma == std::string_view::npos) return false;
    decode(line.substr(0, comma), key_);
    if (std::ranges::any_of(key_, is_reserved)) return false;
    const Value value = intern_value(line.substr(comma + 1));
    entries_.keys.reserve(entries_.keys.size() + key_.size() + 1);
    entries_.add_value(value);
    entries_.keys.append(key_.data(), key_.size()).push_back(u'\0');
    return true;
  }

  // The lines of a list mostly share their value, so the last one is at hand without hashing.
  Value intern_value(std::string_view text) {
    if (text.empty()) return {};
    if (text != last_value_text_) {
      const Value value = find_or_add_value(text);
      last_value_text_ = text;
      last_value_ = value;
    }
    return last_value_;
  }

  Value find_or_add_value(std::string_view text) {
    if (const auto known = values_.find(text); known != values_.end()) return known->second;
    decode(text, value_);
    std::string& texts = entries_.texts;
    const Value value = {static_cast<uint32_t>(2 * (value_.size() + 1)),
                         static_cast<uint32_t>(texts.size())};
    texts.resize(texts.size() + value.size);
    for (size_t i = 0; i < value_.size(); ++i) {
      little_endian::store<uint16_t>(&texts[value.offset + 2 * i], value_[i]);
    }
    values_.emplace(text, value);
    return value;
  }

  static void decode(std::string_view utf8, std::u16string& units) {
    units.clear();
    support::append_utf8_as_ucs2(units, utf8);
  }

  SuffixTrieEntries entries_;
  boost::unordered_flat_map<std::string, Value, TextHash, std::equal_to<>> values_;
  std::string last_value_text_;
  Value last_value_{};
  std::u16string key_;  // These two are work space for one line.
  std::u16string value_;
  bool written_ = false;
};

int SuffixTrie_create_handle(SuffixTrie** handle) {
  if (handle == nullptr) return failure;
  return status_of([&] {
    *handle = new SuffixTrie;
    return true;
  });
}

int SuffixTrie_load_resource(SuffixTrie* handle, const char* text, int length) {
  if (handle == nullptr || text == nullptr || length <= 0) return failure;
  return status_of([&] { return handle->load(text); });
}

int SuffixTrie_write_handle(SuffixTrie* handle, char** image, int* size) {
  if (handle == nullptr || image == nullptr || size == nullptr) return failure;
  *image = nullptr;
  const auto allocate = [&](size_t bytes) {
    *size = static_cast<int>(bytes);
    return *image = static_cast<char*>(std::calloc(bytes, 1));
  };
  return status_of([&] { return handle->write(allocate); });
}

int SuffixTrie_free_buffer(SuffixTrie* handle, char* const* image) {
  if (handle == nullptr || image == nullptr) return failure;
  SuffixTrieWriter::release_image(*image);
  return success;
}

int SuffixTrie_destroy_handle(SuffixTrie* handle) {
  if (handle == nullptr) return failure;
  delete handle;
  return success;
}

namespace {

// `loaded` is called between the load and the write.
template <typename Loaded, typename Allocate>
TrieOutcome build_image(const char* lines, Loaded loaded, Allocate allocate) {
  SuffixTrie* handle = nullptr;
  if (SuffixTrie_create_handle(&handle) != success) return TrieOutcome::not_created;
  const std::unique_ptr<SuffixTrie> trie(handle);
  if (!trie->load(lines)) return TrieOutcome::not_loaded;
  loaded();
  return trie->write(allocate) ? TrieOutcome::built : TrieOutcome::not_written;
}

}  // namespace

TrieOutcome append_suffix_trie(const std::string& lines, std::string& out) {
  // Written in place, since fresh memory for a copy would cost as much as the writing.
  const auto extend = [&](size_t bytes) {
    out.resize(out.size() + bytes);
    return &out[out.size() - bytes];
  };
  return build_image(
      lines.c_str(), [] {}, extend);
}

TrieOutcome build_suffix_trie(support::fresh_string&& lines,
                              const std::function<char*(size_t)>& allocate) {
  return build_image(
      lines.c_str(), [&] { support::fresh_string().swap(lines); }, allocate);
}

}  // namespace gc
