// The closing mark gives a sentence its type; an English question is told apart by its first word.
#include "tts/core/normalise/sentences.h"

#include <algorithm>

#include "tts/core/normalise/dotted_units.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// Before the input has ended, a break this near the window's end may yet turn out to be none.
constexpr size_t uncertain_tokens = 9;
// Tokens held back when no break is found and more input is to come: with 64 in the window, the
// limit is 44.
constexpr size_t kept_without_break = 20;

// Stands for no position, since 0 is a valid one.
constexpr size_t none = SIZE_MAX;

constexpr std::string_view conjunctions[] = {"and", "or", "but"};

constexpr std::string_view auxiliaries[] = {
    "am",      "are",    "aren't",    "can",   "can't",   "could",   "couldn't", "dare",
    "daren't", "did",    "didn't",    "do",    "does",    "doesn't", "don't",    "had",
    "hadn't",  "has",    "hasn't",    "have",  "haven't", "is",      "isn't",    "may",
    "might",   "must",   "mustn't",   "need",  "needn't", "ought",   "oughtn't", "shall",
    "shan't",  "should", "shouldn't", "used",  "usedn't", "was",     "wasn't",   "were",
    "weren't", "will",   "won't",     "would", "wouldn't"};

constexpr std::string_view question_words[] = {"how",   "what", "when",  "where",
                                               "which", "who",  "whose", "why"};

// Unknown also means that the symbol ends no sentence. A token that is no symbol has code 0 and
// lands there too.
sentence_type type_ended_by(uint16_t symbol) {
  switch (symbol) {
    case u'．'_gbk:
    case u'。'_gbk:
      return sentence_type::statement;
    case u'？'_gbk:
      return sentence_type::question;
    case u'！'_gbk:
      return sentence_type::exclamation;
    default:
      return sentence_type::unknown;
  }
}

bool is_comma(uint16_t symbol) {
  return symbol == u'，'_gbk || symbol == u'：'_gbk || symbol == u'；'_gbk;
}

// The earlier position is kept for when the latest lies too near the end of the window to be
// relied on.
struct last_two {
  size_t latest = none;
  size_t previous = none;
};

struct breaks {
  last_two ends;
  last_two commas;
};

void note(last_two& seen, size_t k) { seen = {k, seen.latest}; }

// Addresses and abbreviations are stepped over whole, so a full stop inside one is not flagged and
// splits nothing.
breaks flag_breaks(tn_window& window) {
  breaks found;
  for (size_t k = 0; k < window.count;) {
    size_t covered = tn_match_address(window, k);
    if (covered == 0) covered = tn_match_abbrev(window, k);
    const uint16_t symbol = symbol_at(window, k);
    if (covered != 0) {
      k += covered;
    } else if (type_ended_by(symbol) != sentence_type::unknown) {
      // The symbols right behind the mark are skipped, so ？！ gives one end, at the question mark,
      // and the sentence counts as a question.
      token_at(window, k).ends_sentence = true;
      note(found.ends, k++);
      while (class_at(window, k) == token_class::symbol) ++k;
    } else if (is_comma(symbol)) {
      token_at(window, k).is_comma = true;
      note(found.commas, k++);
    } else {
      ++k;
    }
  }
  return found;
}

// Sentence ends are preferred to commas. The answer counts from the current token, not from slot
// 0.
size_t choose_limit(const tn_window& window, const breaks& found) {
  // No more input can change the breaks now, so the latest one holds however near the end it lies.
  if (window.input_ended) {
    if (found.ends.latest != none) return found.ends.latest;
    if (found.commas.latest != none) return found.commas.latest;
    return window.count > 0 ? window.count - 1 : 0;
  }
  for (const last_two& seen : {found.ends, found.commas}) {
    // With 30 tokens, a break at 20 is 10 from the end and is taken; one at 21 is 9 away and is
    // passed over.
    if (seen.latest != none && window.count - seen.latest > uncertain_tokens) return seen.latest;
    // The earlier break is taken without the distance test. If there is none, the commas get their
    // turn.
    if (seen.previous != none) return seen.previous;
  }
  return window.count > kept_without_break ? window.count - kept_without_break : 0;
}

