#include "pres_build/adapters/given_characters.h"

#include <vector>

#include "support/text/gbk.h"

namespace pres {
namespace {

constexpr bool is_gb2312(std::string_view character) {
  if (character.size() != 2) return false;
  const auto lead = static_cast<uint8_t>(character[0]);
  const auto trail = static_cast<uint8_t>(character[1]);
  return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

// A character of the text, and what the engine reports for it. A single byte is reported as
// something else, if at all, and so matches nothing.
struct reported {
  std::string_view given;
  std::string_view as;
};

}  // namespace

bool given_characters::may_be_replaced(std::string_view text) {
  for (const std::string_view character : support::gbk_chars(text)) {
    if (character.size() == 2 && !is_gb2312(character)) return true;
  }
  return false;
}

const std::string& given_characters::stand_in(std::string_view character, lookup ask,
                                              void* engine) {
  const uint16_t code = support::gbk_code(character);
  auto found = stand_ins_.find(code);
  if (found == stand_ins_.end()) {
    std::string reported = ask(engine, character);
    if (reported.size() != 2) reported.clear();
    found = stand_ins_.emplace(code, std::move(reported)).first;
  }
  return found->second;
}

void given_characters::restore(std::string_view text, std::string& words, lookup ask,
                               void* engine) {
  if (!may_be_replaced(text)) return;
  std::vector<reported> characters;
  for (const std::string_view character : support::gbk_chars(text)) {
    if (character.size() != 2) {
      characters.push_back({character, {}});
    } else {
      characters.push_back(
          {character, is_gb2312(character) ? character : stand_in(character, ask, engine)});
    }
  }

  size_t next = 0;
  for (size_t at = 0; at < words.size();) {
    const size_t size = support::gbk_char_size(words, at);
    const std::string_view word_character(words.data() + at, size);
    for (size_t i = next; size == 2 && i < characters.size(); ++i) {
      if (characters[i].as != word_character) continue;
      words.replace(at, 2, characters[i].given);
      next = i + 1;
      break;
    }
    at += size;
  }
}

}  // namespace pres
