#include "fuzzy_match/phone_item.h"

#include <algorithm>
#include <optional>

#include "fuzzy_match/instance.h"
#include "fuzzy_match/text.h"
#include "gbk_literal.h"

namespace fuzzy_match {
namespace {

constexpr size_t max_form_size = 1999;

constexpr struct {
  uint16_t first, last;
  PhoneCode first_code;
} full_width_ranges[] = {
    {u'０'_gbk, u'９'_gbk, 56}, {u'Ａ'_gbk, u'Ｚ'_gbk, 66}, {u'ａ'_gbk, u'ｚ'_gbk, 92}};

// The code of the full-width digit or letter that the text begins with.
PhoneCode full_width_code(std::string_view text) {
  if (!is_gbk_pair(text)) return no_phone;
  const int character = static_cast<uint8_t>(text[0]) << 8 | static_cast<uint8_t>(text[1]);
  for (const auto& range : full_width_ranges) {
    if (character >= range.first && character <= range.last) {
      return static_cast<PhoneCode>(range.first_code + character - range.first);
    }
  }
  return no_phone;
}

PhoneCode phone_code(const PhoneMap& phones, std::string_view name) {
  const std::optional<int> id = phones.id_of(name);
  return id && *id >= 0 ? static_cast<PhoneCode>(*id) : no_phone;
}

// Only the first letter decides, so only it is looked at.
constexpr bool begins_with_one_of(std::string_view text, std::string_view letters) {
  return !text.empty() && std::ranges::find(letters, text.front()) != letters.end();
}

Syllable cut_pinyin(const PhoneMap& phones, std::string_view pinyin) {
  constexpr Syllable unknown = {{no_phone, no_phone}, 2};
  if (begins_with_one_of(pinyin, "aoe")) return {{phone_code(phones, pinyin)}, 1};
  if (pinyin.size() < 2) return unknown;

  const bool retroflex = pinyin[1] == 'h' && begins_with_one_of(pinyin, "zcs");
  const size_t initial_size = retroflex ? 2 : 1;
  const PhoneCode initial = phone_code(phones, pinyin.substr(0, initial_size));
  const PhoneCode final = phone_code(phones, pinyin.substr(initial_size));
  if (!retroflex && (initial == no_phone || final == no_phone)) return unknown;
  return {{initial, final}, 2};
}

// Gives the syllables of one word to its characters in turn, and counts all of them.
class WordPronouncer {
 public:
  WordPronouncer(std::span<Character> characters, int& code_total)
      : unread_(characters), code_total_(code_total) {}

  void spell(std::string_view word) {
    for (; word.size() >= 2; word.remove_prefix(2)) add({{full_width_code(word)}, 1});
  }

  // A tone digit ends a syllable. An 'r' before it is a syllable of its own: huar1 is hua and er.
  void read(const PhoneMap& phones, std::string_view pinyin) {
    for (size_t start = 0, at = 0; at < pinyin.size(); ++at) {
      if (!is_digit(pinyin[at])) continue;
      const bool erhua = at >= 2 && pinyin[at - 1] == 'r' && pinyin[at - 2] != 'e';
      add(cut_pinyin(phones, pinyin.substr(start, at - start - (erhua ? 1 : 0))));
      if (erhua) add(cut_pinyin(phones, "er"));
      start = at + 1;
    }
  }

 private:
  void add(const Syllable& syllable) {
    code_total_ += syllable.count;
    if (unread_.empty()) return;
    unread_.front().syllable = syllable;
    unread_ = unread_.subspan(1);
  }

  std::span<Character> unread_;
  int& code_total_;
};

// Words are taken to hold two-byte characters only. A word of odd size puts this out of step, which
// can add characters but never loses one: there are always enough for the words.
void collect_characters(std::string_view form, std::vector<Character>& characters) {
  for (size_t at = 0; at < form.size();) {
    if (form[at] == '/') {
      at = std::min(form.find(';', at), form.size()) + 1;
    } else {
      form.copy(characters.emplace_back().bytes.data(), 2, at);
      at += 2;
    }
  }
}

// Cuts off the text up to the next '/' or ';', and returns that separator; 0 at the end.
char take_field(std::string_view& form, std::string_view& field) {
  const auto* end = std::ranges::find_if(form, [](char c) { return c == '/' || c == ';'; });
  if (end == form.end()) return '\0';
  field = {form.begin(), end};
  form.remove_prefix(field.size() + 1);
  return *end;
}

bool pronounce_words(const PhoneMap& phones, std::string_view form, PhoneItem& item) {
  for (size_t used = 0;;) {
    std::string_view word;
    if (const char separator = take_field(form, word); separator != '/') return separator == '\0';
    item.words.emplace_back(word);
    const auto characters = std::span(item.characters).subspan(used, word.size() / 2);
    if (!characters.empty()) characters.back().ends_word = true;
    used += characters.size();

    std::string_view pinyin;
    if (const char separator = take_field(form, pinyin); separator != ';') return separator == '\0';
    WordPronouncer pronouncer(characters, item.code_total);
    if (full_width_code(word) != no_phone) {
      pronouncer.spell(word);
    } else {
      pronouncer.read(phones, pinyin);
    }
  }
}

bool replace_first(std::string& text, std::string_view old_part, std::string_view new_part) {
  const size_t at = text.find(old_part);
  if (at != std::string::npos) text.replace(at, old_part.size(), new_part);
  return at != std::string::npos;
}

}  // namespace

std::string convert_ws_format(std::string_view form) {
  std::vector<std::string_view> tokens;
  split_by(form, tokens, "  ");
  std::string converted;
  for (const std::string_view token : tokens) {
    std::string word(token);
    replace_first(word, "r1", "1er1");
    if (!replace_first(word, "///", "/")) return {};
    converted.append(word).push_back(';');
  }
  return converted;
}

int FuzzyMatchInst::text_to_phones(std::string_view form, PhoneItem& item) const {
  if (form.size() > max_form_size) return failed;
  std::string converted;
  if (state_.ws_format) form = converted = convert_ws_format(form);

  item.words.clear();
  item.characters.clear();
  item.code_total = 0;
  collect_characters(form, item.characters);
  return pronounce_words(state_.phone_map, form, item) ? ok : failed;
}

}  // namespace fuzzy_match
