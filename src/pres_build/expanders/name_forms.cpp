// The small operations of name analysis that need no list. A form whose cut would fall inside a
// character is left out.
#include <algorithm>

#include "gbk_literal.h"
#include "pres_build/expanders/contact_expand.h"
#include "pres_build/expanders/whole_characters.h"

namespace pres {

contact_expand_impl::remainder contact_expand_impl::remove_word(std::string_view text,
                                                                std::string_view word) {
  std::string kept;
  int pieces = 0;
  while (!text.empty()) {
    const size_t at = word.empty() ? std::string_view::npos : find_characters(text, word);
    const std::string_view piece = text.substr(0, at);
    kept += piece;
    pieces += piece.empty() ? 0 : 1;
    text.remove_prefix(std::min(text.size(), piece.size() + word.size()));
  }
  return {kept, pieces == 1};
}

bool contact_expand_impl::is_all_double_byte(std::string_view text) {
  for (const std::string_view character : support::gbk_chars(text)) {
    if (character.size() != wide) return false;
  }
  return true;
}

namespace {

// Whether the text ends in one of the words, which are one or two characters long. Only the last
// one and the last two characters are looked up, as most texts that are asked end in neither.
bool ends_in_one_of(std::string_view text, const contact_expand_impl::word_set& words) {
  return std::ranges::any_of(std::array{wide, 2 * wide}, [&](size_t size) {
    return text.size() >= size && words.contains(text.substr(text.size() - size)) &&
           is_character_boundary(text, text.size() - size);
  });
}

// The words as a set, without those of `but`.
template <typename Words, typename But = std::array<std::string_view, 0>>
contact_expand_impl::word_set set_of(const Words& words, const But& but = {}) {
  contact_expand_impl::word_set set;
  for (const std::string_view word : words) set.emplace(word);
  for (const std::string_view word : but) set.erase(std::string(word));
  return set;
}

}  // namespace

bool contact_expand_impl::ends_as_body(std::string_view text) {
  constexpr std::array given_name_endings = {"行"_gbk, "省"_gbk, "科"_gbk, "镇"_gbk, "园"_gbk};
  static const word_set endings = set_of(body_endings, given_name_endings);
  return ends_in_one_of(text, endings);
}

bool contact_expand_impl::ends_firm(std::string_view text) {
  static const word_set endings = set_of(body_endings);
  return ends_in_one_of(text, endings);
}

void contact_expand_impl::add_to_both(std::string_view text, text_set& forms, text_set& working) {
  forms.emplace(text);
  working.emplace(text);
}

namespace {
constexpr std::string_view subsidiary = "子公司"_gbk;
}  // namespace

// 子 ends a word of a firm's trade more often than it begins 子公司: 电子公司 is an electronics
// firm, whose name without its suffix is 电子, not 电, and so are 茄子 and 碾子. Only a firm that
// ends in 子公司 is asked of the engine, one in hundreds; 分 of 分公司 ends almost no such word.
void contact_expand_impl::add_company_forms(std::string_view candidate, text_set& forms,
                                            text_set& /*working*/) const {
  forms.emplace(candidate);
  for (const std::string_view suffix : company_suffixes) {
    if (!ends_with(candidate, suffix)) continue;
    if (suffix == subsidiary && reads_word_across(candidate, candidate.size() - suffix.size())) {
      continue;
    }
    candidate.remove_suffix(suffix.size());
    if (!candidate.empty()) forms.emplace(candidate);
    return;
  }
}

}  // namespace pres
