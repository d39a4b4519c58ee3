// Each group's words are sorted, so that every node of the trie is a stretch of them.
#include "pack_writer/chinese/domain_dictionary.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <span>
#include <string_view>

#include "little_endian.h"
#include "pack_writer/chinese/entry_checks.h"

namespace pack_writer {
namespace {

using little_endian::append;
using little_endian::store;
using word_span = std::span<const domain_word* const>;

constexpr std::string_view long_head_tag = "PROFESSDICTRES";
constexpr size_t long_head_size = 1024;
constexpr size_t cost_flag_offset = 38;
constexpr uint32_t no_node = 0xFFFFFFFF;
constexpr size_t longest_word = 54;  // what a sentence holds
constexpr size_t bits_per_bitmap_byte = 7;

std::vector<uint8_t> parts_of(const domain_word& word) {
  const size_t length = word.text.size() / 2;
  if (!word.parts.empty()) return word.parts;
  if (length <= 4) return {static_cast<uint8_t>(length)};
  std::vector<uint8_t> pairs(length / 2, 2);
  pairs.back() += length % 2;
  return pairs;
}

std::string part_bytes(const domain_word& word) {
  const std::vector<uint8_t> parts = parts_of(word);
  require(std::accumulate(parts.begin(), parts.end(), size_t{0}) == word.text.size() / 2, word.text,
          "its parts do not add up");
  std::string bytes((parts.size() + 3) / 4, '\0');
  for (size_t i = 0; i < parts.size(); ++i) {
    require(parts[i] >= 1 && parts[i] <= 4, word.text, "has a part of a wrong length");
    bytes[i / 4] = static_cast<char>(bytes[i / 4] | (parts[i] - 1) << (2 * (i % 4)));
  }
  return bytes;
}

// The leading words that have the same character at byte `at`.
word_span same_character(word_span words, size_t at) {
  const auto end = std::ranges::find_if(words, [&](const domain_word* word) {
    return word->text.compare(at, 2, words[0]->text, at, 2) != 0;
  });
  return {words.begin(), end};
}

class trie_writer {
 public:
  explicit trie_writer(bool with_costs) : with_costs_(with_costs) {}

  // Writes the nodes for words that share their first `at` bytes, and answers the first.
  uint32_t add_nodes(word_span words, size_t at) {
    if (words.empty()) return no_node;
    // Only a word of one character can end here; its node has an empty label.
    if (words[0]->text.size() == at) return add_node(words, at, at, no_node);

    uint32_t sibling = no_node;
    while (!words.empty()) {
      const word_span branch = same_character(words, at);
      const std::string& first = branch.front()->text;
      const auto shared = std::ranges::mismatch(first, branch.back()->text).in1 - first.begin();
      sibling = add_node(branch, at, static_cast<size_t>(shared) / 2 * 2, sibling);
      words = words.subspan(branch.size());
    }
    return sibling;
  }

  const std::string& nodes() const { return nodes_; }

  std::string reading_texts() const {
    std::string bytes;
    append<uint16_t>(bytes, static_cast<uint16_t>(text_codes_.size()));
    for (const auto& [text, code] : text_codes_) {
      append<uint16_t>(bytes, code);
      bytes += text + '\0';
    }
    return bytes;
  }

 private:
  uint32_t add_node(word_span words, size_t label_begin, size_t label_end, uint32_t sibling) {
    const domain_word& first = *words[0];
    const bool ends_word = first.text.size() == label_end;
    const uint32_t child = add_nodes(words.subspan(ends_word ? 1 : 0), label_end);

    const auto offset = static_cast<uint32_t>(nodes_.size());
    nodes_ += static_cast<char>((label_end - label_begin) / 2);
    nodes_.append(first.text, label_begin, label_end - label_begin);
    append<uint32_t>(nodes_, child);
    append<uint32_t>(nodes_, sibling);
    if (with_costs_) nodes_ += static_cast<char>(ends_word ? first.cost : 0);
    nodes_ += ends_word ? reading_bytes(first) + part_bytes(first) : std::string(1, '\0');
    return offset;
  }

