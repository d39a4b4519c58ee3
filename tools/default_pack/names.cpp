#include "default_pack/names.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace default_pack {
namespace {

// The engine knows 'x', 'y', 'k' and 's'; the other letters are ones that it gives no meaning.
enum name_class : char {
  surname = 'x',
  middle_character = 'a',  // the first of a given name's two
  last_character = 'b',
  given_name = 'g',          // a word of two characters
  surname_and_middle = 'y',  // likewise
  full_name = 'w',
  before_name = 'c',
  after_name = 't',
  end_of_run = 'k',
  between_names = 'j',  // 和 in 曾海燕和李娜
  any_word = 's',       // 8 steps for a word of one character, none for a longer one
};

// Evidence is a natural logarithm of odds. The engine counts it in whole steps from a neutral
// weight.
constexpr double steps_per_unit = 8;
constexpr int neutral_weight = 178;
constexpr int highest_weight = 254;
constexpr int end_of_run_weight = 224;

constexpr double impossible = -std::numeric_limits<double>::infinity();

// Hardly a rule could make up for less evidence than this, so the class is left out.
constexpr double least_evidence = -8;

// The odds against a name at any one word, and what its neighbours take off them. Tuned on contact
// lists, where names should be found, and on running text, where few should.
constexpr double odds_against_name = 4.5;

struct neighbour {
  char letter;  // 0 for any or none
  int weight;
  double evidence;
};
// The grammar takes the best name that begins at a word before it looks at the next word. A rule
// that passes over one word lets a name that begins there compete, so a weak surname at the end
// of a firm gives way to a strong one after it: 中国北车王文杰 is 车|王文杰, not 车王文|杰. The
// name must be clearly the better one, or a name that begins one word earlier would be taken by
// this rule before its own word is reached.
constexpr int any_word_weight = neutral_weight + 8;
constexpr neighbour left_neighbours[] = {
    {0, neutral_weight, 0}, {before_name, highest_weight, 5}, {any_word, any_word_weight, -3}};
// 和 between two names ends the first less surely than the end of the run does: with more, a
// surname before a word of running text becomes a person (加装折棚门和翻板).
constexpr int between_names_weight = end_of_run_weight;
constexpr neighbour right_neighbours[] = {{0, neutral_weight, 0},
                                          {end_of_run, end_of_run_weight, 3.5},
                                          {after_name, highest_weight, 5.5},
                                          {between_names, between_names_weight, 2}};

// The pieces in which a name may arrive, and the share of names with a given name of that length:
// about a third of names, old or new, have a given name of one character.
constexpr double short_names = 0.35;
constexpr double long_names = 1 - short_names;
// After a surname of two characters, two given names in three have one: 诸葛亮, 欧阳锋.
constexpr double short_names_after_two = 0.65;
const struct {
  std::string pieces;
  double share;
} shapes[] = {{{surname, last_character}, short_names},
              {{surname, middle_character, last_character}, long_names},
              {{surname, given_name}, long_names},
              {{surname_and_middle, last_character}, long_names},
              {{full_name}, 1}};

// What is added to the dictionary's counts. Its names are mostly of the last century and of novels.
constexpr double any_surname_count = 5;
constexpr double any_character_count = 0.5;
constexpr double favoured_character_count = 100;

// The share of given names that are chosen as a whole, as 建国 and 海燕 are.
constexpr double known_pairs = 0.3;

// The dictionary takes many things for persons (雷达站, 舒适性), so it is believed only of a word
// that is this much more like its names than like its other words.
constexpr double least_person_evidence = 6.5;

// A well-known place or body, on either side of a name, tells less than a listed word does.
constexpr uint32_t least_place_count = 100;
constexpr uint8_t place_weight = highest_weight - 16;

int steps_of(double evidence) { return static_cast<int>(std::lround(evidence * steps_per_unit)); }

}  // namespace

void name_model::place::count(std::string_view text, double times) {
  counts_[std::string(text)] += times;
  total_ += times;
}

double name_model::place::probability(std::string_view text) const {
  const auto found = counts_.find(text);
  return found != counts_.end() ? std::log(found->second / total_) : impossible;
}

name_model::name_model(const sources& from) : lists_(from.names) {
  count_dictionary(from);
  for (const std::string& text : lists_.surnames) surname_.count(text, any_surname_count);
  for (const auto& [text, word] : from.words) {
    if (text.size() != wide) continue;
    const double times =
        lists_.favoured.contains(text) ? favoured_character_count : any_character_count;
    count_given(middle_, text, times);
    count_given(last_, text, times);
    for (place& where : other_words_) where.count(text, any_character_count);
  }
}

