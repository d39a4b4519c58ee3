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

bool contact_expand_impl::ends_as_body(std::string_view text) {
  constexpr std::array given_name_endings = {"行"_gbk, "省"_gbk, "科"_gbk, "镇"_gbk};
  return std::ranges::any_of(body_endings, [&](std::string_view ending) {
    return ends_with(text, ending) &&
           std::ranges::find(given_name_endings, ending) == given_name_endings.end();
  });
}

void contact_expand_impl::add_to_both(std::string_view text, text_set& forms, text_set& working) {
  forms.emplace(text);
  working.emplace(text);
}

void contact_expand_impl::add_company_forms(std::string_view candidate, text_set& forms,
                                            text_set& /*working*/) {
  forms.emplace(candidate);
  for (const std::string_view suffix : company_suffixes) {
    if (!ends_with(candidate, suffix)) continue;
    candidate.remove_suffix(suffix.size());
    if (!candidate.empty()) forms.emplace(candidate);
    return;
  }
}

}  // namespace pres
