// After a line of its own that names the format, the file has a word a line, with its part of
// speech and its syllables:
//
//   ("hello" nil (((hh ax) 0) ((l ow) 1)))
//
// It knows only one degree of stress, which is taken as primary.
#include "english_pack/lexicon.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tts/english/letters.h"
#include "tts/english/word/dictionary_format.h"

namespace english_pack {
namespace {

using pack_writer::english_word;

english_word parse_entry(std::string line) {
  const auto is_bracket = [](char byte) { return byte == '(' || byte == ')'; };
  std::ranges::replace_if(line, is_bracket, ' ');
  std::istringstream fields(line);

  english_word word;
  std::string part_of_speech;
  fields >> std::quoted(word.text) >> part_of_speech;
  std::ranges::transform(word.text, word.text.begin(), tts::en_fold);
  for (std::string field; fields >> field;) {
    if (field == "0") {
      word.stress += tts::dictionary_format::unstressed;
    } else if (field == "1") {
      word.stress += tts::dictionary_format::primary;
    } else {
      word.phones += word.phones.empty() ? field : ' ' + field;
    }
  }
  return word;
}

}  // namespace

std::vector<english_word> read_lexicon(const std::string& path) {
  std::ifstream file(path);
  std::vector<english_word> words;
  for (std::string line; std::getline(file, line);) {
    english_word word = parse_entry(line);
    if (!word.phones.empty() && tts::en_leading_letters(word.text) == word.text.size()) {
      words.push_back(std::move(word));
    }
  }
  if (words.empty()) throw std::runtime_error(path + " is missing or damaged. Run: scripts/setup");

  std::ranges::stable_sort(words, {}, &english_word::text);
  const auto same_text = [](const auto& a, const auto& b) { return a.text == b.text; };
  words.erase(std::unique(words.begin(), words.end(), same_text), words.end());
  return words;
}

}  // namespace english_pack
