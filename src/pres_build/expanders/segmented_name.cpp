// From the speech engine's words and tags to the persons, title and companies of a contact.
#include <algorithm>
#include <cstdint>

#include "gbk_literal.h"
#include "pres_build/expanders/contact_expand.h"
#include "pres_build/expanders/whole_characters.h"
#include "pres_build/log.h"
#include "support/text/ascii.h"
#include "support/text/strings.h"

namespace pres {
namespace {

// A word's tag is those of its units run together, and the engine makes each character of a name a
// unit: 张伟 arrives as "ngpngp".
bool is_repeated(std::string_view tag, std::string_view unit) {
  while (tag.size() > unit.size() && tag.starts_with(unit)) tag.remove_prefix(unit.size());
  return tag == unit;
}

// What stands for a given name that is not said: 王某, a person called 王.
constexpr std::string_view unsaid_given_name = "某"_gbk;

}  // namespace

void contact_expand_impl::parse_segmentation(std::string_view segmentation, seg_items& items) {
  // Every text is segmented, most of them more than once, so the tokens are taken where they lie
  // rather than listed first, and the items are given at once the room that they need: nearly
  // every word ends with ';'.
  constexpr size_t longest_token = support::split_options{}.max_token;
  const auto ends_token = [](char byte) { return byte == ' ' || byte == ';' || byte == '/'; };
  items.clear();
  items.reserve(support::count_byte(segmentation, ';') + 1);
  enum class field : uint8_t { word, tag, reading } next = field::word;
  for (size_t start = 0; start < segmentation.size();) {
    size_t end = start;
    while (end < segmentation.size() && !ends_token(segmentation[end])) ++end;
    std::string_view token = segmentation.substr(start, std::min(end - start, longest_token));
    // A blank ends a token, so all that trimming may take is a control character at its edge,
    // which the engine never writes: the two edges are looked at before the call.
    if (!token.empty() &&
        (support::is_control(token.front()) || support::is_control(token.back()))) {
      token = support::trimmed(token);
    }
    start = end + 1;
    // A missing field at the end is empty, and so needs nothing.
    switch (next) {
      case field::word:
        if (token.empty()) continue;
        items.push_back({std::string(token), {}, {}});
        next = field::tag;
        break;
      case field::tag:
        items.back().tag = token;
        next = field::reading;
        break;
      case field::reading:
        items.back().reading = token;
        next = field::word;
        break;
    }
  }
}

std::optional<contact_expand_impl::seg_items> contact_expand_impl::segment(
    std::string_view text) const {
  std::string segmentation;
  if (query_(text, segmentation) != 0) return std::nullopt;
  seg_items items;
  parse_segmentation(segmentation, items);
  return items;
}

// Whether the engine reads one word of a text of ideographs across `at`.
bool contact_expand_impl::reads_word_across(std::string_view text, size_t at) const {
  const std::optional<seg_items> items = segment(text);
  if (!items) return false;
  return std::ranges::any_of(place_words(text, *items), [&](const placed_word& word) {
    return word.place.at < at && at < word.place.at + word.place.size;
  });
}

bool contact_expand_impl::is_person_tag(std::string_view tag) { return is_repeated(tag, "ngp"); }

bool contact_expand_impl::is_listed_title(std::string_view word) const {
  return titles_and_relations_.contains(word);
}

// The engine has no tag for titles, so the lists say what is one.
contact_expand_impl::word_kind contact_expand_impl::kind_of(const seg_item& item) const {
  if (item.tag == "np" || is_listed_title(item.word)) return word_kind::title;
  // The engine takes 崇明县 and 经建会 for names as readily as 王小明.
  if (is_person_tag(item.tag)) {
    const bool body = item.word.size() > 2 * wide && ends_as_body(item.word);
    return body ? word_kind::place_or_body : word_kind::person;
  }
  if (is_repeated(item.tag, "ns") || item.tag == "nt") return word_kind::place_or_body;
  return word_kind::other;
}

// How many words the engine reads in a text where it reads no person or title in it: one of 蒙牛,
// two of 恒大, which it reads 恒 and 大.
std::optional<size_t> contact_expand_impl::count_words_of_nobody(std::string_view text) const {
  const std::optional<seg_items> items = segment(text);
  if (!items || items->empty()) return std::nullopt;
  for (const seg_item& item : *items) {
    const word_kind kind = kind_of(item);
    if (kind == word_kind::person || kind == word_kind::title) return std::nullopt;
  }
  return items->size();
}

// Whether the engine, asked for two characters and a surname before 某, which stands for a given
// name left unsaid (王某), reads a person from the surname: 国网 and 王某, 格力 and 鲍某, but
// 柴骥程 and 某, 古文德 and 某. Before a title, it reads the head of a name and a firm alike into
// a person of three (柴骥程总, 国网王经理); before 某, it weighs whether the two begin a name.
// Where `by_kind`, a firm's kind of word tells too: the two read as one word that is no person,
// place or title, before a surname that is a word of its own there (平安, 翁 and 某 of 平安翁某).
bool contact_expand_impl::unsaid_name_begins(std::string_view head, std::string_view surname,
                                             bool by_kind) const {
  const std::string text = std::string(head).append(surname).append(unsaid_given_name);
  const std::optional<seg_items> items = segment(text);
  if (!items || items->empty()) return false;
  if (items->back().word == std::string_view(text).substr(head.size()) &&
      kind_of(items->back()) == word_kind::person) {
    return true;
  }
  return by_kind && items->front().word == head && kind_of(items->front()) == word_kind::other;
}

bool contact_expand_impl::is_no_name(const seg_item& item) const {
  const word_kind kind = kind_of(item);
  return kind == word_kind::title || kind == word_kind::place_or_body;
}

std::string contact_expand_impl::find_longest_ngp(const seg_items& items) const {
  trace("contact_expand_impl::find_longest_ngp");
  std::string longest;
  for (const seg_item& item : items) {
    if (kind_of(item) == word_kind::person && item.word.size() > longest.size()) {
      longest = item.word;
    }
  }
  return longest;
}

}  // namespace pres
