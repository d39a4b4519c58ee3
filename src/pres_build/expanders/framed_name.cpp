// The name in a contact that people store with something around it: a city (李明上海, 李明-上海,
// 上海李明), a word (王伟手机), a title or relation (王伟總, 王伟妈妈), digits (王伟2) or a firm
// (重庆大学王伟处长). What is around is found, and what is left is the name, whatever the engine
// made of it: many names are words too (万里), and foreign ones are names to no engine.
#include <algorithm>
#include <array>

#include "gbk_literal.h"
#include "pres_build/expanders/contact_expand.h"
#include "pres_build/expanders/whole_characters.h"
#include "support/text/gbk.h"

namespace pres {
namespace {

constexpr std::string_view de = "的"_gbk;

// A name is two to four characters long.
constexpr size_t shortest_name = 2 * wide;
constexpr size_t longest_name = 4 * wide;

bool is_ideograph(std::string_view character) {
  return !support::keep_ideographs(character).empty();
}

// The runs of ideographs that other characters part: 王伟 and 北京 of 王伟(北京), 王伟 and 号 of
// 王伟1号.
std::vector<std::string> runs_of_ideographs(std::string_view text) {
  std::vector<std::string> runs(1);
  for (const std::string_view character : support::gbk_chars(text)) {
    if (is_ideograph(character)) {
      runs.back() += character;
    } else if (!runs.back().empty()) {
      runs.emplace_back();
    }
  }
  if (runs.back().empty()) runs.pop_back();
  return runs;
}

// 银行章植 of 毅宏集团银行章植 holds a firm's word.
bool holds_firm_word(std::string_view text) {
  return std::ranges::any_of(contact_expand_impl::body_endings, [&](std::string_view ending) {
    return ending.size() > wide && find_characters(text, ending) != std::string_view::npos;
  });
}

}  // namespace

// The words of the engine's that lie in the text, where they lie, and what they are.
std::vector<contact_expand_impl::placed_word> contact_expand_impl::place_words(
    std::string_view text, const seg_items& items) const {
  std::vector<placed_word> placed;
  size_t from = 0;
  for (const seg_item& item : items) {
    const std::string word = support::keep_ideographs(item.word);
    if (word.empty()) continue;
    const size_t at = find_characters(text.substr(from), word);
    if (at == std::string_view::npos) continue;
    placed.push_back({{from + at, word.size()}, kind_of(item)});
    from += at + word.size();
  }
  return placed;
}

std::optional<contact_expand_impl::framed_name> contact_expand_impl::find_framed_name(
    std::string_view name, const std::optional<seg_items>& items) const {
  const std::vector<std::string> runs = runs_of_ideographs(name);
  if (runs.empty()) return std::nullopt;
  std::string text;
  for (const std::string& run : runs) text += run;
  const std::vector<placed_word> words =
      items ? place_words(text, *items) : std::vector<placed_word>{};

  framed_name framed;
  span left{0, runs.front().size()};
  // 上海 王伟: a place before a blank is no name.
  if (runs.size() > 1 && is_place({0, runs[0].size()}, words) && runs[1].size() >= shortest_name) {
    framed.before = runs[0];
    left = {runs[0].size(), runs[1].size()};
  }
  // What follows a blank, a bracket or digits is a note on the name, such as a city, but not
  // the rest of a firm: 3厂张伟 of 电力3厂张伟.
  const span rest{left.at + left.size, text.size() - left.at - left.size};
  const std::string_view note = std::string_view(text).substr(rest.at);
  if (rest.size > 2 * wide && !is_place(rest, words) && !is_listed_word(note) &&
      !is_listed_suffix(note) && !is_stopword(note)) {
    return std::nullopt;
  }
  take_off_title(text, left, framed);
  if (runs.size() == 1) take_off_place_or_firm(text, left, words, framed);

  const std::string_view person = std::string_view(text).substr(left.at, left.size);
  const bool parted = runs.size() > 1 || !name.ends_with(runs.front());
  if ((!parted && left.size == text.size()) || !may_be_name(person, left, words) ||
      (framed.by_place_alone && is_place(left, words))) {
    return std::nullopt;
  }
  framed.person = person;
  framed.place = left;
  if (runs.size() > 1 && framed.before.empty() && !framed.title && is_place(rest, words)) {
    framed.after = note;
  }
  return framed;
}

// 王伟经理, 王伟總, 王伟妈妈, 王伟手机: the longest listed word at the end that leaves a name.
void contact_expand_impl::take_off_title(std::string_view text, span& left,
                                         framed_name& framed) const {
  for (size_t size = longest_name; size >= wide; size -= wide) {
    if (left.size < size + shortest_name) continue;
    const std::string_view word = text.substr(left.at + left.size - size, size);
    const bool title = is_listed_title(word);
    // 王伟公司, but neither 大清桦公司 nor 上海航空公司.
    const bool firm = std::ranges::find(company_suffixes, word) != company_suffixes.end() &&
                      left.size - size == shortest_name;
    if (!title && !firm && !is_stopword(word) && !is_listed_suffix(word)) continue;
    if (title) framed.title = std::string(word);
    left.size -= size;
    // 张三的手机
    if (left.size > shortest_name && text.substr(left.at + left.size - wide, wide) == de) {
      left.size -= wide;
    }
    return;
  }
}

// 王伟上海, 上海王伟, 重庆大学王伟: a place that the engine found at either end, or a firm before
// the name.
void contact_expand_impl::take_off_place_or_firm(std::string_view text, span& left,
                                                 const std::vector<placed_word>& words,
                                                 framed_name& framed) const {
  const size_t end = left.at + left.size;
  for (const placed_word& word : words) {
    const bool place = word.kind == word_kind::place_or_body && word.place.size > wide;
    if (place && !framed.title && word.place.at + word.place.size == end &&
        left.size >= word.place.size + shortest_name) {
      framed.after = text.substr(word.place.at, word.place.size);
      framed.by_place_alone = true;
      left.size -= word.place.size;
      return;
    }
  }
  // A listed city or label before the name; only a place gives forms with the name.
  for (size_t size = 3 * wide; size >= 2 * wide; size -= wide) {
    if (left.size < size + shortest_name || left.size - size > longest_name) continue;
    if (!is_stopword(text.substr(left.at, size))) continue;
    if (is_place({left.at, size}, words)) framed.before = text.substr(left.at, size);
    left = {left.at + size, left.size - size};
    return;
  }
  // The firm that leaves the longest name.
  for (size_t size = longest_name; size >= shortest_name; size -= wide) {
    if (left.size < size + shortest_name) continue;
    const size_t at = end - size;
    if (!ends_firm(text.substr(left.at, at - left.at)) || !is_word_edge(at, words)) continue;
    framed.before = text.substr(left.at, at - left.at);
    left = {at, size};
    return;
  }
  for (const placed_word& word : words) {
    const bool place = word.kind == word_kind::place_or_body && word.place.size > wide;
    if (place && word.place.at == left.at && left.size >= word.place.size + shortest_name &&
        left.size - word.place.size <= longest_name) {
      framed.before = text.substr(left.at, word.place.size);
      framed.by_place_alone = !framed.title;
      left = {left.at + word.place.size, left.size - word.place.size};
      return;
    }
  }
}

bool contact_expand_impl::is_word_edge(size_t at, const std::vector<placed_word>& words) {
  return std::ranges::none_of(words, [&](const placed_word& word) {
    return word.place.at < at && at < word.place.at + word.place.size;
  });
}

bool contact_expand_impl::is_place(span where, const std::vector<placed_word>& words) {
  return where.size > wide && std::ranges::any_of(words, [&](const placed_word& word) {
           return word.kind == word_kind::place_or_body && word.place.at == where.at &&
                  word.place.size == where.size;
         });
}

// Not a word of the lists, and holding no place: 上海航空 of 上海航空公司 is nobody.
bool contact_expand_impl::may_be_name(std::string_view person, span where,
                                      const std::vector<placed_word>& words) const {
  if (person.size() < shortest_name || person.size() > longest_name) return false;
  if (is_stopword(person) || is_listed_word(person) || is_listed_suffix(person)) return false;
  const auto is_the_person = [&](const placed_word& word) {
    return word.kind == word_kind::person && word.place.at == where.at &&
           word.place.size == where.size;
  };
  // 交通局 of 福建交通局 is a firm, unless the engine says that it is somebody.
  if (ends_as_body(person) && std::ranges::none_of(words, is_the_person)) return false;
  if (holds_firm_word(person)) return false;
  // A name may be a place too (扬雄), but does not hold one.
  return std::ranges::none_of(words, [&](const placed_word& word) {
    return word.kind == word_kind::place_or_body && word.place.size > wide &&
           word.place.size < where.size && word.place.at >= where.at &&
           word.place.at + word.place.size <= where.at + where.size;
  });
}

void contact_expand_impl::expand_framed_name(const framed_name& framed, text_set& aliases,
                                             text_set& second, text_set& working) const {
  expand_title(framed.person, std::nullopt, aliases, working);
  if (framed.title) expand_title(framed.person, *framed.title, aliases, working);
  for (const std::string& around : {framed.before, framed.after}) {
    if (around.size() <= wide) continue;
    if (framed.title) {
      add_to_both(around, second, working);
      continue;
    }
    aliases.insert(around + framed.person);
    aliases.insert(around + std::string(de) + framed.person);
    add_company_forms(around, second, working);
  }
}

}  // namespace pres
