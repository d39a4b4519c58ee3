// The reader knows neither quotes nor escapes: "//" and "/*" open a comment wherever they stand.
#include "gc/abnf/source.h"

#include <algorithm>
#include <utility>

#include "gbk_literal.h"
#include "gc/log.h"
#include "support/text/strings.h"

namespace gc {
namespace {

// Splits the text into numbered lines, strips the comments, and finds where the head ends. load
// runs these steps in this order because each relies on the one before: there must be a line
// before comments are removed, and a line left over before the header is looked for. Every step
// reports through error_, and load logs the name of the one that failed.
constexpr size_t npos = std::string::npos;

// `in_comment` says whether a block comment is open, before the line and after it.
void remove_comments(std::string& line, bool& in_comment) {
  size_t at = 0;
  const auto blank_until = [&](size_t end) {
    while (at < end) line[at++] = ' ';
  };
  while (at < line.size()) {
    if (in_comment) {
      // The comment may have been opened on an earlier line; without a close here, the whole rest
      // is blanked.
      const size_t close = line.find("*/", at);
      in_comment = close == npos;
      blank_until(in_comment ? line.size() : close + 2);
      continue;
    }
    at = line.find('/', at);
    if (at == npos) return;
    // When the '/' ends the line, this reads the string's terminating zero, which matches neither
    // case.
    if (line[at + 1] == '/') {
      line.resize(at);
    } else if (line[at + 1] == '*') {
      in_comment = true;
      blank_until(at + 2);
    } else {
      ++at;
    }
  }
}

int log_failure(const char* step, int status) {
  log_error("AbnfFormat::load | %s failed, ret = %d", step, status);
  return status;
}

}  // namespace

int AbnfFormat::load(std::string_view text) {
  if (const int status = format_get_all_lines(text))
    return log_failure("format_get_all_lines", status);
  if (const int status = format_all_lines()) return log_failure("format_all_lines", status);
  if (const int status = set_abnf_info()) return log_failure("set_abnf_info", status);
  return error::ok;
}

int AbnfFormat::format_get_all_lines(std::string_view text) {
  text = support::up_to_zero(text);
  if (text.empty()) return fail(error::no_contents);
  for (int number = 1; !text.empty(); ++number) {
    std::string line(text.substr(0, text.find('\n')));
    // The last line may have no '\n', hence the limit. This must come before the '\r' is erased:
    // for "a\r\nb" the line still has 2 bytes, so 3 are dropped.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    std::erase(line, '\r');
    if (number == 1 && line.starts_with(support::utf8_bom)) line.erase(0, support::utf8_bom.size());
    lines_.push_back({std::move(line), number});
  }
  return error::ok;
}

int AbnfFormat::format_all_lines() {
  const auto last_length = static_cast<int>(lines_.back().text.size());
  bool in_comment = false;
  for (AbnfLine& line : lines_) remove_comments(line.text, in_comment);
  if (in_comment)
    return error_.fail("", lines_.back().line, last_length, error::unterminated_comment);
  // Lines keep the numbers they were given, so gaps do no harm. A line blanked by a block comment
  // is not empty and stays.
  std::erase_if(lines_, [](const AbnfLine& line) { return line.text.empty(); });
  return lines_.empty() ? fail(error::no_contents) : error::ok;
}

int AbnfFormat::set_abnf_info() {
  if (lines_.front().text.find("#ABNF") == npos) return fail(error::no_abnf_header);
  const auto head_end = std::ranges::find_if(
      lines_, [](const AbnfLine& line) { return line.text.find("HEAD-END") != npos; });
  if (head_end == lines_.end()) return fail(error::no_abnf_head_end);
  // With HEAD-END at index 3 the head has 4 lines. body() depends on this, so it is set first.
  head_size_ = head_end - lines_.begin() + 1;
  return body().empty() ? fail(error::no_abnf_body) : error::ok;
}

void AbnfFormat::remove_fullwidth_blanks(std::span<AbnfLine> lines) {
  for (AbnfLine& line : lines) line.text = support::replace_all(line.text, "　"_gbk, "");
}

}  // namespace gc
