// The head has one declaration on each line. Its ';' is optional.
#include "gc/abnf/head.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "gc/abnf/text.h"
#include "support/paths.h"
#include "support/text/ascii.h"

namespace gc {
namespace {

using support::equal_ignoring_case;

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view white_space = " \t\n\v\f\r";
constexpr std::string_view head_mark = "#ABNF";
constexpr std::string_view include_mark = "#include";
constexpr std::string_view mount_mark = "#mount";

// The optional ';' goes together with the blanks around it, so "root main ;" is read as "root
// main".
std::string_view trim_line(std::string_view line) { return trim_text(line, "\t ;"); }

bool contains(std::string_view text, std::string_view part) { return text.find(part) != npos; }

std::string_view skip(std::string_view text, std::string_view characters) {
  // When nothing but the given characters is left, the search returns npos, which min() turns into
  // the length, and the result is empty instead of an exception from substr().
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

// The words that follow "#ABNF"; none when the line begins with anything else.
std::vector<std::string_view> words_after_head_mark(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    // Without a further blank the search returns npos and the word runs to the end of the line.
    // "#ABNF 1.0 UTF-8" thus gives three words, of which the last two are returned.
    words.push_back(line.substr(0, line.find_first_of(white_space)));
    line = skip(line.substr(words.back().size()), white_space);
  }
  if (words.empty() || !equal_ignoring_case(words.front(), head_mark)) return {};
  return {words.begin() + 1, words.end()};
}

bool is_head_end(std::string_view line) {
  const std::vector<std::string_view> words = words_after_head_mark(line);
  return words.size() == 1 && equal_ignoring_case(words.front(), "HEAD-END");
}

// What follows the keyword and at least one blank or tab.
std::optional<std::string_view> value_of(std::string_view line, std::string_view keyword) {
  if (!line.starts_with(keyword)) return std::nullopt;
  const std::string_view value = skip(line.substr(keyword.size()), " \t");
  // Equal lengths mean that no blank was skipped. "rootmain" has 4 + 4 = 8 characters, the whole
  // line, and is refused; "root  main" has 10, so "main" is its value.
  if (keyword.size() + value.size() == line.size()) return std::nullopt;
  return value;
}

// The text between the quotes that are all that follows the mark; empty for any other line.
std::string_view quoted_after(std::string_view line, std::string_view mark) {
  if (!line.starts_with(mark)) return {};
  const std::string_view quoted = skip(line.substr(mark.size()), white_space);
  // The second quote must be the last character, which also rules out a lone quote and text behind
  // the name. An empty pair of quotes gives an empty result, just as a malformed line does, and
  // callers report both alike.
  if (!quoted.starts_with('"') || quoted.find('"', 1) != quoted.size() - 1) return {};
  return quoted.substr(1, quoted.size() - 2);
}

bool is_business_character(char c) {
  return support::is_letter(c) || support::is_digit(c) || c == '_' || c == '-';
}

bool is_root_character(char c) {
  // Bytes from 0x80 up belong to non-ASCII characters in UTF-8, so a root may be named in any
  // script. The cast is needed because char may be signed.
  return is_business_character(c) || static_cast<uint8_t>(c) >= 0x80;
}

// The result serves as a key: the sets of the head drop duplicates by it, and linking looks units
// and dictionaries up by it. Separators are unified before the test for an absolute path, and
// normalizing comes last so that the joined path is covered too.
std::string resolve_include(std::string_view written, std::string_view including_path) {
  std::string path(written);
  support::unify_separators(path, '/', support::leading_run::pair);
  if (!support::is_absolute_path(path))
    path = join_path(support::dir_of_path(including_path), path);
  return support::normalize_path(path);
}

// Reads the lines of a head in order and stores each declaration in the caller's AbnfHead,
// stopping at the first failure. The first line must be the "#ABNF" line, and the others may come
// in any order. Values are added to what the head already holds, so it should start out empty;
// after a failure it keeps what was read before.
class HeadParser {
 public:
  HeadParser(std::string_view path, AbnfHead& head, ErrorRecord& error)
      : path_(path), head_(head), error_(error) {}

