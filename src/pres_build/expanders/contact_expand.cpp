// A contact's name is normalised step by step, and each step that changes it gives a variant. What
// is left is then analysed.
#include "pres_build/expanders/contact_expand.h"

#include <algorithm>
#include <utility>

#include "gbk_literal.h"
#include "pres_build/expanders/numconverter.h"
#include "pres_build/expanders/whole_characters.h"
#include "pres_build/log.h"
#include "support/text/conversion.h"
#include "support/text/strings.h"

namespace pres {
namespace {

bool holds_digit(std::string_view text) {
  return std::ranges::any_of(text, [](char byte) { return support::is_digit(byte); });
}

}  // namespace

int contact_expand_impl::expand_contact_items(std::string_view name, text_set& aliases,
                                              text_set& second, text_set& third) const {
  trace("contact_expand_impl::expand_contact_items");
  if (name.empty()) {
    log_error(the_log, "contact_expand_impl::expand_contact_items | the name is empty");
    return -1;
  }

  std::string text(name);
  support::trim_chars(support::fold_fullwidth_ascii(text));
  if (text != name) {
    std::erase(text, ';');
    aliases.insert(text);
  }
  std::string simplified = support::trad_to_simp(text);
  support::trim_chars(simplified);
  if (simplified != text) {
    text = std::move(simplified);
    aliases.insert(text);
  }
  const std::string spoken = remove_dbc_punc(text);
  if (!spoken.empty()) aliases.insert(spoken);

  if (expansion_mode) {
    extract_latin_word(text, aliases);
    swap_name(text, aliases);
  } else if (!spoken.empty()) {
    // A reading with no digit to read is `spoken`, which the set holds already.
    const auto insert_read = [&](std::string read) {
      if (read != spoken) aliases.insert(std::move(read));
    };
    insert_read(num_to_read(spoken, "yi"));
    insert_read(num_to_read(spoken, "yao"));
  }

  third.insert(aliases.begin(), aliases.end());
  extract_person_name(text, aliases, second, third);
  drop_aliases_from(second, aliases);
  return 0;
}

std::string contact_expand_impl::num_to_read(std::string_view text, std::string_view reading) {
  trace("contact_expand_impl::num_to_read");
  // Most names hold no digit, and a text without the byte of one reads as it is written.
  if (!holds_digit(text)) return std::string(text);
  const std::string_view one = reading == "yi" || reading == "一"_gbk ? "一"_gbk : "幺"_gbk;
  return rewrite_characters(text, [&](std::string_view character) {
    if (!support::is_digit(character[0])) return character;
    return character == "1" ? one : digit_numerals[character[0] - '0'];
  });
}

std::string contact_expand_impl::remove_dbc_punc(std::string_view text) {
  trace("contact_expand_impl::remove_dbc_punc");
  return rewrite_characters(text, [](std::string_view character) {
    return !is_ascii(character) || is_ascii_letter_or_digit(character) ? character : "";
  });
}

}  // namespace pres
