// What a user may say of a contact, made from the one cut of it (contact_cut.cpp): the person, its
// given name, its surname with a title, and the firm or place beside it.
//
// A bare name of two characters needs no cut. Any other contact costs one run of the speech
// engine, which the build's memo of the engine's answers serves again when the same ideographs are
// analysed without their affixes.
#include <algorithm>

#include "gbk_literal.h"
#include "pres_build/expanders/contact_expand.h"
#include "pres_build/expanders/whole_characters.h"
#include "pres_build/log.h"

namespace pres {
namespace {

// The sizes that a name may have once its prefixes or suffixes are gone.
constexpr size_t shortest_core = 3;
constexpr size_t longest_core = 9;

}  // namespace

void contact_expand_impl::extract_person_name(std::string_view name, text_set& aliases,
                                              text_set& second, text_set& working) const {
  trace("contact_expand_impl::extract_person_name");
  if (name.size() == 2 * wide && is_all_double_byte(name)) return;
  const contact_cut cut = cut_contact(name);
  if (cut.persons.empty()) return;

  // Whose title it is is unknown among several persons, and a title alone would call every holder
  // of it. A surname alone is named with its own title, and alone would call everyone who bears
  // it.
  for (const std::string& firm : cut.firms) add_company_forms(firm, second, working);
  if (cut.persons.size() > 1) {
    for (const person_piece& person : cut.persons) {
      if (!person.alone) {
        add_person_forms(person, aliases, working);
      } else if (person.title) {
        add_surname_title_forms(person.name, *person.title, aliases, working);
      }
    }
    return;
  }
  const person_piece& person = cut.persons.front();
  // A bare name is no variant of itself: 王小明 gives 小明, and 王妈妈 nothing; but 经理王 gives
  // 王经理.
  const bool title_first = cut.title && name.starts_with(*cut.title);
  const bool bare = cut.before.empty() && cut.after.empty() && cut.notes.empty() &&
                    cut.firms.empty() && !title_first;
  if (bare && (person.alone || person.name == name)) {
    if (!person.alone) add_given_name_forms(person, aliases, working);
    if (cut.given_name_too) aliases.insert(*cut.given_name_too);
    return;
  }
  if (!person.alone) add_person_forms(person, aliases, working);
  if (cut.given_name_too) aliases.insert(*cut.given_name_too);
  if (cut.title && person.alone) {
    add_surname_title_forms(person.name, *cut.title, aliases, working);
  } else if (cut.title && person.called) {
    // 王经理 of 小王经理, and no 小经理.
    add_surname_title_forms(std::string_view(person.name).substr(wide), *cut.title, aliases,
                            working);
    add_surname_title_forms(person.name, *cut.title, aliases, working);
  } else if (cut.title && person.transliterated) {
    // 迈克尔主任, and no 迈主任 or 克尔主任: the name has no surname to take a title alone.
    add_to_both(person.name + *cut.title, aliases, working);
  } else if (cut.title && person.surname == 0 && person.name.size() >= 2 * wide &&
             person.name.size() <= 3 * wide && !is_listed_prefix(person.name.substr(0, wide))) {
    // A prefix calls the person as a surname would: 阿经理 of 阿宝经理.
    add_headless_title_forms(person.name, *cut.title, aliases, working);
  } else if (cut.title) {
    expand_title(person.name, *cut.title, aliases, working);
  }
  add_around_forms(cut, aliases, second, working);
}

void contact_expand_impl::add_person_forms(const person_piece& person, text_set& aliases,
                                           text_set& working) const {
  add_to_both(person.name, aliases, working);
  if (person.name.find(name_dot) != std::string::npos) {
    add_to_both(support::keep_ideographs(person.name), aliases, working);
    return;
  }
  add_given_name_forms(person, aliases, working);
}

// A surname of two and a given name of one are called by the surname; two surnames and a given
// name of two by either half.
void contact_expand_impl::add_given_name_forms(const person_piece& person, text_set& aliases,
                                               text_set& working) const {
  // A foreign name is one name: 克尔 of 迈克尔 is nobody.
  if (person.transliterated) return;
  const std::string_view name = person.name;
  // 小王 and 老欧阳 are called by the surname and hold no given name; a surname of two is called
  // alone too (欧阳), as a surname of one is not.
  if (person.called) {
    if (person.surname == 2 * wide) aliases.emplace(name.substr(wide));
    return;
  }
  const std::string_view given = name.substr(person.surname == 0 ? wide : person.surname);
  if (name.size() == 3 * wide && person.surname == 2 * wide) {
    aliases.emplace(name.substr(0, person.surname));
  } else if (name.size() == 3 * wide) {
    if (!family_.contains(given) && !is_stopword(given)) aliases.emplace(given);
  } else if (name.size() == 4 * wide && person.surname == 2 * wide) {
    add_to_both(name.substr(0, person.surname), aliases, working);
    add_to_both(given, aliases, working);
  }
}

// 王医生, and 王主任 of 王副主任. The title alone would call every holder of it.
void contact_expand_impl::add_surname_title_forms(std::string_view surname, std::string_view title,
                                                  text_set& forms, text_set& working) const {
  if (starts_with(title, "副"_gbk) || starts_with(title, "代"_gbk)) {
    add_to_both(std::string(surname).append(title.substr(wide)), forms, working);
  }
  add_to_both(std::string(surname).append(title), forms, working);
}

// A firm or place on one side of the person names it with the person, unless a title does. With
// something on both sides, or a label such as a relation or a stopword, it names only itself.
void contact_expand_impl::add_around_forms(const contact_cut& cut, text_set& aliases,
                                           text_set& second, text_set& working) const {
  const std::string& person = cut.persons.front().name;
  const bool one_side = cut.before.empty() != cut.after.empty();
  for (const auto& [around, names] :
       {std::pair{cut.before, cut.before_names}, std::pair{cut.after, cut.after_names}}) {
    if (around.size() <= wide || !names) continue;
    if (cut.title) {
      add_to_both(around, second, working);
      continue;
    }
    if (!one_side || cut.persons.front().alone) {
      add_company_forms(around, second, working);
      continue;
    }
    aliases.insert(around + person);
    aliases.insert(std::string(around).append(de).append(person));
    add_company_forms(around, second, working);
  }
}

std::optional<std::string_view> contact_expand_impl::double_surname_of(
    std::string_view name) const {
  if (name.size() != 3 * wide) return std::nullopt;
  const std::optional<std::string_view> surname = first_bytes(name, 2 * wide);
  if (!surname || !comp_name_.contains(*surname)) return std::nullopt;
  return surname;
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

// 人 of 人保谭助理 is no surname, and 人助理 would call nobody, nor would 里总 of 里查德总: a name
// of three is called by its last two and by the whole, as add_title_forms calls it, and one of
// two by the whole.
void contact_expand_impl::add_headless_title_forms(std::string_view person, std::string_view title,
                                                   text_set& forms, text_set& working) const {
  const auto add = [&](std::string_view called) {
    // A deputy or an acting holder is addressed by the full title too.
    if (starts_with(title, "副"_gbk) || starts_with(title, "代"_gbk)) {
      add_to_both(std::string(called).append(title.substr(wide)), forms, working);
    }
    add_to_both(std::string(called).append(title), forms, working);
  };
  if (person.size() == 3 * wide) add(person.substr(wide));
  add(person);
}

// The person of the cut, where it ends the name in two or three characters: the guess that the
// lists allow at the end of a long name, which the cut has already weighed.
void contact_expand_impl::extract_family_wildcard(std::string_view name, text_set& forms) const {
  trace("contact_expand_impl::extract_family_wildcard");
  if (name.size() <= 4 * wide || !is_all_double_byte(name)) return;
  const contact_cut cut = cut_contact(name);
  if (cut.persons.size() != 1 || !cut.after.empty()) return;
  const person_piece& person = cut.persons.front();
  // 田经理 of 电力公司田经理.
  if (person.alone && cut.title && person.name.size() + cut.title->size() <= 3 * wide &&
      name.ends_with(*cut.title)) {
    forms.emplace(person.name + *cut.title);
    return;
  }
  if (person.alone || cut.title) return;
  if (person.surname == 0 || !name.ends_with(person.name) || person.name.size() > 3 * wide) return;
  forms.emplace(person.name);
  const std::string_view given =
      std::string_view(person.name).substr((person.called ? wide : 0) + person.surname);
  if (given.size() > wide && !is_stopword(given)) forms.emplace(given);
}

// The cut of the whole contact has found its person already, and a guess at the end of the name
// could find no other; what is left without an affix is offered as it stands.
void contact_expand_impl::extract_prefix_suffix(std::string_view name, text_set& aliases,
                                                text_set& second, text_set& /*working*/) const {
  trace("contact_expand_impl::extract_prefix_suffix");
  if (!is_all_double_byte(name)) return;
  const auto offer = [&](const std::string& core) {
    if (core.size() < shortest_core || core.size() > longest_core || is_stopword(core)) return;
    if (!is_all_double_byte(core)) return;  // A suffix in ASCII has matched half a character.
    aliases.insert(core);
  };
  std::string core(name);
  if (strip_listed_prefix(prefixes_, core)) {
    if (prefix_stands_apart(name, name.size() - core.size())) {
      offer(core);
    } else {
      core = name;
    }
  }

  std::ranges::reverse(core);
  if (strip_listed_prefix(suffixes_, core)) {
    std::ranges::reverse(core);
    // A suffix that ends a word of the engine's leaves a piece of that word: 班 of 辛睿班主任,
    // whose title is 班主任; one that a listed word joins to the character before it: 号码 of
    // 程蓬新号码, whose label is 新号码; and one that is the title of the last of several persons,
    // a surname alone, leaves the surname glued to the others: 王总李 of 王总李总. Nor does one
    // that the cut reads with what is before it: 王伟前 of 王伟前同事.
    const size_t suffix = name.size() - core.size();
    if (!reads_word_across(name, core.size()) && label_start(name, 0, core.size()) == core.size() &&
        !titles_last_of_several(name) && !cut_reads_longer_suffix(name, suffix)) {
      offer(core);
    }
  }
  drop_aliases_from(second, aliases);
}

// A prefix that begins a firm's name before the person is no prefix of the person's: 小 of
// 小米白国良, 阿 of 阿里王瑞安. One that stands before the person does (小王明, 邻居王伟), but not
// the 小 or 老 that calls a person by the surname: 李华为 of 小李华为 is somebody else, and the
// person's own title forms give 王经理 of 小王经理. Unless the engine reads all that follows it as
// one person, whose given name names no place or firm: 王建国 of 老王建国, not 吴西安 of 老吴西安.
// Nor is one that begins the person's title: 老 of 老师李娜.
bool contact_expand_impl::prefix_stands_apart(std::string_view name, size_t prefix) const {
  const contact_cut cut = cut_contact(name);
  if (cut.persons.size() != 1) return true;
  if (cut.title && name.starts_with(*cut.title)) return false;
  if (cut.persons.front().called) {
    const std::string_view rest = name.substr(prefix);
    const size_t surname = surname_size(rest);
    return cut.before.size() == prefix ||
           (one_word_kind(rest) == word_kind::person &&
            !(rest.size() == surname + 2 * wide && names_place_or_firm(rest.substr(surname))));
  }
  return cut.before.size() <= prefix;
}

// Whether the contact holds several persons and the last is a surname alone, named with its title.
// Few contacts are cut again: those that end in a suffix that the engine reads no word across.
bool contact_expand_impl::titles_last_of_several(std::string_view name) const {
  const contact_cut cut = cut_contact(name);
  return cut.persons.size() > 1 && cut.persons.back().alone;
}

// A contact's line holds each variant once: 孙中山 of 孙中山(中信) is the person, and no firm
// beside itself too.
void contact_expand_impl::drop_aliases_from(text_set& second, const text_set& aliases) {
  std::erase_if(second, [&](const std::string& form) { return aliases.contains(form); });
}

}  // namespace pres
