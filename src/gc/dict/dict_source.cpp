// One pass over the lines of a dictionary. Nothing is copied but the entries themselves.
#include "gc/dict/dict_source.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "support/text/ascii.h"
#include "support/text/strings.h"

namespace gc {
namespace {

using support::equal_ignoring_case;
using support::trimmed;

// Checks the text of a dictionary line by line and turns its word lists into entries for the
// suffix trie. The lines of the head are gathered up to its end and then checked together; the
// body is checked as it is read, up to the end line. Both parts draw on the same remaining text
// and line counter. Results go straight into the caller's source, so after a fault it may still
// hold lists read earlier. The first fault ends the reading.
constexpr size_t npos = std::string_view::npos;
constexpr std::string_view first_line = "#DICT 1.0 UTF-8;";
constexpr std::string_view head_end = "#DICT HEAD-END;";
constexpr std::string_view end_line = "#ZORV_WUK_RES_END;";
constexpr std::string_view type_keyword = "type";
constexpr std::string_view dict_types[] = {DictSource::default_type, "basicword"};

// Takes the next line off the front of the text.
std::optional<std::string_view> next_line(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  const std::string_view line = text.substr(0, text.find('\n'));
  // The last line may lack its newline: for "ab", size + 1 is 3 but only 2 bytes are left, and
  // cutting more than that is undefined.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

bool is_ignored(std::string_view line) {
  return line.empty() || line.starts_with('#') || line.starts_with("//");
}

// Tries each '#', since the end line may follow other text, as in "$a = b; #ZORV_WUK_RES_END;".
bool holds_end_line(std::string_view line) {
  for (size_t at = line.find('#'); at != npos; at = line.find('#', at + 1)) {
    if (equal_ignoring_case(line.substr(at, end_line.size()), end_line)) return true;
  }
  return false;
}

std::string_view without_padding(std::string_view head_line) {
  // Without the cast, bytes of multi-byte UTF-8 characters would be negative where char is signed,
  // and would be stripped as padding.
  const auto is_padding = [](char c) { return c == ';' || static_cast<uint8_t>(c) <= ' '; };
  while (!head_line.empty() && is_padding(head_line.front())) head_line.remove_prefix(1);
  while (!head_line.empty() && is_padding(head_line.back())) head_line.remove_suffix(1);
  return head_line;
}

// What follows "type" and at least one blank or tab.
std::optional<std::string_view> declared_type(std::string_view line) {
  if (!line.starts_with(type_keyword)) return std::nullopt;
  const size_t value = line.find_first_not_of(" \t", type_keyword.size());
  // The first test refuses "typenormal", where no blank follows the keyword; the second refuses a
  // bare "type".
  if (value == type_keyword.size() || value == npos) return std::nullopt;
  return line.substr(value);
}

bool is_list_name(std::string_view name) {
  return name.size() > 1 && name.front() == '$' && std::ranges::all_of(name.substr(1), [](char c) {
           return support::is_letter(c) || support::is_digit(c) || c == '_';
         });
}

class DictReader {
 public:
  DictReader(std::string_view path, std::string_view text, DictSource& source, ErrorRecord& error)
      : path_(path), rest_(support::without_bom(text)), source_(source), error_(error) {}

  int read() {
    const int status = read_head();
    return status != error::ok ? status : read_body();
  }

 private:
  std::optional<std::string_view> take_line() {
    const auto line = next_line(rest_);
    if (!line) return std::nullopt;
    // Raised only once a line was taken, so the first line of the text is number 1 and the body
    // goes on counting from the head.
    ++line_number_;
    return trimmed(*line);
  }

  int read_head() {
    std::vector<std::string_view> lines;
    while (const auto line = take_line()) {
      if (*line == head_end) return parse_head(lines);
      // The head end must have its line to itself, so "type normal; #DICT HEAD-END;" is refused.
      if (line->find(head_end) != npos) return fail(0, error::dict_invalid_head, *line);
      lines.push_back(*line);
    }
    return fail(0, error::dict_no_head, "No head end flag!");
  }

  // Faults of the head count their lines from 0.
  int parse_head(const std::vector<std::string_view>& lines) {
    if (lines.empty()) return fail(0, error::dict_no_head, path_);
    if (!equal_ignoring_case(lines[0], first_line)) {
      return fail(0, error::dict_invalid_head, lines[0]);
    }
    bool has_type = false;
    for (int index = 1; index < std::ssize(lines); ++index) {
      const std::string_view line = without_padding(lines[index]);
      // Tested after the padding is gone, so a line of semicolons alone counts as empty and "; #
      // note" as a comment.
      if (is_ignored(line)) continue;
      const auto type = declared_type(line);
      if (!type) return fail(index, error::dict_invalid_head, line);
      if (has_type) return fail(index, error::dict_type_redefined, line);
      const auto* known = std::ranges::find(dict_types, *type);
      if (known == std::end(dict_types)) return fail(index, error::dict_invalid_type, *type);
      // The view is taken from the constant table, not from the line, so it stays valid after the
      // text is gone.
      source_.type = *known;
      has_type = true;
    }
    return error::ok;
  }

  int read_body() {
    while (const auto line = take_line()) {
      // Whatever follows the end line stays unread.
      if (equal_ignoring_case(*line, end_line)) {
        return source_.word_count == 0 ? fail(0, error::dict_no_data) : error::ok;
      }
      // Must come before the comment test, which would silently skip a line such as
      // "#ZORV_WUK_RES_END; x" because of its '#'.
      if (holds_end_line(*line)) return fail_invalid_line(*line);
      if (is_ignored(*line)) continue;
      if (const int status = read_data_line(*line); status != error::ok) return status;
    }
    return fail(0, source_.word_count == 0 ? error::dict_no_data : error::dict_no_end_line);
  }

  int read_data_line(std::string_view line) {
    // The trie would take a zero byte for the end of all entries.
    if (line.find('\0') != npos) return fail_invalid_line(line);
    // The order of these checks decides the code: a line with neither '=' nor ';' is reported for
    // its missing '='.
    const size_t equals = line.find('=');
    if (equals == npos) return fail_syntax(error::dict_no_equals, line);
    if (line.find('=', equals + 1) != npos) return fail_syntax(error::dict_too_many_equals, line);
    const size_t end = line.find(';');
    if (end == npos) return fail_syntax(error::dict_no_semicolon, line);
    if (line.find(';', end + 1) != npos) return fail_syntax(error::dict_too_many_semicolons, line);

    // A ';' before the '=' would be part of the name, so it is caught here.
    const std::string_view name = trimmed(line.substr(0, equals));
    if (!is_list_name(name)) return fail(line_number_, error::dict_invalid_name, name);

    // For "$fruit = apple | pear;" the '=' is at 7 and the ';' at 21, which leaves 13 bytes. The
    // name check above guarantees that `end` lies after `equals`; otherwise the length would wrap
    // around.
    const std::string_view words = line.substr(equals + 1, end - equals - 1);
    if (add_words(name.substr(1), words) == 0) return fail_invalid_line(line);
    return error::ok;
  }

  // Appends an entry for each word, without gathering the words first. Returns their number.
  int add_words(std::string_view list_name, std::string_view words) {
    constexpr size_t longest_word = 2047;
    std::string ending;
    int count = 0;
    support::for_each_token(words, '|', longest_word, [&](std::string_view word) {
      // The list name is stored with the first word, so a list without words leaves no name
      // behind. A name seen before is found again in the set, so a list may go on in a later line.
      if (count++ == 0) {
        ending = ',' + *source_.list_names.emplace(list_name).first + '\n';
        // Room for the most words that there can be: pages that it does not need stay untouched.
        const size_t most_words = support::count_byte(words, '|') + 1;
        // For " apple | pear" in list fruit this adds 13 + 2 * 7 = 27 bytes, of which the two
        // entries fill 23.
        source_.entries.reserve(source_.entries.size() + words.size() + most_words * ending.size());
      }
      source_.entries.append(word).append(ending);
      return true;
    });
    source_.word_count += count;
    return count;
  }

  template <typename... Arguments>
  int fail(int line_number, int code, const Arguments&... arguments) {
    return error_.fail(path_, line_number, 0, code, arguments...);
  }

  int fail_syntax(int code, std::string_view line) {
    // Path and line number are passed again as arguments because the details of these codes name
    // them too.
    return fail(line_number_, code, path_, line_number_, line);
  }

  int fail_invalid_line(std::string_view line) {
    return fail(line_number_, error::dict_invalid_line, line_number_, line);
  }

  std::string_view path_;
  std::string_view rest_;
  DictSource& source_;
  ErrorRecord& error_;
  int line_number_ = 0;
};

}  // namespace

// The reader keeps views of `path` and `text`, which therefore must last for the call. `source`
// should start empty: the test for missing data looks at its total word count, which would include
// earlier words.
int read_dict_source(std::string_view path, std::string_view text, DictSource& source,
                     ErrorRecord& error) {
  return DictReader(path, text, source, error).read();
}

}  // namespace gc
