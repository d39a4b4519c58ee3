// Finds what a user may say of a contact: the given name, the surname with a title, the company.
//
// Most contacts are bare names of two to four characters, which their length and the surname lists
// settle. A name of three characters costs one run of the speech engine, to tell 委员会 from
// 王小明; the others cost more.
#include <algorithm>

#include "gbk_literal.h"
#include "pres_build/expanders/contact_expand.h"
#include "pres_build/expanders/whole_characters.h"
#include "pres_build/log.h"

namespace pres {
namespace {

constexpr std::string_view de = "的"_gbk;

// The sizes that a name may have once its prefixes or suffixes are gone.
constexpr size_t shortest_core = 3;
constexpr size_t longest_core = 9;

// Whether a word holds the place, other than at its start.
auto inside(size_t at) {
  return [at](const contact_expand_impl::span& word) {
    return word.at < at && at < word.at + word.size;
  };
}

}  // namespace

void contact_expand_impl::extract_person_name(std::string_view name, text_set& aliases,
                                              text_set& second, text_set& working) const {
  trace("contact_expand_impl::extract_person_name");
  std::string core;
  const bool stripped = strip_stopword(name, core);
  core = remove_dbc_punc(core);
  if (stripped && core.size() >= 2 * wide) expand_de_form(core, aliases, working);

  if (expand_by_length(name, aliases, working)) return;
  const std::optional<seg_items> items = segment_persons(name);
  const std::optional<framed_name> framed = find_framed_name(name, items);
  const name_parts parts = items ? sort_words(name, *items) : name_parts{};
  // What is around a name tells it better than the engine, which may have found none, a part of
  // it, or one that takes a character of a city.
  if (framed && !engine_reads_better(name, *framed, parts)) {
    expand_framed_name(*framed, aliases, second, working);
    return;
  }
  if (!items) return;

  for (const std::string& person : parts.persons) {
    expand_title(person, std::nullopt, aliases, working);
  }
  if (parts.persons.size() == 1) {
    expand_one_person(name, parts, aliases, second, working);
  } else if (parts.persons.size() > 1) {
    // Whose title it is is unknown, and a title alone would call every holder of it.
    for (const std::string& company : parts.companies) add_company_forms(company, second, working);
  }
}

// The engine's person stands where it is the name that what is around tells, or that name with a
// relation of one character which is the end of a name of three (郭恩哥 of 派克士公司郭恩哥).
bool contact_expand_impl::engine_reads_better(std::string_view name, const framed_name& framed,
                                              const name_parts& parts) const {
  const auto found = [&](const std::string& person) {
    return std::ranges::find(parts.persons, person) != parts.persons.end();
  };
  if (found(framed.person)) return true;
  return name.size() > 3 * wide && framed.title && framed.title->size() == wide &&
         framed.person.size() == 2 * wide && found(framed.person + *framed.title);
}

// Returns whether the text is a bare name, about which there is no more to learn.
bool contact_expand_impl::expand_by_length(std::string_view name, text_set& aliases,
                                           text_set& working) const {
  if (!is_all_double_byte(name)) return false;
  switch (name.size()) {
    case 2 * wide:
      return true;
    case 3 * wide:
      if (double_surname_of(name)) {
        add_given_name(name, aliases);
        return true;
      }
      // 兰卫总 is 兰卫 and what a user calls them. 谢敏姐 may be either, and 甘同叔 a name.
      if (ends_in_address(name)) {
        if (family_.contains(name.substr(2 * wide))) add_given_name(name, aliases);
        return false;
      }
      if (!is_one_word(name)) add_given_name(name, aliases);
      return true;
    case 4 * wide:
      return split_four_char_name(name, aliases, working);
    default:
      return false;
  }
}

bool contact_expand_impl::ends_in_address(std::string_view name) const {
  const std::string_view last = name.substr(name.size() - wide);
  return is_listed_title(last) || is_listed_suffix(last);
}

// The end of 委员会 or 山东省 is nobody's given name, and would tear a word. This costs a run of
// the engine for a name of three characters, as the fuzzy index costs one for every name.
bool contact_expand_impl::is_one_word(std::string_view name) const {
  const std::optional<seg_items> items = segment(name);
  if (!items || items->empty()) return false;
  const seg_item& first = items->front();
  return first.word.size() > wide && kind_of(first) != word_kind::person;
}

void contact_expand_impl::add_given_name(std::string_view name, text_set& forms) const {
  if (const std::optional<std::string_view> surname = double_surname_of(name)) {
    forms.emplace(*surname);
    return;
  }
  // The end of 经纪人 or 工程师 is nobody.
  if (is_listed_title(name)) return;
  const std::optional<std::string_view> given = last_bytes(name, 2 * wide);
  if (given && !family_.contains(*given) && !is_stopword(*given)) forms.emplace(*given);
}

// 诸葛亮 is 诸葛 and 亮, whose last two characters are nobody's name.
std::optional<std::string_view> contact_expand_impl::double_surname_of(
    std::string_view name) const {
  if (name.size() != 3 * wide) return std::nullopt;
  const std::optional<std::string_view> surname = first_bytes(name, 2 * wide);
  if (!surname || !comp_name_.contains(*surname)) return std::nullopt;
  return surname;
}

void contact_expand_impl::expand_one_person(std::string_view name, const name_parts& parts,
                                            text_set& aliases, text_set& second,
                                            text_set& working) const {
  const std::string& person = parts.persons.front();
  const remainder rest = remove_word(support::keep_ideographs(name), person);
  if (parts.title) {
    expand_title(person, *parts.title, aliases, working);
    const std::string company = remove_word(rest.text, *parts.title).text;
    if (company.size() > wide) add_to_both(company, second, working);
  } else if (!rest.one_piece) {
    for (const std::string& company : parts.companies) add_company_forms(company, second, working);
  } else if (rest.text.size() > wide) {
    aliases.insert(rest.text + person);
    aliases.insert(rest.text + std::string(de) + person);
    add_company_forms(rest.text, second, working);
  }
}

bool contact_expand_impl::split_four_char_name(std::string_view name, text_set& forms,
                                               text_set& working) const {
  const std::string_view surname = name.substr(0, 2 * wide);
  const std::string_view given = name.substr(2 * wide);
  // 孙利明总 is 孙利明 and what a user calls them, not 孙利 and 明总.
  if (ends_in_address(name)) return false;
  if (comp_name_.contains(surname)) {
    add_to_both(surname, forms, working);
    add_to_both(given, forms, working);
    return true;
  }
  if (!family_name_.contains(surname.substr(0, wide)) ||
      !family_name_.contains(surname.substr(wide)) || is_listed_word(given)) {
    return false;
  }
  // 乌鲁木齐 is one place.
  if (const std::optional<seg_items> whole = segment(name);
      whole && !whole->empty() && whole->front().word.size() > 2 * wide &&
      kind_of(whole->front()) != word_kind::person) {
    return false;
  }
  const std::optional<seg_items> items = segment(given);
  if (!items) return true;
  // 王明经理 is 王明 and a title, not two surnames: the analysis of the whole goes on.
  if (!items->empty() && (is_no_name(items->front()) || is_stopword(given))) return false;
  add_to_both(surname, forms, working);
  add_to_both(given, forms, working);
  return true;
}

void contact_expand_impl::expand_title(std::string_view person,
                                       std::optional<std::string_view> title, text_set& forms,
                                       text_set& working) const {
  if (title) {
    // A deputy or an acting holder is addressed by the full title too.
    if (starts_with(*title, "副"_gbk) || starts_with(*title, "代"_gbk)) {
      add_title_forms(person, title->substr(wide), forms, working);
    }
    add_title_forms(person, *title, forms, working);
    return;
  }
  add_to_both(person, forms, working);
  if (person.size() == 3 * wide) {
    const std::optional<std::string_view> surname = double_surname_of(person);
    if (const auto given = surname ? surname : last_bytes(person, 2 * wide)) forms.emplace(*given);
  } else if (person.size() == 4 * wide) {
    split_four_char_name(person, forms, working);
  }
}

void contact_expand_impl::add_title_forms(std::string_view person, std::string_view title,
                                          text_set& forms, text_set& working) const {
  const auto add = [&](std::optional<std::string_view> address) {
    if (address) add_to_both(std::string(*address).append(title), forms, working);
  };
  if (person.size() > 4 * wide) return;
  switch (person.size()) {
    case 2 * wide:
      add(first_bytes(person, wide));
      break;
    case 3 * wide:
      if (const std::optional<std::string_view> surname = double_surname_of(person)) {
        add(surname);
      } else {
        add(first_bytes(person, wide));
        add(last_bytes(person, 2 * wide));
      }
      break;
    case 4 * wide:
      add(first_bytes(person, 2 * wide));
      add(last_bytes(person, 2 * wide));
      break;
    default:
      add("");
  }
  add(person);
}

void contact_expand_impl::expand_de_form(std::string_view text, text_set& forms,
                                         text_set& working) const {
  if (starts_with(text, de)) {
    text.remove_prefix(de.size());
  } else if (ends_with(text, de)) {
    text.remove_suffix(de.size());
  } else if (!is_all_double_byte(text)) {
    return;
  }

  if (text.size() == 2 * wide) {
    const std::optional<seg_items> items = segment(text);
    if (!items || (items->size() == 1 && is_no_name(items->front()))) return;
    if (!is_stopword(text)) add_to_both(text, forms, working);
  } else if (text.size() == 3 * wide) {
    add_to_both(text, forms, working);
    if (!is_one_word(text)) add_given_name(text, forms);
  } else if (text.size() == 4 * wide) {
    split_four_char_name(text, forms, working);
  }
}

// The last two or three characters are a guess at a name that the engine missed. The guess is not
// made where its surname would begin inside a word: a name that the engine found (田经理 of
// 王玉田经理, 明上海 of 李明上海), another word of the engine's (学王伟 of 重庆大学王伟), a listed
// title (程师 of 张百新工程师), a company's suffix (司马伟 of 电力公司马伟) or a surname of two
// (葛广智 of 陕西省旅游局诸葛广智); nor where it would begin a title (经理, though 经 is a
// surname). A title is nobody's given name: 田经理 gives no 经理.
void contact_expand_impl::extract_family_wildcard(std::string_view name, text_set& forms) const {
  trace("contact_expand_impl::extract_family_wildcard");
  if (name.size() <= 4 * wide || !is_all_double_byte(name)) return;

  std::optional<found_words> found;  // Segmented only once a surname is there.
  for (const size_t size : {2 * wide, 3 * wide}) {
    const size_t at = name.size() - size;
    const std::string_view tail = name.substr(at);
    const bool double_surname = comp_name_.contains(tail.substr(0, 2 * wide));
    if (!double_surname && !family_name_.contains(tail.substr(0, wide))) continue;
    if (!found) found = words_of(name);
    if (begins_inside_word(name, at, *found) || begins_listed_word(name, at)) continue;
    const size_t surname = double_surname ? 2 * wide : wide;
    const std::string_view given = tail.substr(surname);
    // 保公司 of 人保公司 and 办公室 are nobody.
    if (std::ranges::find(company_suffixes, given) != company_suffixes.end() || is_stopword(tail)) {
      continue;
    }

    forms.emplace(tail);
    // 水果店 of 鑫源水果店 may be somebody, but 果店 tears 水果.
    if (given.size() > wide && !is_stopword(given) && !is_listed_word(given) &&
        !std::ranges::any_of(found->words, inside(at + surname))) {
      forms.emplace(given);
    }
  }
}

// A name that what is around it tells is a word too: 德昆明 of 弗拉德昆明 would begin inside it.
contact_expand_impl::found_words contact_expand_impl::words_of(std::string_view name) const {
  const std::optional<seg_items> items = segment_persons(name);
  found_words found = items ? words_found(name, *items) : found_words{};
  if (const std::optional<framed_name> framed = find_framed_name(name, items)) {
    found.words.push_back(framed->place);
  }
  return found;
}

bool contact_expand_impl::begins_inside_word(std::string_view name, size_t at,
                                             const found_words& found) const {
  if (is_inside_word(name, at, found)) return true;
  // The 马 of 司马, but not after 公司.
  return comp_name_.contains(name.substr(at - wide, 2 * wide)) &&
         !is_inside_word(name, at - wide, found);
}

bool contact_expand_impl::is_inside_word(std::string_view name, size_t at,
                                         const found_words& found) const {
  if ((found.person && inside(at)(*found.person)) || std::ranges::any_of(found.words, inside(at)))
    return true;
  for (size_t begin = 0; begin < at; begin += wide) {
    for (size_t end = at + wide; end <= name.size(); end += wide) {
      if (is_listed_word(name.substr(begin, end - begin))) return true;
    }
  }
  return false;
}

bool contact_expand_impl::begins_listed_word(std::string_view name, size_t at) const {
  for (size_t end = at + 2 * wide; end <= name.size(); end += wide) {
    if (is_listed_word(name.substr(at, end - at))) return true;
  }
  return false;
}

bool contact_expand_impl::is_listed_word(std::string_view word) const {
  return is_listed_title(word) ||
         std::ranges::find(company_suffixes, word) != company_suffixes.end();
}

void contact_expand_impl::extract_prefix_suffix(std::string_view name, text_set& aliases,
                                                text_set& second, text_set& working) const {
  trace("contact_expand_impl::extract_prefix_suffix");
  if (!is_all_double_byte(name)) return;
  extract_family_wildcard(name, aliases);

  const auto analyse = [&](const std::string& core) {
    if (core.size() < shortest_core || core.size() > longest_core || is_stopword(core)) return;
    if (!is_all_double_byte(core)) return;  // A suffix in ASCII has matched half a character.
    aliases.insert(core);
    extract_person_name(core, aliases, second, working);
    extract_family_wildcard(core, aliases);
  };
  std::string core(name);
  if (strip_listed_prefix(prefixes_, core)) analyse(core);

  std::ranges::reverse(core);
  if (strip_listed_prefix(suffixes_, core)) analyse({core.rbegin(), core.rend()});
}

}  // namespace pres
