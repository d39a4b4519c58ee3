// Seeded names of two and three characters that all sound different, and ways to mishear them.
#pragma once

#include <array>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace fuzzy_match {

// A value type: make() draws the names, line() gives the input for an index, and form() of a
// misheard() copy gives a query for it.
class RandomName {
 public:
  // The fixed seed gives the same names on each run. Sounds must differ, so count cannot exceed
  // the 460^2 + 460^3 names that 23 initials and 20 finals allow; beyond that the loop would not
  // end.
  static std::vector<RandomName> make(size_t count) {
    std::mt19937 random(1);
    std::set<std::vector<Sound>> seen;
    std::vector<RandomName> names;
    while (names.size() < count) {
      RandomName name;
      name.sounds_.resize(random() % 5 == 0 ? 2 : 3);
      for (Sound& sound : name.sounds_) {
        // Braces evaluate from left to right, which keeps the order of the random draws fixed.
        sound = {skewed_choice(initials, random), skewed_choice(finals, random)};
        // First bytes run from 0xB0 to 0xC3; misheard() relies on that range.
        name.text_ += static_cast<char>(0xB0 + random() % 20);
        name.text_ += static_cast<char>(0xA1 + random() % 94);
      }
      // A name whose sounds are taken is dropped, so a query has one right answer.
      if (seen.insert(name.sounds_).second) names.push_back(name);
    }
    return names;
  }

  const std::string& text() const { return text_; }
  std::string line() const { return form() + '\t' + text_; }

  std::string form() const {
    std::string result = text_ + '/';
    // The tone digit ends a syllable, so one has to follow each final.
    for (const Sound& sound : sounds_) result += sound[0] + sound[1] + '1';
    return result + ';';
  }

  // Written with other characters, and with its first confusable sound swapped, if it has one.
  std::optional<RandomName> misheard() const {
    RandomName heard = *this;
    // Moves first bytes to 0xC4 to 0xD7, outside the range of make(), so a match can come from the
    // sounds alone.
    for (size_t at = 0; at < text_.size(); at += 2) heard.text_[at] += 20;
    for (Sound& sound : heard.sounds_) {
      for (std::string& phone : sound) {
        for (const auto& [one, other] : confusable) {
          if (phone != one && phone != other) continue;
          // Pairs work in both directions, and the search stops at the first hit: zh ang becomes z
          // ang, with ang left as it is.
          phone = phone == one ? other : one;
          return heard;
        }
      }
    }
    // Without a swap the copy would sound exactly like the original.
    return std::nullopt;
  }

 private:
  using Sound = std::array<std::string, 2>;

  static constexpr std::array initials = {"y",  "zh", "l", "j", "w", "x", "h", "sh",
                                          "ch", "m",  "q", "d", "g", "f", "z", "b",
                                          "t",  "s",  "r", "p", "c", "n", "k"};
  static constexpr std::array finals = {"i",   "u",  "ang",  "ing", "an", "en", "ong",
                                        "ian", "ao", "eng",  "in",  "ei", "e",  "ou",
                                        "uan", "ai", "iang", "a",   "ui", "un"};
  static constexpr std::pair<const char*, const char*> confusable[] = {
      {"z", "zh"}, {"c", "ch"},   {"s", "sh"},   {"n", "l"},
      {"f", "h"},  {"an", "ang"}, {"en", "eng"}, {"in", "ing"}};

  // As in real names, the first phones of each list are much more common than the last.
  template <typename Phones>
  static const char* skewed_choice(const Phones& phones, std::mt19937& random) {
    // The smaller of two draws favours low positions: among 23 initials the first comes up in 45
    // of 529 cases, the last in 1.
    const size_t first = random() % phones.size();
    return phones[std::min<size_t>(first, random() % phones.size())];
  }

  std::string text_;
  std::vector<Sound> sounds_;
};

inline std::vector<std::string> lines_of(const std::vector<RandomName>& names) {
  std::vector<std::string> lines;
  for (const RandomName& name : names) lines.push_back(name.line());
  return lines;
}

}  // namespace fuzzy_match
