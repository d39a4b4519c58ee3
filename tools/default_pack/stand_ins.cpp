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

bool reads_numbers(std::string_view character) {
  for (size_t at = 0; at < number_characters.size(); at += wide) {
    if (number_characters.substr(at, wide) == character) return true;
  }
  return false;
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

}  // namespace

stand_ins::stand_ins(const sources& from) : from_(from) {
  by_text<size_t> name_rank;
  for (size_t rank = 0; rank < from.given_names.size(); ++rank) {
    name_rank.try_emplace(from.given_names[rank], rank);
  }
  // Lower is better: a character of names before any other, then the more common one.
  using rank = std::tuple<size_t, int64_t>;
  std::map<std::string, rank, std::less<>> best;
  for (const auto& [character, readings] : readings_of_characters(from)) {
    if (readings.size() != 1 || from.names.barred.contains(character) || reads_numbers(character))
      continue;
    const auto named = name_rank.find(character);
    const auto word = from.words.find(character);
    const rank here{named != name_rank.end() ? named->second : std::numeric_limits<size_t>::max(),
                    -static_cast<int64_t>(word != from.words.end() ? word->second.count : 0)};
    const std::string& reading = *readings.begin();
    const auto kept = best.find(reading);
    if (kept == best.end() || here < kept->second) {
      best[reading] = here;
      by_reading_[reading] = support::gbk_code(character);
    }
  }
}

uint16_t stand_ins::of(char16_t ideograph) const {
  const auto reading = from_.ideograph_readings.find(ideograph);
  if (reading == from_.ideograph_readings.end()) return 0;
  const auto found = by_reading_.find(reading->second);
  return found != by_reading_.end() ? found->second : 0;
}

}  // namespace default_pack
