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
  std::vector<std::string_view> tokens;
  support::split_tokens(segmentation, tokens, " ;/");
  size_t at = 0;
  const auto next = [&] { return std::string(at < tokens.size() ? tokens[at++] : ""); };

  items.clear();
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

bool contact_expand_impl::is_listed_title(std::string_view word) const {
  return family_.contains(word) || title_.contains(word);
}

// The engine has no tag for titles, so the lists say what is one.
contact_expand_impl::word_kind contact_expand_impl::kind_of(const seg_item& item) const {
  if (item.tag == "np" || is_listed_title(item.word)) return word_kind::title;
  if (is_repeated(item.tag, "ngp")) return word_kind::person;
  if (is_repeated(item.tag, "ns") || item.tag == "nt") return word_kind::place_or_body;
  return word_kind::other;
}

bool contact_expand_impl::is_no_name(const seg_item& item) const {
  const word_kind kind = kind_of(item);
  return kind == word_kind::title || kind == word_kind::place_or_body;
}

contact_expand_impl::name_parts contact_expand_impl::sort_words(std::string_view name,
                                                                const seg_items& items) const {
  name_parts parts;
  std::string run;
  const auto end_run = [&] {
    if (run.size() > wide) parts.companies.push_back(run);
    run.clear();
  };

  for (const seg_item& item : items) {
    std::string word = support::keep_ideographs(item.word);
    // What the name does not hold is the engine's own reading of digits or signs.
    if (!word.empty() && find_characters(name, word) == std::string_view::npos) {
      end_run();
    } else if (const word_kind kind = kind_of(item); kind == word_kind::person) {
      end_run();
      parts.persons.push_back(std::move(word));
    } else if (kind == word_kind::title) {
      end_run();
      parts.title = std::move(word);
    } else {
      run += word;
    }
  }
  end_run();

  // Among several titles, a listed one goes before one that is merely tagged.
  for (const seg_item& item : items) {
    if (parts.title && parts.persons.size() == 1 && is_listed_title(item.word)) {
      parts.title = item.word;
    }
  }
  return parts;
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