// Each word counts once, however famous its bearer. "Persons" of two characters are too often none,
// but after a surname of two a given name of one is common: 诸葛亮, 欧阳锋.
void name_model::count_dictionary(const sources& from) {
  for (const auto& [text, word] : from.words) {
    const size_t split = surname_size(text);
    if (looks_like_name(text, word) && text.size() == split + 2 * wide) {
      surname_.count(text.substr(0, split), 1);
      count_given(middle_, text.substr(split, wide), 1);
      count_given(last_, text.substr(split + wide), 1);
      pair_.count(text.substr(split), 1);
    } else if (looks_like_name(text, word) && split == 2 * wide && text.size() == 3 * wide) {
      surname_.count(text.substr(0, split), 1);
      count_given(last_, text.substr(split), 1);
    } else if (text.size() == 3 * wide && !word.tag.starts_with("nr")) {
      for (size_t i = 0; i < 3; ++i) other_words_[i].count(text.substr(wide * i, wide), 1);
    }
  }
}

void name_model::count_given(place& where, std::string_view character, double times) {
  if (!lists_.barred.contains(character)) where.count(character, times);
}

// 0 if the text begins with no surname.
size_t name_model::surname_size(std::string_view text) const {
  for (const size_t size : {2 * wide, wide}) {
    if (text.size() >= size && lists_.surnames.contains(text.substr(0, size))) return size;
  }
  return 0;
}

double name_model::as_given_name(std::string_view text) const {
  if (text.size() == wide) return last_.probability(text);
  if (text.size() != 2 * wide) return impossible;
  const double apart =
      middle_.probability(text.substr(0, wide)) + last_.probability(text.substr(wide));
  if (apart == impossible) return impossible;
  return std::log(std::lerp(std::exp(apart), std::exp(pair_.probability(text)), known_pairs));
}

double name_model::as_full_name(std::string_view text) const {
  const size_t split = surname_size(text);
  const std::string_view given = text.substr(split);
  const double short_share = split == 2 * wide ? short_names_after_two : short_names;
  return surname_.probability(text.substr(0, split)) + as_given_name(given) +
         std::log(given.size() == wide ? short_share : 1 - short_share);
}

// By its last three characters.
double name_model::as_other_word(std::string_view text) const {
  text.remove_prefix(text.size() - 3 * wide);
  double sum = 0;
  for (size_t i = 0; i < 3; ++i) sum += other_words_[i].probability(text.substr(wide * i, wide));
  return sum;
}

bool name_model::looks_like_name(std::string_view text, const counted_word& word) const {
  const size_t split = surname_size(text);
  return (word.tag == "nr" || word.tag == "nrfg") && split != 0 && text.size() > split &&
         text.size() <= split + 2 * wide;
}

bool name_model::is_person(std::string_view text, const counted_word& word) const {
  return text.size() > 2 * wide && looks_like_name(text, word) &&
         as_full_name(text) - as_other_word(text) > least_person_evidence;
}

std::vector<pack_writer::weighted_letter> name_model::classes_of(std::string_view text,
                                                                 const counted_word& word,
                                                                 double as_word) const {
  std::vector<pack_writer::weighted_letter> classes;
  const auto add = [&](name_class letter, double in_name) {
    const double evidence = in_name - as_word;
    if (evidence < least_evidence) return;
    const int weight = std::min(neutral_weight + steps_of(evidence), highest_weight);
    classes.push_back({letter, static_cast<uint8_t>(weight)});
  };
  const bool before = lists_.before_names.contains(text);
  const bool after = lists_.after_names.contains(text);

  add(surname, surname_.probability(text));
  add(middle_character, middle_.probability(text));
  add(last_character, last_.probability(text));
  if (text.size() == 2 * wide) {
    add(surname_and_middle,
        surname_.probability(text.substr(0, wide)) + middle_.probability(text.substr(wide)));
    if (!before && !after) add(given_name, as_given_name(text));
  }
  if (!before && !after) add(full_name, as_full_name(text));
  if (before) classes.push_back({before_name, highest_weight});
  if (after) classes.push_back({after_name, highest_weight});
  if (lists_.between_names.contains(text)) classes.push_back({between_names, between_names_weight});
  if (!before && !after && text.size() > wide && (word.tag == "ns" || word.tag == "nt") &&
      word.count >= least_place_count) {
    classes.insert(classes.end(), {{before_name, place_weight}, {after_name, place_weight}});
  }
  return classes;
}

std::vector<pack_writer::merge_rule> name_grammar() {
  // A threshold cannot be negative. So a neighbour weighs more than it should, and the threshold
  // takes the excess back.
  const auto excess = [](const neighbour& n) {
    return n.weight - neutral_weight - steps_of(n.evidence);
  };
  std::vector<pack_writer::merge_rule> rules;
  for (const auto& shape : shapes) {
    for (const neighbour& left : left_neighbours) {
      for (const neighbour& right : right_neighbours) {
        std::string classes = left.letter + shape.pieces + right.letter;
        std::erase(classes, '\0');
        const int threshold =
            steps_of(odds_against_name - std::log(shape.share)) + excess(left) + excess(right);
        rules.push_back({.classes = classes,
                         .threshold = static_cast<uint16_t>(threshold),
                         .first = static_cast<uint8_t>(left.letter != 0 ? 2 : 1),
                         .count = static_cast<uint8_t>(shape.pieces.size())});
      }
    }
  }
  return rules;
}

}  // namespace default_pack
