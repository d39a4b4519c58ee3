// How far apart two texts sound: an edit distance over characters, in which the price of a
// substitution is itself an edit distance over the two characters' phones.
#include "fuzzy_match/scoring.h"

#include <algorithm>
#include <numeric>

#include "fuzzy_match/instance.h"

namespace fuzzy_match {
namespace {

// Dropping one character and adding another costs 14, more than the dearest substitution at (1 +
// 0.01) * 10 = 10.1, so a mismatch in place is cheaper than two gaps.
constexpr float character_gap_cost = 7;
constexpr float character_cost_scale = 10;
constexpr double homophone_distance = 0.01;  // Keeps the very character ahead of its homophones.
constexpr size_t max_merged_words = 3;

// Cost tables put their two most confusable pairs of phones at these ids.
constexpr std::pair<PhoneCode, PhoneCode> alike_phones[] = {{11, 12}, {23, 24}};

float min_of_three(float a, float b, float c) { return std::min({a, b, c}); }

bool starts_with_phone(std::span<const PhoneCode> codes) {
  return !codes.empty() && codes[0] >= 0 && codes[0] <= last_phone;
}

// minmax puts the smaller code first, so 12 against 11 is looked up as {11, 12}. Each entry of
// alike_phones must therefore list its smaller id first.
bool codes_alike(PhoneCode a, PhoneCode b) {
  const std::pair<PhoneCode, PhoneCode> ordered = std::minmax(a, b);
  return a == b || std::ranges::count(alike_phones, ordered) != 0;
}

// Compares the whole query with the candidate's characters from `start` on. The caller must make
// sure that start plus the query's length stays within the candidate, since nothing is checked
// here. One alike character lowers the grade of the whole run, and an empty query grades as equal.
RunGrade grade_run(const PhoneItem& query, const PhoneItem& candidate, size_t start) {
  RunGrade grade = RunGrade::equal;
  for (const Character& wanted : query.characters) {
    const Character& found = candidate.characters[start++];
    if (wanted.bytes == found.bytes) continue;
    if (!std::ranges::equal(wanted.syllable.codes(), found.syllable.codes(), codes_alike)) {
      return RunGrade::none;
    }
    grade = RunGrade::alike;
  }
  return grade;
}

// How many characters of each text an alignment has used up.
struct Position {
  size_t query = 0;
  size_t candidate = 0;
};

struct Step {
  float distance = 0;
  Position from;
};

// The cheapest way to each position.
class AlignmentTable {
 public:
  // Row 0 and column 0 stand for an empty prefix, hence the extra one in each direction. Only gaps
  // lead along these borders: three query characters against nothing cost 21.
  explicit AlignmentTable(Position end)
      : width_(end.candidate + 1), steps_((end.query + 1) * width_) {
    for (size_t k = 1; k <= end.query; ++k) (*this)[{k, 0}] = after({k - 1, 0}, character_gap_cost);
    for (size_t i = 1; i <= end.candidate; ++i) {
      (*this)[{0, i}] = after({0, i - 1}, character_gap_cost);
    }
  }

  Step& operator[](Position at) { return steps_[at.query * width_ + at.candidate]; }
  // Reads the distance stored at `from`, so that position must have been filled already.
  Step after(Position from, float cost) { return {(*this)[from].distance + cost, from}; }

