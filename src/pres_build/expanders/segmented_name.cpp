// From the speech engine's words and tags to the persons, title and companies of a contact.
#include <utility>

#include "pres_build/expanders/contact_expand.h"
#include "pres_build/expanders/whole_characters.h"
#include "pres_build/log.h"
#include "support/text/strings.h"

namespace pres {
namespace {

// A word's tag is those of its units run together, and the engine makes each character of a name a
// unit: 张伟 arrives as "ngpngp".
bool is_repeated(std::string_view tag, std::string_view unit) {
  while (tag.size() > unit.size() && tag.starts_with(unit)) tag.remove_prefix(unit.size());
  return tag == unit;
}

}  // namespace

void contact_expand_impl::parse_segmentation(std::string_view segmentation, seg_items& items) {
  // Every text is segmented, most of them more than once, so each vector is given at once the room
  // that it may need: a token for each delimiter and one more, and an item for each three tokens.
  std::vector<std::string_view> tokens;
  tokens.reserve(segmentation.size() + 1);
  support::split_tokens(segmentation, tokens, " ;/");
  size_t at = 0;
  const auto next = [&] { return std::string(at < tokens.size() ? tokens[at++] : ""); };

  items.clear();
  items.reserve((tokens.size() + 2) / 3);
  while (at < tokens.size()) {
    if (std::string word = next(); !word.empty())
      items.push_back({std::move(word), next(), next()});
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
