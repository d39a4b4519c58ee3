/*
 * Chooses, for each reading and each toneless syllable, the one GB 2312 character that best stands
 * for ideographs read that way. The constructor ranks the characters that have a reading of their
 * own and keeps the lowest rank under both keys; of() then looks up an ideograph's reading, first
 * with its tone and then without. The object refers to the sources it was built from, so they must
 * outlive it.
 */
#include "default_pack/stand_ins.h"

#include <limits>
#include <set>
#include <tuple>

#include "gbk_literal.h"
#include "support/text/gbk.h"

namespace default_pack {
namespace {

// These are read out for digits, and are better left to mean numbers.
constexpr std::string_view number_characters = "零一二三四五六七八九十百千万亿两点幺"_gbk;

// Compares whole characters, since a plain find on the bytes could match the second byte of one
// character and the first of the next.
bool reads_numbers(std::string_view character) {
  for (size_t at = 0; at < number_characters.size(); at += wide) {
    if (number_characters.substr(at, wide) == character) return true;
  }
  return false;
}

// A numeral or a measure word, such as 月, joins the numbers beside it.
bool counts(const sources& from, std::string_view character) {
  const auto word = from.words.find(character);
  return word != from.words.end() &&
         (word->second.tag.starts_with('m') || word->second.tag.starts_with('q'));
}

// Each character of GB 2312 with every reading that it has in a word or alone.
by_text<std::set<std::string>> readings_of_characters(const sources& from) {
  by_text<std::set<std::string>> readings;
  for (const auto& [text, word_readings] : from.readings) {
    for (size_t i = 0; i < word_readings.size(); ++i) {
      readings[text.substr(wide * i, wide)].insert(word_readings[i]);
    }
  }
  return readings;
}

// The reading of the character on its own, which a given name gives it.
const std::string& own_reading(const sources& from, const std::string& character) {
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  static const std::string none;
  const auto found = from.readings.find(character);
  return found != from.readings.end() && found->second.size() == 1 ? found->second[0] : none;
}

// "zhe2" gives "zhe". The result is a view into the argument.
std::string_view without_tone(std::string_view reading) {
  return reading.substr(0, reading.find_first_of("0123456789"));
}

void keep_better(std::map<std::string, stand_ins::candidate, std::less<>>& best,
                 std::string_view key, const stand_ins::candidate& offered) {
  const auto [kept, added] = best.try_emplace(std::string(key), offered);
  // On equal ranks the earlier offer stays. The constructor offers characters in the byte order of
  // their GBK codes, so the result is the same on each run.
  if (!added && offered.rank < kept->second.rank) kept->second = offered;
}

}  // namespace

stand_ins::stand_ins(const sources& from) : from_(from) {
  by_text<size_t> name_rank;
  for (size_t rank = 0; rank < from.given_names.size(); ++rank) {
    // A character that is listed twice keeps its first and therefore better rank.
    name_rank.try_emplace(from.given_names[rank], rank);
  }
  for (const auto& [character, readings] : readings_of_characters(from)) {
    if (from.names.barred.contains(character) || reads_numbers(character) ||
        counts(from, character))
      continue;
    const std::string& reading = own_reading(from, character);
    if (reading.empty()) continue;
    const auto named = name_rank.find(character);
    const auto word = from.words.find(character);
    // Tuples compare from the left and false sorts before true, so a later field matters only when
    // the earlier ones tie. A character outside the given names gets the largest rank. The count
    // is made signed and then negated, so that the commoner character sorts lower: -500 comes
    // before -20.
    const candidate offered{
        {from.names.listed_surnames.contains(character), readings.size() > 1,
         named != name_rank.end() ? named->second : std::numeric_limits<size_t>::max(),
         -static_cast<int64_t>(word != from.words.end() ? word->second.count : 0)},
        support::gbk_code(character)};
    keep_better(by_reading_, reading, offered);
    keep_better(by_syllable_, without_tone(reading), offered);
  }
}

uint16_t stand_ins::of(char16_t ideograph) const {
  const auto reading = from_.ideograph_readings.find(ideograph);
  if (reading == from_.ideograph_readings.end()) return 0;
  // An exact reading is preferred even if the syllable has a better ranked character in another
  // tone.
  if (const auto found = by_reading_.find(reading->second); found != by_reading_.end()) {
    return found->second.code;
  }
  const auto found = by_syllable_.find(without_tone(reading->second));
  return found != by_syllable_.end() ? found->second.code : 0;
}

}  // namespace default_pack
