// The writer of dictionary text. A long list takes several lines, each under the list's name.
#include "pres_build/resources/dictionary_text.h"

#include <algorithm>
#include <cstdint>

#include "support/text/conversion.h"
#include "support/text/strings.h"

namespace pres {
namespace {

constexpr std::string_view head = "#DICT 1.0 UTF-8;\n#DICT HEAD-END;\n\n";
constexpr std::string_view tail = "\n#ZORV_WUK_RES_END;";
constexpr std::string_view separator = " | ";
constexpr std::string_view line_end = ";\n";
constexpr std::string_view format_characters = ",;=#|$\r\n";
constexpr size_t words_per_line = 101;

void append_list(std::string& text, std::string_view name, const word_list& words) {
  size_t on_line = 0;
  std::string utf8;
  for (const std::string& word : words) {
    utf8.clear();
    support::append_gbk_as_utf8(utf8, word);
    support::remove_ascii_chars(utf8, format_characters, true);
    if (support::trimmed(utf8).empty()) continue;  // The compiler refuses a line of such words.

    if (on_line == 0) {
      text.append("$").append(name).append("=");
    } else {
      text += separator;
    }
    text += utf8;
    if (++on_line == words_per_line) {
      text += line_end;
      on_line = 0;
    }
  }
  if (on_line > 0) text += line_end;
}

// A word's first eight bytes as a number that orders as they do; a shorter word is padded with
// zeros, and then only the whole words can tell it from a longer one.
uint64_t leading_bytes(std::string_view word) {
  uint64_t key = 0;
  for (size_t i = 0; i < sizeof key; ++i) {
    key = key << 8 | (i < word.size() ? static_cast<uint8_t>(word[i]) : 0);
  }
  return key;
}

struct keyed_word {
  uint64_t key;
  size_t index;
};

// Moves the word at order[i].index to place i, one cycle of places at a time.
void put_in_order(word_list& words, std::vector<keyed_word>& order) {
  for (size_t start = 0; start < order.size(); ++start) {
    if (order[start].index == start) continue;
    std::string first = std::move(words[start]);
    size_t place = start;
    for (size_t from = order[place].index; from != start; from = order[place].index) {
      words[place] = std::move(words[from]);
      order[place].index = place;
      place = from;
    }
    words[place] = std::move(first);
    order[place].index = place;
  }
}

}  // namespace

// Most words differ in their first eight bytes, and are then ordered by one number instead of by
// their bytes; the words are moved once, to their places.
void sort_and_drop_repeats(word_list& words) {
  std::vector<keyed_word> order(words.size());
  for (size_t i = 0; i < words.size(); ++i) order[i] = {leading_bytes(words[i]), i};
  std::sort(order.begin(), order.end(), [&](const keyed_word& a, const keyed_word& b) {
    return a.key != b.key ? a.key < b.key : words[a.index] < words[b.index];
  });
  put_in_order(words, order);
  words.erase(std::unique(words.begin(), words.end()), words.end());
}

int write_dictionary_text(std::span<const word_list> lists, std::span<const std::string_view> names,
                          std::string& text) {
  if (lists.size() != names.size()) return -1;
  text = head;
  for (size_t i = 0; i < lists.size(); ++i) append_list(text, names[i], lists[i]);
  text += tail;
  return 0;
}

}  // namespace pres
