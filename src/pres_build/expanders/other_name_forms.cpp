// Forms of a name that the expander offers but no build asks for.
#include <algorithm>

#include "gbk_literal.h"
#include "pres_build/expanders/contact_expand.h"
#include "pres_build/expanders/numconverter.h"
#include "pres_build/expanders/whole_characters.h"
#include "pres_build/log.h"

namespace pres {
namespace {

constexpr size_t shortest_latin_word = 3;

// Unlike gbk_chars, remove_num_punc takes 0x80 for a character of its own.
constexpr uint8_t first_lead_byte = 0x81;

// The longest runs of characters that pass the test, as views into the text.
std::vector<std::string_view> runs_of(std::string_view text, bool (*passes)(std::string_view)) {
  std::vector<std::string_view> runs;
  bool in_run = false;
  for (const std::string_view character : support::gbk_chars(text)) {
    const bool continues = in_run;
    in_run = passes(character);
    if (in_run && continues) {
      // The characters lie side by side in the text, so a run grows by lengthening its view, with
      // no copy.
      runs.back() = {runs.back().data(), runs.back().size() + character.size()};
    } else if (in_run) {
      runs.push_back(character);
    }
  }
  return runs;
}

bool is_letter(std::string_view character) { return support::is_letter(character[0]); }

}  // namespace

// Digits are not dropped but spelled one by one, with 1 as 幺, as it is read aloud in a string of
// digits: 王伟12 gives 王伟幺二. Pairs are copied whole, so double-byte punctuation stays, while ASCII
// punctuation and blanks go.
std::string contact_expand_impl::remove_num_punc(std::string_view text) {
  trace("contact_expand_impl::remove_num_punc");
  std::string result;
  while (!text.empty()) {
    const char first = text.front();
    const bool begins_pair = static_cast<uint8_t>(first) >= first_lead_byte;
    // A lead byte at the very end has no second byte, so the size is cut to what is left and
    // remove_prefix stays within the text.
    const size_t size = begins_pair ? std::min(wide, text.size()) : 1;
    if (support::is_digit(first)) {
      result += first == '1' ? "幺"_gbk : digit_numerals[first - '0'];
    } else if (begins_pair || support::is_letter(first)) {
      result += text.substr(0, size);
    }
    text.remove_prefix(size);
  }
  return result;
}

// Adds only the first run of three letters or more, in lower case: "Al Tom Smith" gives tom.
// Without such a run nothing is added.
void contact_expand_impl::extract_latin_word(std::string_view text, text_set& forms) {
  for (const std::string_view run : runs_of(text, is_letter)) {
    if (run.size() < shortest_latin_word) continue;
    std::string word(run);
    forms.insert(support::to_lower_ascii(word));
    return;
  }
}

void contact_expand_impl::swap_name(std::string_view text, text_set& forms) {
  trace("contact_expand_impl::swap_name");
  const std::vector<std::string_view> pieces = runs_of(text, is_ideograph);
  // With one run, the ideographs alone are the form: 王伟 of 王伟123. A single character is too short
  // to be one.
  if (pieces.size() == 1 && pieces[0].size() > wide) forms.emplace(pieces[0]);
  if (pieces.size() != 2) return;

  const std::string first(pieces[0]);
  const std::string second(pieces[1]);
  // Two runs are parted by at least one character, so the byte after the first run lies within the
  // text. Only this byte is tested, whatever else stands before the second run.
  const char separator = *(pieces[0].data() + pieces[0].size());
  if (check_separater(separator) && first.size() > wide && second.size() > wide) {
    // 王伟(北京) gives 北京王伟 and 北京的王伟.
    forms.insert(second + first);
    forms.insert(second + std::string(de) + first);
  }
}

// Of the brackets only the opening ones count, as the byte tested is the one that follows the
// first run. The lead byte of a double-byte character matches none of these.
bool contact_expand_impl::check_separater(char byte) {
  trace("contact_expand_impl::check_separater");
  return std::string_view(" (-[_{").find(byte) != std::string_view::npos;
}

// A name of four characters: a surname of two and a given name, or two surnames and a given name
// unless the engine reads the rest as a title, a place or a firm.
bool contact_expand_impl::split_four_char_name(std::string_view name, text_set& forms,
                                               text_set& working) const {
  if (name.size() != 4 * wide) return false;
  const std::string_view head = name.substr(0, 2 * wide);
  const std::string_view rest = name.substr(2 * wide);
  // A head listed in comp_name_ settles the split without asking the engine, and both halves are
  // added.
  if (comp_name_.contains(head)) {
    add_to_both(rest, forms, working);
    add_to_both(head, forms, working);
    return true;
  }
  // False tells that the name was not split, and nothing has been added by then.
  if (!family_name_.contains(head.substr(0, wide)) || !family_name_.contains(head.substr(wide))) {
    return false;
  }
  const std::optional<seg_items> items = segment(rest);
  // Without an answer from the engine nothing is added, yet the result is true, as the lists did
  // find two surnames.
  if (!items) return true;
  // Only the engine's first word of the rest is judged. If it is no name, or the rest is a
  // stopword, the rest is left out, but the head is still added below.
  if (items->empty() || (!is_no_name(items->front()) && !is_stopword(rest))) {
    add_to_both(rest, forms, working);
  }
  add_to_both(head, forms, working);
  return true;
}

// Takes off one 的, at the start or else at the end, and then goes by length: two, three or four
// characters, and no forms for other lengths. Text without 的 goes on only if it is double-byte
// throughout.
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
    // Two characters that the engine reads as one word which is no name are dropped; if it parts
    // them into two words, they are kept unless they are a stopword.
    if (!items || (items->size() == 1 && is_no_name(items->front()))) return;
    if (!is_stopword(text)) add_to_both(text, forms, working);
  } else if (text.size() == 3 * wide) {
    add_to_both(text, forms, working);
    // What follows the first character is offered as a given name: 王小明 gives 小明 too. It goes into
    // forms but, unlike the whole text, not into working.
    const std::string_view given = text.substr(wide);
    if (!family_.contains(given) && !is_stopword(given)) forms.emplace(given);
  } else if (text.size() == 4 * wide) {
    split_four_char_name(text, forms, working);
  }
}

}  // namespace pres