 private:
  // Must stay declared before steps_, whose initializer multiplies by it.
  size_t width_;
  std::vector<Step> steps_;
};

// The first of equally cheap steps wins.
Step cheapest(std::initializer_list<Step> steps) {
  return std::min(steps, [](const Step& a, const Step& b) { return a.distance < b.distance; });
}

bool has_listed_word(const PhoneItem& item, const PhonePairTable& pairs) {
  return std::ranges::any_of(
      item.words, [&](const std::string& word) { return pairs.word_ids.contains(word); });
}

// The last word, the last two and the last three that end with the first `used` characters.
std::vector<std::string> trailing_phrases(const PhoneItem& item, size_t used) {
  // Needs `used` to be at least 1. With words 北京 and 大学 and four characters used, the result is
  // 大学, then 北京大学. Inside a word there are no phrases.
  std::vector<std::string> phrases;
  if (!item.characters[used - 1].ends_word) return phrases;
  std::string phrase;
  for (int word = word_of_char(used - 1, item); word > 0; --word) {
    phrase.insert(0, item.words[word - 1]);
    // Two bytes count as one character. A phrase longer than the used characters would make
    // merge_words subtract below zero.
    if (phrases.size() == max_merged_words || phrase.size() / 2 > used) break;
    // A one-byte phrase would count as zero characters, and a step over it would not move back in
    // the table.
    if (phrase.size() >= 2) phrases.push_back(phrase);
  }
  return phrases;
}

// Lets the most similar pair of trailing phrases stand for each other, if that beats `diagonal`.
Step merge_words(const PhoneItem& query, const PhoneItem& candidate, const PhonePairTable& pairs,
                 AlignmentTable& table, Position at, Step diagonal) {
  // Distance 1 means no similarity at all. It stands for "no pair found", and as the first of
  // equals it also wins over pairs of similarity 0.
  Step merge = {1, at};
  for (const std::string& a : trailing_phrases(query, at.query)) {
    for (const std::string& b : trailing_phrases(candidate, at.candidate)) {
      const Position before = {at.query - a.size() / 2, at.candidate - b.size() / 2};
      merge = cheapest({merge, {1 - pairs.similarity(a, b), before}});
    }
  }
  if (merge.distance >= 1) return diagonal;
  // A pair of similarity 0.8 adds 10 * 0.2 = 2 to the distance before both phrases. On a tie the
  // diagonal stays.
  return cheapest({diagonal, table.after(merge.from, character_cost_scale * merge.distance)});
}

void prepend_characters(const PhoneItem& item, size_t begin, size_t end, std::string& text) {
  // A side that used no character in this step shows "#" opposite the other side's character.
  if (begin == end) text.insert(0, "#");
  while (end > begin) text.insert(0, item.characters[--end].text());
}

// Follows the `from` links back from the end, so both sides grow at the front. Each link lowers at
// least one coordinate, which ends the loop at {0, 0}. Aligning 北京 with 北 spells "北京 北#".
std::string spell_alignment(const PhoneItem& query, const PhoneItem& candidate,
                            AlignmentTable& table, Position at) {
  std::string query_side;
  std::string candidate_side;
  while (at.query > 0 || at.candidate > 0) {
    const Position from = table[at].from;
    prepend_characters(query, from.query, at.query, query_side);
    prepend_characters(candidate, from.candidate, at.candidate, candidate_side);
    at = from;
  }
  return query_side + ' ' + candidate_side;
}

}  // namespace

bool same_word_run(const PhoneItem& query, const PhoneItem& candidate) {
  // Written as a sum because the difference of the sizes would wrap around when the candidate is
  // the shorter one.
  for (size_t start = 0; start + query.characters.size() <= candidate.characters.size(); ++start) {
    if (grade_run(query, candidate, start) != RunGrade::none) return true;
  }
  return false;
}

RunGrade head_tail_match(const PhoneItem& query, const PhoneItem& candidate) {
  // Must come before the subtraction, which is unsigned.
  if (candidate.characters.size() < query.characters.size()) return RunGrade::none;
  const size_t tail = candidate.characters.size() - query.characters.size();
  // Relies on the numeric order of RunGrade: none, alike, equal.
  return std::max(grade_run(query, candidate, 0), grade_run(query, candidate, tail));
}

int word_of_char(size_t character, const PhoneItem& item) {
  if (character >= item.characters.size()) return -1;
  const auto so_far = std::span(item.characters).first(character + 1);
  // For two words of two characters each, characters 0 to 3 give 0, 1, 1 and 2. Where a word ends,
  // the result minus 1 is thus that word's index.
  return static_cast<int>(std::ranges::count_if(so_far, &Character::ends_word));
}

// Edit distance with gaps of 1, divided by the longer length; the early return also keeps that
// divisor above zero. The column lives in the instance to reuse its memory, so two threads must
// not run this on one instance at once.
float FuzzyMatchInst::phone_distance(std::span<const PhoneCode> a, std::span<const PhoneCode> b) {
  if (!starts_with_phone(a) || !starts_with_phone(b)) return 1;

  // One column of the table at a time.
  std::vector<float>& column = phone_distances_;
  column.resize(a.size() + 1);
  std::iota(column.begin(), column.end(), 0.0F);
  for (const PhoneCode code : b) {
    // Keeps the old top value for the first substitution while the top moves on to the cost of one
    // more code of `b` against nothing.
    float diagonal = column[0]++;
    for (size_t i = 1; i <= a.size(); ++i) {
      // Two no_phone codes do not count as equal; their price comes from the cost table.
      const bool same = a[i - 1] == code && code != no_phone;
      const float substituted = diagonal + (same ? 0 : state_.phone_costs.cost(a[i - 1], code));
      // Saves the previous column's value before it is overwritten, as the next row needs it. At
      // this point column[i - 1] is already new and column[i] still old.
      diagonal = column[i];
      column[i] = min_of_three(column[i - 1] + 1, column[i] + 1, substituted);
    }
  }
  return column.back() / static_cast<float>(std::max(a.size(), b.size()));
}

// Returns 0 for identical texts and 1 if either is empty, in which case `alignment` is left
// untouched. Texts that differ in every character can come out slightly above 1, at 1.01.
float FuzzyMatchInst::align_score(const PhoneItem& query, const PhoneItem& candidate,
                                  std::string* alignment, unsigned cost_type) {
  const Position end = {query.characters.size(), candidate.characters.size()};
  if (end.query == 0 || end.candidate == 0) return 1;

  const auto substitution_cost = [&](const Character& a, const Character& b) {
    if (a.bytes == b.bytes) return 0.0F;
    const float distance =
        cost_type == cost_by_phones
            ? std::min(1.0F, phone_distance(a.syllable.codes(), b.syllable.codes()))
            : 1;
    // Different characters with the same phones cost 0.1, wholly unlike ones 10.1.
    return static_cast<float>((distance + homophone_distance) * character_cost_scale);
  };
  const PhonePairTable& pairs = state_.phone_costs.word_pairs;
  // Saves every cell the phrase search when either text has no listed word.
  const bool merging = (cost_type == cost_by_word_pairs || cost_type == cost_by_phones) &&
                       has_listed_word(query, pairs) && has_listed_word(candidate, pairs);

  AlignmentTable table(end);
  // Row by row, so that the three neighbours and any earlier position a merge starts from are
  // final when they are read.
  for (size_t k = 1; k <= end.query; ++k) {
    for (size_t i = 1; i <= end.candidate; ++i) {
      Step diagonal = table.after(
          {k - 1, i - 1}, substitution_cost(query.characters[k - 1], candidate.characters[i - 1]));
      if (merging) diagonal = merge_words(query, candidate, pairs, table, {k, i}, diagonal);
      // On a tie a gap wins over the diagonal, which decides how the alignment is spelled.
      table[{k, i}] = cheapest({table.after({k - 1, i}, character_gap_cost),
                                table.after({k, i - 1}, character_gap_cost), diagonal});
    }
  }

  if (alignment != nullptr) *alignment = spell_alignment(query, candidate, table, end);
  // One missing character out of two gives 7 / (10 * 2) = 0.35.
  const auto longer = static_cast<float>(std::max(end.query, end.candidate));
  return table[end].distance / (character_cost_scale * longer);
}

}  // namespace fuzzy_match
