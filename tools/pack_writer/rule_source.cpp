// A rule takes one line, and every line is read from left to right without looking back.
#include "pack_writer/rule_source.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <stdexcept>

#include "support/text/conversion.h"

namespace pack_writer {
namespace {

using tts::tn_instruction;
using tts::tn_relation;
using tts::tn_test;

// The largest operand that shares a byte with an opcode, and the largest token number plus one
// that encode_node can store.
constexpr unsigned max_nibble = 15;
constexpr unsigned max_byte = 255;

// One row of a vocabulary. line_reader::choose compares whole words, so "has" does not match the
// start of "has_any" and the order of rows is free.
template <typename Meaning>
struct keyword {
  std::string_view word;
  Meaning meaning;
};

// The first line of a source picks one of these tables. The place of an instruction in its table
// is its opcode, so one action can have different opcodes in the two sets.
constexpr keyword<std::span<const tn_instruction>> set_words[] = {
    {"chinese", tts::tn_chinese_opcodes}, {"english", tts::tn_english_opcodes}};

constexpr keyword<tn_test> test_words[] = {
    {"any", tn_test::always},       {"digits", tn_test::digits},    {"symbol", tn_test::symbol},
    {"letters", tn_test::letters},  {"chinese", tn_test::chinese},  {"number", tn_test::number},
    {"month", tn_test::month},      {"unit", tn_test::unit},        {"text", tn_test::whole_text},
    {"start", tn_test::text_start}, {"upper", tn_test::upper_text}, {"first", tn_test::first_bytes},
    {"last", tn_test::last_bytes},  {"length", tn_test::length},    {"value", tn_test::value},
    {"state", tn_test::state}};

constexpr keyword<tn_relation> text_relation_words[] = {{"in", tn_relation::within},
                                                        {"has", tn_relation::contains},
                                                        {"=", tn_relation::same_text},
                                                        {"!=", tn_relation::differs},
                                                        {"has_any", tn_relation::contains_any},
                                                        {"has_none", tn_relation::contains_none}};

// "=" has another meaning here than between texts, so parse_test must know the kind of test before
// it reads the relation.
constexpr keyword<tn_relation> number_relation_words[] = {{"<", tn_relation::less},
                                                          {">", tn_relation::greater},
                                                          {"=", tn_relation::equal},
                                                          {"!=", tn_relation::differs}};

// Both sets share these words; parse_program refuses an action that the chosen set's table lacks.
constexpr keyword<tn_instruction> action_words[] = {
    {"chinese", tn_instruction::emit_chinese},
    {"text", tn_instruction::emit_literal_text},
    {"latin", tn_instruction::emit_latin},
    {"word", tn_instruction::emit_literal},
    {"telephone", tn_instruction::emit_number},
    {"digits", tn_instruction::emit_digits},
    {"integer", tn_instruction::emit_integer},
    {"joined", tn_instruction::emit_joined},
    {"symbol", tn_instruction::emit_symbol},
    {"mark", tn_instruction::emit_literal_symbol},
    {"replacement", tn_instruction::emit_by_language},
    {"tail", tn_instruction::emit_chinese_tail},
    {"code", tn_instruction::emit_code},
    {"state", tn_instruction::set_mode},
    {"ordinal", tn_instruction::en_ordinal},
    {"year", tn_instruction::en_number},
    {"month", tn_instruction::en_month},
    {"spell", tn_instruction::en_spell}};

// The complaint carries no line number; parse_rule_source puts it in front.
void require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

// Words end at a blank, a bracket, a comma or a quote; '#' outside quotes ends the line.
class line_reader {
 public:
  // Skips leading blanks, so a line that is blank or only a remark is at its end from the start.
  explicit line_reader(std::string_view line) : rest_(line) { advance(0); }

  bool at_end() const { return rest_.empty(); }
  bool at_text() const { return rest_.starts_with('"'); }
  bool at_number() const { return !at_end() && rest_[0] >= '0' && rest_[0] <= '9'; }

  // Moves on only if the whole next word matches; otherwise the line stays as it was and another
  // word can be tried.
  bool accept(std::string_view word) {
    if (next_word() != word) return false;
    advance(word.size());
    return true;
  }

  void expect(std::string_view word) { require(accept(word), expected(std::string(word))); }
  void expect_end() const { require(at_end(), expected("the end of the line")); }

