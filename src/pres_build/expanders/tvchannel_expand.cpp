// Variants are made in layers: spellings of the name, then their signs and numbers as spoken.
// Synonyms are looked up under the spellings, and taken as the dictionary has them.
#include "pres_build/expanders/tvchannel_expand.h"

#include <optional>
#include <utility>

#include "gbk_literal.h"
#include "pres_build/expanders/character_pattern.h"
#include "pres_build/expanders/numconverter.h"
#include "pres_build/expanders/whole_characters.h"
#include "pres_build/log.h"
#include "support/files.h"
#include "support/text/conversion.h"
#include "support/text/strings.h"

namespace pres {
namespace {

using support::text_set;

constexpr int max_numbers_in_name = 10;

const character_pattern& numeral_run() {
  static const character_pattern pattern("[零一二三四五六七八九十百]+"_gbk);
  return pattern;
}

const character_pattern& digit_run() {
  static const character_pattern pattern("[0-9]+");
  return pattern;
}

// Converts run after run, up to the first that the converter does not know. Nothing if that is the
// very first.
std::optional<std::string> convert_runs(std::string_view text, const character_pattern& run,
                                        const char* (numconverter::*convert)(std::string_view)
                                            const) {
  std::string done;
  for (int count = 0; count < max_numbers_in_name; ++count) {
    const auto found = run.find(text);
    const char* converted = found ? (*the_numconverter.*convert)(found->text) : nullptr;
    if (converted == nullptr) break;
    done.append(found->before).append(converted);
    text = found->after;
  }
  if (done.empty()) return std::nullopt;
  return done.append(text);
}

std::string with_sign_as(std::string_view text, std::string_view sign, std::string_view spoken) {
  return rewrite_characters(
      text, [&](std::string_view character) { return character == sign ? spoken : character; });
}

bool holds(std::string_view text, char sign) { return text.find(sign) != std::string_view::npos; }

void insert_in_both_cases(text_set& forms, std::string form) {
  forms.insert(form);
  forms.insert(std::move(support::to_lower_ascii(form)));
}

std::string without_blanks(const std::string& text) {
  std::string result(support::trimmed(text));
  std::erase(result, ' ');
  return result;
}

void append_to_line(std::string& line, const text_set& variants) {
  for (const std::string& variant : variants) line.append(";").append(variant);
}

text_set all_but_name(text_set forms, std::string_view name) {
  std::erase_if(forms, [&](const std::string& form) { return form.empty() || form == name; });
  return forms;
}

}  // namespace

int tvchannel_expand_imp::init(const std::string& path) {
  trace("tvchannel_expand_imp::init");
  if (!support::file_exists(path)) {
    log_error(the_log, "%s", path.c_str());
    return -1;
  }
  std::vector<std::string_view> lines;
  const auto file = support::read_lines(path, lines);
  if (!file) {
    log_error(the_log, "tvchannel_expand_imp::init | tvchannel dict resource file[%s]is corrupt",
              path.c_str());
    return -1;
  }

  for (const std::string_view line : lines) {
    std::string text(line);
    std::vector<std::string> group;
    support::split_tokens(support::to_lower_ascii(text), group, ";", {.skip_empty = true});
    if (group.empty()) continue;
    groups_.push_back(std::move(group));
    for (const std::string& name : groups_.back()) group_of_name_[name] = groups_.size() - 1;
  }
  return 0;
}

void tvchannel_expand_imp::fini() {
  trace("tvchannel_expand_imp::fini");
  groups_.clear();
  group_of_name_.clear();
}

int tvchannel_expand_imp::expand_tvchannel_items(std::string_view name, text_set& variants,
                                                 std::string& short_line,
                                                 std::string& full_line) const {
  trace("tvchannel_expand_imp::expand_tvchannel_items");
  const std::string plain = without_blanks(folded_to_ascii(std::string(name)));
  std::string spoken = remove_special_pron(plain);
  std::string with_gang;
  if (holds(spoken, '-')) {
    replace_gang(with_gang = spoken);
    remove_gang(spoken);
  }

  text_set forms{std::string(name)};
  insert_in_both_cases(forms, plain);
  insert_in_both_cases(forms, std::string(support::trimmed(support::trad_to_simp(plain))));
  insert_in_both_cases(forms, spoken);
  append_to_line(short_line, all_but_name(forms, name));
  if (!with_gang.empty()) insert_in_both_cases(forms, with_gang);

  text_set synonyms;
  for (const std::string& form : forms) add_synonyms(form, synonyms);
  if (has_numeral_or_digit(plain)) expand_numerals(forms);
  if (holds(plain, '+')) expand_plus(forms);
  forms.merge(synonyms);

  forms = all_but_name(std::move(forms), name);
  append_to_line(full_line, forms);
  variants.merge(forms);
  return 0;
}

void tvchannel_expand_imp::add_synonyms(const std::string& name, text_set& forms) const {
  const auto found = group_of_name_.find(name);
  if (found == group_of_name_.end()) return;
  const std::vector<std::string>& group = groups_[found->second];
  forms.insert(group.begin(), group.end());
}

void tvchannel_expand_imp::remove_gang(std::string& text) {
  trace("tvchannel_expand_imp::remove_gang");
  text = with_sign_as(text, "-", "");
}

void tvchannel_expand_imp::replace_gang(std::string& text) {
  trace("tvchannel_expand_imp::replace_gang");
  text = with_sign_as(text, "-", "杠"_gbk);
}

std::string tvchannel_expand_imp::remove_special_pron(std::string_view text) {
  trace("tvchannel_expand_imp::remove_special_pron");
  return rewrite_characters(text, [](std::string_view character) {
    const bool spoken = character.size() == wide || is_ascii_letter_or_digit(character) ||
                        character == "-" || character == "+";
    return spoken ? character : "";
  });
}

void tvchannel_expand_imp::expand_numerals(text_set& forms) {
  text_set added;
  for (const std::string& form : forms) {
    auto converted = convert_runs(form, numeral_run(), &numconverter::to_digits);
    if (!converted) converted = convert_runs(form, digit_run(), &numconverter::to_numeral);
    if (converted) added.insert(std::move(*converted));
  }
  forms.merge(added);
}

void tvchannel_expand_imp::expand_plus(text_set& forms) {
  text_set added;
  for (const std::string& form : forms) added.insert(with_sign_as(form, "+", "加"_gbk));
  forms.merge(added);
}

bool has_numeral_or_digit(std::string_view text) {
  static const character_pattern pattern("[零一二三四五六七八九十百0-9]"_gbk);
  return pattern.find(text).has_value();
}

}  // namespace pres
