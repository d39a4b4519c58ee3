// A word is cut by deciding, in four passes, which phones are joined to the next. Each pass adds
// joins and none takes any away, and the last phone is never joined.
#include "tts/english/latin/syllables.h"

#include <array>

#include "tts/english/phones.h"
#include "tts/english/word/spelling.h"

namespace tts {
namespace {

using namespace en_phone;

class syllable_cutter {
 public:
  explicit syllable_cutter(std::span<const uint8_t> shared_phones) {
    for (const uint8_t phone : shared_phones) phones_.push_back(en_from_shared_phone(phone));
    join_clusters_and_onsets();
    join_neighbours();
    join_codas();
    join_stray_consonants();
  }

  size_t size() const { return phones_.size(); }
  bool ends_syllable(size_t at) const { return !joined_[at]; }
  bool vowel(size_t at) const { return en_is_vowel(phones_[at]); }

 private:
  bool consonant(size_t at) const { return en_is_phone(phones_[at]) && !vowel(at); }
  bool is(size_t at, std::initializer_list<uint8_t> set) const {
    return is_one_of(phones_[at], set);
  }

  void join_clusters_and_onsets() {
    for (size_t i = 0; i + 1 < size(); ++i) {
      joined_[i] = (is(i, {t, d}) && is(i + 1, {r, w})) || (is(i, {k, g}) && is(i + 1, {w})) ||
                   (consonant(i) && !is(i, {ng}) && vowel(i + 1)) ||
                   (is(i, {k, p, g, b, s, w, z, v, f}) && is(i + 1, {l}));
    }
  }

  // Whether a phone and the next are joined as a pair, which then takes no further part in the
  // pass.
  bool is_pair(size_t i) const {
    const size_t next = i + 1;
    if (joined_[next]) return (consonant(i) && is(next, {w, r})) || (vowel(i) && is(next, {y}));
    return (vowel(i) && is(next, {m, n, ng, w, y})) || (is(i, {w, y}) && vowel(next)) ||
           (consonant(i) && is(next, {l}));
  }

  void join_neighbours() {
    for (size_t i = 0; i + 1 < size(); ++i) {
      if (joined_[i]) continue;
      if (is_pair(i)) {
        joined_[i++] = true;
      } else if (!joined_[i + 1]) {
        joined_[i] = (is(i, {w}) && is(i + 1, {y})) || (is(i, {y}) && is(i + 1, {w}));
      }
    }
  }

  void join_codas() {
    for (size_t i = 1; i < size(); ++i) {
      if (!joined_[i] && consonant(i)) joined_[i - 1] = true;
    }
  }

  // One or two consonants that would be a syllable by themselves go with what follows.
  void join_stray_consonants() {
    for (size_t i = 0; i + 1 < size(); ++i) {
      if (!consonant(i)) continue;
      const bool alone = i == 0 || !joined_[i - 1];
      const bool second_of_two = i > 2 && !joined_[i - 2] && consonant(i - 1);
      if (alone || second_of_two) joined_[i] = true;
    }
  }

  enw_phones phones_;
  std::array<bool, enw_max_word_phones> joined_{};
};

uint8_t latin_stress(uint8_t stress) {
  switch (stress) {
    case en_stress::primary:
      return cn_stress_primary;
    case en_stress::secondary:
      return cn_stress_secondary;
    case en_stress::monosyllable:
      return cn_stress_only;
    default:
      return cn_stress_none;
  }
}

// Calls visit(syllable, first phone, stress) for each syllable of the letters' names.
template <typename Visit>
enw_spelled_size visit_spelled_syllables(std::string_view letters, Visit visit) {
  enw_spelled_size size;
  for (const char letter : letters) {
    const size_t phones = en_latin_letter_name(letter).size();
    for (size_t at = 0; at < phones; at += max_letter_syllable_phones) {
      visit(size.syllables++, size.phones + at, at == 0 ? cn_stress_primary : cn_stress_none);
    }
    size.phones += phones;
  }
  return size;
}

}  // namespace

size_t enw_count_syllables(std::span<const uint8_t> phones) {
  const syllable_cutter word(phones);
  size_t count = 0;
  for (size_t i = 0; i < word.size(); ++i) count += word.ends_syllable(i) ? 1 : 0;
  return count;
}

size_t enw_syllabify_phones(cn_word_area& area, size_t first_syllable, size_t first_phone,
                            size_t phone_count, std::span<const uint8_t> stresses) {
  const syllable_cutter word({area.phones + first_phone, phone_count});
  cn_syllable* const syllables = area.syllables + first_syllable;
  syllables[0].first_unit = first_phone;

  size_t count = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    uint8_t& stress = syllables[count].tone;
    if (i < stresses.size() && word.vowel(i)) stress = latin_stress(stresses[i]);
    if (!word.ends_syllable(i)) continue;
    if (stress == 0) stress = cn_stress_none;
    syllables[++count].first_unit = first_phone + i + 1;
  }

  // The stress of a word of one phone is taken for a Latin code as it stands.
  if (phone_count == 1 && !stresses.empty()) {
    syllables[0].tone = stresses[0] == cn_stress_primary ? cn_stress_primary : cn_stress_only;
  }
  return count;
}

enw_spelled_size enw_measure_spelling(std::string_view letters) {
  return visit_spelled_syllables(letters, [](size_t, size_t, uint8_t) {});
}

size_t enw_spell_letters(std::string_view letters, uint8_t* phones) {
  size_t count = 0;
  for (const char letter : letters) {
    for (const uint8_t phone : en_latin_letter_name(letter)) {
      phones[count++] = en_to_shared_phone(phone);
    }
  }
  return count;
}

size_t enw_spell_letter(cn_word_area& area, std::string_view letters, size_t first_syllable,
                        size_t first_phone, size_t phone_count) {
  cn_syllable* const syllables = area.syllables + first_syllable;
  const auto write = [&](size_t syllable, size_t phone, uint8_t stress) {
    syllables[syllable].first_unit = first_phone + phone;
    syllables[syllable].tone = stress;
  };
  const size_t count = visit_spelled_syllables(letters, write).syllables;
  syllables[count].first_unit = first_phone + phone_count;
  return count;
}

void enw_mark_spelled_stress(std::string_view letters, cn_syllable* syllables) {
  visit_spelled_syllables(
      letters, [&](size_t syllable, size_t, uint8_t stress) { syllables[syllable].tone = stress; });
}

}  // namespace tts