  template <typename Meaning, size_t Count>
  Meaning choose(const keyword<Meaning> (&keywords)[Count], const std::string& what) {
    for (const auto& [word, meaning] : keywords) {
      if (accept(word)) return meaning;
    }
    throw std::runtime_error(expected(what));
  }

  unsigned number(unsigned most) {
    const std::string_view word = next_word();
    unsigned value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The digits must fill the whole word: "12x" fails, as do a sign, a missing number and a value
    // above `most`.
    require(error == std::errc{} && end == word.data() + word.size() && value <= most,
            expected("a number up to " + std::to_string(most)));
    advance(word.size());
    return value;
  }

  std::string text() {
    const size_t close = rest_.find('"', 1);
    // An empty text is refused. encode_node depends on this, as it takes an empty pattern to mean
    // that the test has a number. There is no escape, so the next quote closes the text.
    require(at_text() && close != std::string_view::npos && close > 1, expected("a quoted text"));
    const std::string_view utf8 = rest_.substr(1, close - 1);
    std::string gbk = support::utf8_to_gbk(utf8);
    // A character that GBK lacks does not survive the way there and back, and so is caught here
    // instead of changing the rule.
    require(support::gbk_to_utf8(gbk) == utf8, expected("characters that GBK has"));
    advance(close + 1);
    return gbk;
  }

 private:
  // Takes at least one byte, so a separator is a word of its own: "[number]" reads as "[",
  // "number" and "]". At the end of the line the word is empty.
  std::string_view next_word() const {
    return rest_.substr(0, std::max<size_t>(rest_.find_first_of(" \t\r[],\"#"), 1));
  }

  // Drops the given bytes and the blanks after them. What follows is checked for '#' each time, so
  // at_end() also holds before a closing remark. A '#' within quotes is passed over, because
  // text() advances beyond the closing quote.
  void advance(size_t bytes) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r", bytes), rest_.size()));
    if (rest_.starts_with('#')) rest_ = {};
  }

  std::string expected(const std::string& what) const {
    return "expected " + what + (at_end() ? " at the end" : " before '" + std::string(rest_) + "'");
  }

