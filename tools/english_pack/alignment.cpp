// Each word takes its cheapest alignment. All sounds cost the same at first; in each further round
// a sound costs less the more often the round before chose it, so that words come to agree on which
// letter of "ea" or "ck" is the silent one.
#include "english_pack/alignment.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "pack_writer/english/letter_trie.h"
#include "tts/english/letters.h"
#include "tts/english/word/sound_features.h"

namespace english_pack {
namespace {

constexpr int rounds = 4;

// Costs are whole numbers, so that equal alignments tie exactly and the same one always wins.
constexpr double cost_of_a_bit = 16;
constexpr int impossible = std::numeric_limits<int>::max();

using sound_table = std::array<std::array<int, tts::lts_most_sounds>, tts::alphabet_size>;

size_t phone_count(tts::lts_sound sound) {
  if (sound.phone == tts::en_phone::silent) return 0;
  return sound.second == tts::en_phone::none ? 1 : 2;
}

bool begins_with(std::span<const uint8_t> phones, tts::lts_sound sound) {
  const size_t count = phone_count(sound);
  return count <= phones.size() && (count < 1 || phones[0] == sound.phone) &&
         (count < 2 || phones[1] == sound.second);
}

// The cheapest way for the letters from some position on to give the phones from another on.
struct ending {
  int cost = impossible;
  uint8_t first_sound = 0;
};

// Empty when there is no alignment.
std::vector<uint8_t> cheapest_sounds(std::string_view letters, std::span<const uint8_t> phones,
                                     const sound_table& costs) {
  std::vector endings(letters.size() + 1, std::vector<ending>(phones.size() + 1));
  endings.back().back().cost = 0;
  for (size_t at = letters.size(); at-- > 0;) {
    const size_t letter = tts::en_letter_index(letters[at]);
    const auto sounds = tts::lts_letter_sounds(letter);
    for (size_t phone = 0; phone <= phones.size(); ++phone) {
      for (size_t sound = 0; sound < sounds.size(); ++sound) {
        if (!begins_with(phones.subspan(phone), sounds[sound])) continue;
        const int rest = endings[at + 1][phone + phone_count(sounds[sound])].cost;
        if (rest != impossible && rest + costs[letter][sound] < endings[at][phone].cost) {
          endings[at][phone] = {rest + costs[letter][sound], static_cast<uint8_t>(sound)};
        }
      }
    }
  }
  if (endings[0][0].cost == impossible) return {};

  std::vector<uint8_t> chosen;
  for (size_t at = 0, phone = 0; at < letters.size(); ++at) {
    chosen.push_back(endings[at][phone].first_sound);
    phone += phone_count(tts::lts_letter_sounds(tts::en_letter_index(letters[at]))[chosen.back()]);
  }
  return chosen;
}

sound_table costs_after(std::span<const aligned_word> words) {
  sound_table table{};
  for (const aligned_word& word : words) {
    for (size_t at = 0; at < word.letters.size(); ++at) {
      ++table[tts::en_letter_index(word.letters[at])][word.sounds[at]];
    }
  }
  // Every alignment of a word pays for each letter once, so the letter's own frequency drops out.
  for (auto& letter : table) {
    for (int& entry : letter) entry = -static_cast<int>(cost_of_a_bit * std::log2(entry + 1));
  }
  return table;
}

}  // namespace

std::vector<aligned_word> align(std::span<const pack_writer::english_word> words) {
  std::vector<aligned_word> aligned;
  for (int round = 0; round < rounds; ++round) {
    const sound_table costs = costs_after(aligned);
    aligned.clear();
    for (const pack_writer::english_word& word : words) {
      auto sounds =
          cheapest_sounds(word.text, pack_writer::parse_english_phones(word.phones), costs);
      if (!sounds.empty()) aligned.push_back({word.text, std::move(sounds)});
    }
  }
  return aligned;
}

}  // namespace english_pack
