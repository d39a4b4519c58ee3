/*
 * Scores the ways in which dictionary stems, with or without affixes, can cover the start of a
 * word. ena_pronounce_word searches the bare word first and, if that does not settle it, searches
 * again behind a prefix; both searches add to one list. An analysis that reaches the end of the
 * word empties the list and stands alone. Otherwise finish_parts adjusts the scores of the parts
 * and adds the fillers.
 */
#include "tts/english/word/pronouncer.h"

#include <algorithm>

#include "tts/english/letters.h"

namespace tts {
namespace {

constexpr int longest_word = 24;

// The parts of a score.
constexpr int plain_start_cost = 1;
constexpr int prefix_cost = 80;  // unless a hyphen sets the prefix off
constexpr int stem_cost = 255;   // less the entry's rank
constexpr int suffix_cost = 64;
constexpr int lone_letter_cost = 200;
constexpr int filler_cost = 255;
constexpr int shortfall_cost(int end) { return 4 * (longest_word - end); }

constexpr int shortest_filler = 3;
constexpr int shortest_rest_after_filler = 4;

// Stricter than asking for no letter: a character of class other also means that the word goes on.
bool ends_word(std::string_view text) {
  size_t length = 0;
  const en_char_class next = entn_char_class(text, length);
  return next != en_char_class::letter && next != en_char_class::other;
}

// Looks for stems after one prefix, or after none.
class stem_search {
 public:
  // The row is tested first, so that the byte before the stem is read only where there is a
  // prefix.
  stem_search(tts_context& ctx, const edict& dictionary, std::string_view word, affix_match prefix,
              en_analyses& analyses)
      : ctx_(ctx),
        dictionary_(dictionary),
        text_(en_text_from(word, prefix.length)),
        prefix_(prefix),
        start_cost_(prefix.row == no_affix || word[prefix.length - 1] == '-' ? plain_start_cost
                                                                             : prefix_cost),
        analyses_(analyses) {}

  // Answers whether it found an analysis of the whole word, which is then the only one.
  bool run() {
    const edict_candidates candidates = edict_lookup_word(ctx_, dictionary_, text_);
    if (candidates.empty()) return false;
    const edict_candidate& longest =
        *std::ranges::max_element(candidates, {}, &edict_candidate::length);
    if (longest.kind == match_kind::whole && ends_word(en_text_from(text_, longest.length)) &&
        allows(longest)) {
      return settle(analyse(longest, {}));
    }
    for (const edict_candidate& stem : candidates) {
      // One stem can add two parts, with a suffix and without, so a round starts only with 22 or
      // fewer of the 24 places taken.
      if (analyses_.size() + 1 >= en_analyses::capacity || !ctx_.ok()) break;
      if (!allows(stem)) continue;
      if (try_suffix(stem)) return true;
      if (stem.kind == match_kind::whole) add_part(analyse(stem, {}));
    }
    return false;
  }

 private:
  bool allows(const edict_candidate& stem) {
    return ena_prefix_class_allows(ctx_, dictionary_, prefix_.row, stem.entry);
  }

  en_analysis analyse(const edict_candidate& stem, affix_match suffix) {
    // A bare stem of rank 100 scores 1 + 255 - 100 = 156, and 220 with a suffix.
    const int score = start_cost_ + stem_cost - edict_entry_tag(ctx_, dictionary_, stem.entry) +
                      (suffix.row != no_affix ? suffix_cost : 0);
    return {.prefix = prefix_,
            .suffix = suffix,
            .entry = stem.entry,
            .score = static_cast<uint16_t>(score),
            .stem_length = stem.length,
            .end = static_cast<uint8_t>(prefix_.length + stem.length + suffix.length)};
  }

  bool try_suffix(const edict_candidate& stem) {
    if (stem.length < 2) return false;
    const std::string_view remainder = en_text_from(text_, stem.length);
    const affix_match suffix = ena_strip_suffix_lookup(ctx_, dictionary_, remainder,
                                                       en_text_before(text_, stem.length), stem);
    if (suffix.row == no_affix) return false;
    // Only a suffix with no letter after it settles the word. Otherwise stem and suffix are one
    // part among others, and the search goes on.
    if (!en_letter_at(remainder, suffix.length)) return settle(analyse(stem, suffix));
    add_part(analyse(stem, suffix));
    return false;
  }

  // The less a part covers, the more it pays: one of score 156 that ends after 5 bytes gets 4 *
  // (24 - 5) = 76 on top. A lone letter costs 201 whatever its rank.
  void add_part(en_analysis part) {
    part.score =
        part.end == 1 ? start_cost_ + lone_letter_cost : part.score + shortfall_cost(part.end);
    analyses_.push_back(part);
  }

  bool settle(const en_analysis& whole) {
    // This also drops the parts that the search without a prefix left in the shared list.
    analyses_.clear();
    analyses_.push_back(whole);
    return true;
  }

  tts_context& ctx_;
  const edict& dictionary_;
  std::string_view text_;
  affix_match prefix_;
  int start_cost_;
  en_analyses& analyses_;
};

// Cuts close to either end of the word are made dearer, and the letter trees get their chances.
void finish_parts(en_analyses& analyses, int letters) {
  // With 8 letters the margin is 3, so parts that end at 3 or before, or at 5 or after, pay 4 *
  // (24 - 3) = 84 more.
  const int margin = letters / 4 + 1;
  for (en_analysis& part : analyses) {
    if (part.end <= margin || part.end >= letters - margin) part.score += shortfall_cost(margin);
  }
  const auto add_filler = [&](int end) {
    en_analysis filler;
    filler.score = filler_cost;
    filler.end = end;
    analyses.push_back(filler);
  };
  add_filler(letters);
  // Seven letters are the fewest that get a filler for their start alone, split 3 and 4.
  for (int end = shortest_filler; end <= letters - shortest_rest_after_filler; ++end) {
    add_filler(end);
  }
}

}  // namespace

en_analyses ena_pronounce_word(tts_context& ctx, const edict& dictionary, std::string_view word) {
  en_analyses analyses;
  // Ends and stem lengths are kept in one byte, so nothing past 255 bytes may be matched.
  word = en_text_before(word, UINT8_MAX);
  const size_t letters = en_leading_letters(word, longest_word);
  if (letters == 0) return analyses;

  bool settled = stem_search(ctx, dictionary, word, {}, analyses).run();
  if (!settled && ctx.ok()) {
    const affix_match prefix = ena_find_prefix(word);
    settled = prefix.row != no_affix && stem_search(ctx, dictionary, word, prefix, analyses).run();
  }
  // A failure halfway can leave parts behind. They go before the fillers are added, so that the
  // result stays empty.
  if (!ctx.ok()) analyses.clear();
  if (!settled && !analyses.empty()) finish_parts(analyses, static_cast<int>(letters));
  return analyses;
}

}  // namespace tts
