// The writer of dictionary text. A long list takes several lines, each under the list's name.
#include "pres_build/resources/dictionary_text.h"

#include <algorithm>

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

}  // namespace

void sort_and_drop_repeats(word_list& words) {
  std::sort(words.begin(), words.end());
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