  // The bitmap, whose bit 0 says that a word ends here, and the readings that it announces.
  std::string reading_bytes(const domain_word& word) {
    require(word.readings.size() <= word.text.size() / 2, word.text, "has too many readings");
    std::vector<uint8_t> bitmap{1};
    std::string entries;
    for (size_t i = 0; i < word.readings.size(); ++i) {
      if (word.readings[i].empty()) continue;
      const size_t bit = i + 1;
      while (bitmap.size() <= bit / bits_per_bitmap_byte) {
        bitmap.back() |= 0x80;
        bitmap.push_back(0);
      }
      bitmap.back() |= 1U << (bit % bits_per_bitmap_byte);

      const uint16_t code =
          syllable_code(tts::cn_table_kind::mandarin, word.text, word.readings[i]);
      const std::string text(tts::py_name((code >> 4) - 1));
      append<uint16_t>(entries, text_codes_.try_emplace(text, text_codes_.size()).first->second);
      append<uint16_t>(entries, '0' + (code & 0xF));
    }
    return std::string(bitmap.begin(), bitmap.end()) + entries;
  }

  bool with_costs_;
  std::string nodes_;
  std::map<std::string, uint16_t> text_codes_;
};

std::vector<std::vector<const domain_word*>> sorted_groups(const std::vector<domain_word>& words) {
  std::string tags;
  std::vector<std::vector<const domain_word*>> groups;
  for (const domain_word& word : words) {
    require(!word.text.empty() && word.text.size() % 2 == 0 && word.text.size() <= 2 * longest_word,
            word.text, "not 1 to 54 characters");
    if (tags.find(word.tag) == std::string::npos) tags += word.tag;
    groups.resize(tags.size());
    groups[tags.find(word.tag)].push_back(&word);
  }
  for (auto& group : groups) {
    std::ranges::sort(group, {}, &domain_word::text);
    const auto twice = std::ranges::adjacent_find(group, {}, &domain_word::text);
    if (twice != group.end()) require(false, (*twice)->text, "listed twice");
  }
  return groups;
}

std::string long_head() {
  std::string head(long_head_tag);
  head.resize(long_head_size);
  head[cost_flag_offset] = 1;
  return head;
}

}  // namespace

std::string write_domain_dictionary(const std::vector<domain_word>& words, bool with_costs) {
  const auto groups = sorted_groups(words);
  trie_writer trie(with_costs);
  std::string group_table;
  std::string keys;
  std::string first_nodes;
  append<uint32_t>(group_table, static_cast<uint32_t>(groups.size()));
  for (const auto& group : groups) {
    std::map<uint16_t, uint32_t> roots;
    for (word_span rest = group; !rest.empty();) {
      const word_span branch = same_character(rest, 0);
      roots[little_endian::load<uint16_t>(branch[0]->text.data())] = trie.add_nodes(branch, 2);
      rest = rest.subspan(branch.size());
    }
    append<uint16_t>(group_table, static_cast<uint8_t>(group[0]->tag));
    append<uint32_t>(group_table, static_cast<uint32_t>(roots.size()));
    for (const auto& [key, node] : roots) {
      append<uint16_t>(keys, key);
      append<uint32_t>(first_nodes, node);
    }
  }

  const std::string tables[] = {trie.reading_texts(), group_table, keys, first_nodes, trie.nodes()};
  std::string bytes(4 * std::size(tables), '\0');
  for (size_t i = 0; i < std::size(tables); ++i) {
    store<uint32_t>(&bytes[4 * i], static_cast<uint32_t>(bytes.size()));
    bytes += tables[i];
  }
  return with_costs ? long_head() + bytes : bytes;
}

}  // namespace pack_writer
