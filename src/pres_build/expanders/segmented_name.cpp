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

std::optional<contact_expand_impl::seg_items> contact_expand_impl::segment_persons(
    std::string_view text) const {
  std::optional<seg_items> items = segment(text);
  if (items) give_back_given_name(text, *items);
  return items;
}

// The engine may end a person's name too early and begin it too soon, with the end of a shop's
// name: 华馨孙 and 婉 of 华馨孙婉. A name that ends in a surname and is followed only by one or two
// words of one character, which are no title, place, suffix or stopword, is taken to begin at
// that surname: 华馨 and 孙婉. A word of two characters is the engine's own and no given name: 李明
// and 上海 of 李明上海 stay as they are.
void contact_expand_impl::give_back_given_name(std::string_view text, seg_items& items) const {
  size_t first = items.size();
  std::string given;
  while (first > 0 && given.size() < 2 * wide && items[first - 1].word.size() == wide &&
         !is_no_name(items[first - 1])) {
    given.insert(0, items[--first].word);
  }
  if (first == 0 || first == items.size() || !is_all_double_byte(given) || is_stopword(given) ||
      is_listed_suffix(given)) {
    return;
  }
  seg_item& person = items[first - 1];
  // The words are the end of the text, not the engine's reading of a digit.
  if (kind_of(person) != word_kind::person || person.word.size() < 2 * wide ||
      !is_all_double_byte(person.word) || !ends_with(text, person.word + given)) {
    return;
  }
  const std::string_view surname = std::string_view(person.word).substr(person.word.size() - wide);
  if (!family_name_.contains(surname)) return;
  items[first] = {std::string(surname) + given, person.tag, ""};
  items.resize(first + 1);
  person = {person.word.substr(0, person.word.size() - wide), "n", ""};
}

bool contact_expand_impl::is_listed_title(std::string_view word) const {
  return titles_and_relations_.contains(word);
}

// The engine has no tag for titles, so the lists say what is one.
contact_expand_impl::word_kind contact_expand_impl::kind_of(const seg_item& item) const {
  if (item.tag == "np" || is_listed_title(item.word)) return word_kind::title;
  // The engine takes 崇明县 and 经建会 for names as readily as 王小明.
  if (is_repeated(item.tag, "ngp")) {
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

// The kinds of the words, with those that stand in a firm's name taken as its words: a title
// between two of them, and a person at its head.
std::vector<contact_expand_impl::word_kind> contact_expand_impl::kinds_of(
    const seg_items& items) const {
  std::vector<word_kind> kinds;
  kinds.reserve(items.size());
  for (const seg_item& item : items) kinds.push_back(kind_of(item));
  const auto is_firm_word = [](word_kind kind) {
    return kind == word_kind::place_or_body || kind == word_kind::other;
  };
  // A firm's name may begin with a rare surname, and the engine then takes its head for a person:
  // 恒宁 of 恒宁医院于醇儒医生. A person directly followed by a firm's word, with another person
  // after it, is that firm's head.
  bool person_later = false;
  for (size_t at = kinds.size(); at-- > 0;) {
    if (kinds[at] != word_kind::person) continue;
    if (person_later && at + 1 < kinds.size() && is_firm_word(kinds[at + 1])) {
      kinds[at] = word_kind::other;
    }
    person_later = true;
  }
  // 会计 in 财经大学会计学院任随安 names a faculty, and 任会计 would be somebody else.
  for (size_t at = 1; at + 1 < kinds.size(); ++at) {
    if (kinds[at] == word_kind::title && is_firm_word(kinds[at - 1]) &&
        is_firm_word(kinds[at + 1])) {
      kinds[at] = word_kind::other;
    }
  }
  return kinds;
}

contact_expand_impl::name_parts contact_expand_impl::sort_words(std::string_view name,
                                                                const seg_items& items) const {
  name_parts parts;
  std::string run;
  const auto end_run = [&] {
    if (run.size() > wide) parts.companies.push_back(run);
    run.clear();
  };
  // The engine may leave the first character of a surname of two as a word of its own: 公 and
  // 孙子涵 of 公孙子涵经理. One that ends a longer word stays there: 电力公司 and 马伟.
  std::string_view before;
  const auto take_surname_start = [&](std::string& person) {
    if (before.size() != wide || !run.ends_with(before) || person.size() < wide) return;
    if (comp_name_.contains(std::string(before).append(person, 0, wide))) {
      person.insert(0, before);
      run.resize(run.size() - wide);
    }
  };

  const std::vector<word_kind> kinds = kinds_of(items);
  for (size_t at = 0; at < items.size(); ++at) {
    std::string word = support::keep_ideographs(items[at].word);
    // What the name does not hold is the engine's own reading of digits or signs.
    if (!word.empty() && find_characters(name, word) == std::string_view::npos) {
      end_run();
    } else if (kinds[at] == word_kind::person) {
      take_surname_start(word);
      end_run();
      parts.persons.push_back(std::move(word));
    } else if (kinds[at] == word_kind::title) {
      end_run();
      parts.title = std::move(word);
    } else {
      run += word;
    }
    before = items[at].word;
  }
  end_run();

  // Among several titles, a listed one goes before one that is merely tagged.
  for (size_t at = 0; at < items.size(); ++at) {
    if (parts.title && parts.persons.size() == 1 && kinds[at] == word_kind::title &&
        is_listed_title(items[at].word)) {
      parts.title = items[at].word;
    }
  }
  return parts;
}

// A person's name that the engine found before a word of one character is less sure: 惠胡世 and 泰
// of 鼎食惠胡世泰 are a shop and 胡世泰. One before a word of the engine's of two characters or
// more, or before another person, stands: 李明 of 李明上海, 王建华 of 王建华公司.
contact_expand_impl::found_words contact_expand_impl::words_found(std::string_view name,
                                                                  const seg_items& items) const {
  found_words found;
  for (const placed_word& word : place_words(name, items)) {
    if (word.kind == word_kind::person) {
      if (found.person) found.words.push_back(*found.person);
      found.person = word.place;
    } else if (word.kind != word_kind::title && word.place.size == wide) {
      found.person.reset();
    } else if (word.kind != word_kind::title) {
      found.words.push_back(word.place);
    }
  }
  return found;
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