// An empty word matches no entry, so a missing word needs no test of its own in the callers.
bool is_listed(std::string_view word, std::span<const std::string_view> list) {
  return std::ranges::any_of(list, [&](auto entry) { return equal_ignoring_case(word, entry); });
}

// The word at k, with the rest of a contraction that was typed with a quotation mark: isn‘t.
std::string_view contracted_word(const tn_window& window, size_t k, std::span<char, 8> room) {
  const std::string_view word = letters_at(window, k);
  const std::string_view rest = letters_at(window, k + 2);
  // A contraction typed with an apostrophe has already been joined into one token, so it passes
  // through here as a plain word.
  if (!is_symbol(window, k + 1, u'‘'_gbk) || rest.empty() ||
      word.size() + 1 + rest.size() > room.size()) {
    return word;
  }
  // The mark takes two bytes in the window, so the parts are put together in the caller's room,
  // which must outlive the answer.
  mem_copy(room.data(), word.data(), word.size());
  room[word.size()] = '\'';
  mem_copy(&room[word.size() + 1], rest.data(), rest.size());
  return {room.data(), word.size() + 1 + rest.size()};
}

sentence_type question_opened_by(const tn_window& window, size_t k) {
  char room[8];
  std::string_view word = contracted_word(window, k, room);
  if (is_listed(word, auxiliaries)) return sentence_type::yes_no_question;
  // Lets what's and who's count as what and who. The auxiliaries are tested before this, with the
  // word still whole.
  if (word.ends_with("'s") || word.ends_with("'S")) word.remove_suffix(2);
  return is_listed(word, question_words) ? sentence_type::open_question : sentence_type::question;
}

// Answers `end` when no word is left; the callers pass the closing mark there, which reads as an
// empty word.
size_t next_word(const tn_window& window, size_t k, size_t end) {
  while (k < end && letters_at(window, k).empty()) ++k;
  return k;
}

// Looks at the opening word, past one leading conjunction, and then at the word after each comma
// until one settles the type. In "If it rains, will you come?" the word If settles nothing, and
// will makes it a yes-no question.
sentence_type english_question_type(const tn_window& window, size_t begin, size_t end) {
  size_t first_word = next_word(window, begin, end);
  if (is_any_word(window, first_word, conjunctions)) {
    first_word = next_word(window, first_word + 1, end);
  }
  sentence_type type = question_opened_by(window, first_word);
  for (size_t k = begin; k < end && type == sentence_type::question; ++k) {
    if (!is_symbol(window, k, u'，'_gbk)) continue;
    type = question_opened_by(window, next_word(window, k, end));
  }
  return type;
}

}  // namespace

// The limit is turned into a slot number here: with 12 slots consumed, token 7 is slot 19.
size_t tn_split_sentence(tn_window& window) {
  return window.first + choose_limit(window, flag_breaks(window));
}

// Relies on the ends flagged by tn_split_sentence and on the languages already given to the
// tokens.
void tn_mark_sentence_type(tn_window& window, token_language text_language) {
  size_t begin = 0;
  for (size_t k = 0; k < window.count; ++k) {
    const tn_token& token = token_at(window, k);
    // A change of language starts a new stretch, so the tokens before it do not get the type of
    // the mark that follows.
    if (token.language != token_at(window, begin).language) begin = k;
    if (!token.ends_sentence) continue;

    const token_language language =
        token.language == token_language::undecided ? text_language : token.language;
    sentence_type type = type_ended_by(symbol_at(window, k));
    if (type == sentence_type::question && language == token_language::english) {
      type = english_question_type(window, begin, k);
    }
    // Leaves `begin` on the token behind the mark, where the next sentence starts.
    for (; begin <= k; ++begin) token_at(window, begin).sentence = type;
  }
}

}  // namespace tts