  std::string_view rest_;
};

// The tests for the first or last bytes put a length byte before the text: first 4 = "百分" gives
// the byte 4 and four GBK bytes. Only has_any and has_none take several texts, which are joined
// with the separator.
void parse_pattern(line_reader& line, token_test& test) {
  if (test.test >= tn_test::first_bytes) test.pattern += static_cast<char>(line.number(max_byte));
  test.relation = line.choose(text_relation_words, "a relation between texts");
  test.pattern += line.text();
  if (test.relation == tn_relation::contains_any || test.relation == tn_relation::contains_none) {
    while (line.at_text()) test.pattern += tts::tn_list_separator + line.text();
  }
  // The length byte and the separators count too, since place_counted_bytes writes the size as one
  // byte.
  require(test.pattern.size() <= max_byte, "the pattern is too long");
}

token_test parse_test(line_reader& line, uint8_t token) {
  token_test test;
  test.token = token;
  test.test = line.choose(test_words, "a test");
  // These comparisons rely on the order of tn_test: tests without an operand, then those on texts,
  // then those on numbers. flags_of in the rule set compiler draws the first of these borders in
  // the same way.
  if (test.test >= tn_test::length) {
    test.relation = line.choose(number_relation_words, "a relation between numbers");
    test.number = line.number(UINT16_MAX);
  } else if (test.test >= tn_test::whole_text) {
    parse_pattern(line, test);
  }
  return test;
}

std::vector<token_test> parse_tests(line_reader& line) {
  std::vector<token_test> tests;
  // Each pair of brackets is one token, and all the tests within it apply to that token. Empty
  // brackets use up a number but add no test.
  for (uint8_t token = 0; line.accept("["); ++token) {
    // Tokens run from 0 to 14, because encode_node stores the number plus one in four bits.
    require(token < max_nibble, "the rule covers too many tokens");
    while (!line.accept("]")) tests.push_back(parse_test(line, token));
  }
  require(!tests.empty(), "the rule has no test");
  require(tests.size() <= tts::tn_max_rule_depth, "the rule has too many tests");
  return tests;
}

// The nibble goes into the low half of the opcode's byte, and the bytes follow it.
struct action_operands {
  size_t nibble = 0;
  std::string bytes;
};

// The nibble counts units, not bytes: three two-byte characters are 6 bytes with a nibble of 3,
// and 15 units are the most.
action_operands counted(std::string bytes, size_t unit) {
  require(bytes.size() % unit == 0, "the text must consist of two-byte characters");
  require(bytes.size() / unit <= max_nibble, "the action is too long");
  // The size is read before the move, as a braced list is evaluated from left to right.
  return {bytes.size() / unit, std::move(bytes)};
}

// An action may name tokens only up to last_token. The default case covers the actions with a
// single number, which is a token for all but set_mode, where it is a mode up to 15.
action_operands parse_operands(line_reader& line, tn_instruction action, unsigned last_token) {
  action_operands operands;
  switch (action) {
    case tn_instruction::emit_by_language:
      return operands;
    case tn_instruction::emit_literal:
      return counted(line.text(), 1);
    case tn_instruction::emit_literal_text:
      return counted(line.text(), 2);
    case tn_instruction::emit_literal_symbol:
      operands = counted(line.text(), 2);
      require(operands.nibble == 1, "a mark is one character");
      return operands;
    case tn_instruction::emit_joined:
      // At least one token is required. The list ends at the first word that does not start with a
      // digit, which leaves the comma for parse_program.
      do {
        operands.bytes += static_cast<char>(line.number(last_token));
      } while (line.at_number());
      return counted(operands.bytes, 1);
    case tn_instruction::emit_chinese_tail:
      operands.nibble = line.number(last_token);
      operands.bytes += static_cast<char>(line.number(max_byte));
      return operands;
    default:
      operands.nibble = line.number(action == tn_instruction::set_mode ? max_nibble : last_token);
      return operands;
  }
}

std::string parse_program(line_reader& line, std::span<const tn_instruction> opcodes,
                          unsigned last_token) {
  std::string program;
  // The empty program is valid; the rule still gets its score and can win.
  if (line.accept("nothing")) return program;
  do {
    const tn_instruction action = line.choose(action_words, "an action");
    const size_t opcode = std::ranges::find(opcodes, action) - opcodes.begin();
    require(opcode < opcodes.size(), "this set has no such action");
    const action_operands operands = parse_operands(line, action, last_token);
    // The text "百分之" takes 7 bytes: the opcode with a nibble of 3, then 6 bytes of GBK.
    program += static_cast<char>(opcode << 4 | operands.nibble) + operands.bytes;
  } while (line.accept(","));
  require(program.size() <= max_byte, "the program is too long");
  return program;
}

// For 20 [number] [text = "％"] -> text "百分之", integer 0 the score is 20, the tests are on tokens 0
// and 1, and the program has 7 + 1 = 8 bytes.
source_rule parse_rule(line_reader& line, std::span<const tn_instruction> opcodes) {
  source_rule rule;
  rule.score = line.number(max_byte);
  require(rule.score > 0, "a score of 0 never wins");
  rule.tests = parse_tests(line);
  line.expect("->");
  // The last token is the last one with a test, so empty brackets at the end of a rule cannot be
  // named by its actions.
  rule.program = parse_program(line, opcodes, rule.tests.back().token);
  return rule;
}

}  // namespace

std::vector<source_rule> parse_rule_source(std::string_view source) {
  std::vector<source_rule> rules;
  // Empty until the set line has been read, which is how the loop tells that line from the rules.
  // A second set line is read as a rule and fails for want of a score.
  std::span<const tn_instruction> opcodes;
  for (size_t line_number = 1; !source.empty(); ++line_number) {
    const size_t end = std::min(source.find('\n'), source.size());
    line_reader line(source.substr(0, end));
    // The last line may lack its line break, so the step past the break is held to what is left.
    source.remove_prefix(std::min(end + 1, source.size()));
    // Skipped lines still count, so the numbers in complaints match the source.
    if (line.at_end()) continue;
    try {
      if (opcodes.empty()) {
        line.expect("set");
        opcodes = line.choose(set_words, "chinese or english");
      } else {
        rules.push_back(parse_rule(line, opcodes));
      }
      // Holds for the set line and the rules alike: anything left over is a mistake.
      line.expect_end();
    } catch (const std::exception& mistake) {
      // Other exceptions raised while reading a line also leave as std::runtime_error, with the
      // line's number.
      throw std::runtime_error("line " + std::to_string(line_number) + ": " + mistake.what());
    }
  }
  return rules;
}

}  // namespace pack_writer