  int parse(std::span<const AbnfLine> lines) {
    for (const AbnfLine& line : lines) {
      // Set before anything is parsed, since fail() takes the line number from it.
      line_ = &line;
      const std::string_view text = trim_line(line.text);
      if (const int status = line_ == &lines.front() ? parse_first_line(text) : parse_line(text)) {
        return status;
      }
    }
    return error::ok;
  }

 private:
  int parse_first_line(std::string_view text) {
    const std::vector<std::string_view> words = words_after_head_mark(text);
    if (words.size() != 2) return fail_line(error::malformed_abnf_header);
    if (words[0] != "1.0") return fail(error::unsupported_version, words[0]);
    if (!equal_ignoring_case(words[1], "utf-8")) return fail(error::unsupported_encoding, words[1]);
    return error::ok;
  }

  int parse_line(std::string_view text) {
    // The end mark is accepted like an empty line and does not stop the parsing.
    if (text.empty() || is_head_end(text) || equal_ignoring_case(text, "meta")) return error::ok;
    if (text == "partial") {
      head_.partial = true;
      return error::ok;
    }
    if (const auto business = value_of(text, "business")) return set_business(*business);
    if (const auto root = value_of(text, "root")) return set_root(*root);
    if (const auto type = value_of(text, "type")) return set_type(*type);
    // The mark is searched for anywhere in the line, but quoted_after() wants it at the start. A
    // line with text before the mark is therefore reported as a bad include and not as an unknown
    // line.
    if (contains(text, include_mark)) return add_include(quoted_after(text, include_mark));
    if (contains(text, mount_mark)) return add_mount(quoted_after(text, mount_mark));
    // A mode has no effect. It is tested last, since names and paths may hold the same letters.
    return contains(text, "mode") ? error::ok : fail_line(error::invalid_head_line);
  }

  int set_business(std::string_view business) {
    if (!head_.business.empty()) return fail_line(error::business_redefined);
    if (!std::ranges::all_of(business, is_business_character))
      return fail(error::invalid_business, business);
    head_.business = business;
    return error::ok;
  }

  int set_root(std::string_view root) {
    if (!head_.root.empty()) return fail_line(error::root_redefined);
    if (!std::ranges::all_of(root, is_root_character)) return fail(error::invalid_root, root);
    head_.root = root;
    return error::ok;
  }

  int set_type(std::string_view type) {
    if (has_type_) return fail_line(error::type_redefined);
    if (type == AbnfHead::basicphrase_type) {
      // The type is a view, so it is set to the constant and not to the argument, whose text
      // belongs to the format that compile() releases.
      head_.type = AbnfHead::basicphrase_type;
    } else if (type != AbnfHead::normal_type) {
      return fail(error::invalid_type, type);
    }
    // The type has a default, so its value cannot show whether a declaration was seen. Without the
    // flag a second "type normal" would pass.
    has_type_ = true;
    return error::ok;
  }

  int add_include(std::string_view written) {
    if (written.empty()) return fail_line(error::invalid_include_line);
    const std::string path = resolve_include(written, path_);
    // The kind depends on what the resolved path contains, and ".lst" wins when both are present.
    if (contains(path, ".lst")) {
      head_.dict_includes.insert(path);
    } else if (contains(path, ".abnf")) {
      head_.grammar_includes.insert(path);
    } else {
      return fail(error::invalid_included_file, written);
    }
    return error::ok;
  }

  int add_mount(std::string_view name) {
    if (name.empty()) return fail_line(error::invalid_mount_line);
    head_.mounts.emplace(name);
    return error::ok;
  }

  int fail(int code, std::string_view argument) {
    return error_.fail(path_, line_->line, 0, code, argument);
  }
  int fail_line(int code) { return fail(code, line_->text); }

  std::string_view path_;
  AbnfHead& head_;
  ErrorRecord& error_;
  const AbnfLine* line_ = nullptr;
  bool has_type_ = false;
};

}  // namespace

int parse_head(std::string_view path, std::span<const AbnfLine> lines, AbnfHead& head,
               ErrorRecord& error) {
  return HeadParser(path, head, error).parse(lines);
}

}  // namespace gc
