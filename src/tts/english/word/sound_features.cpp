/*
 * Turns letters and phones into the byte arrays that the decision trees ask about, and lists the
 * sounds that a letter tree's answer selects from. Letters go from left to right: the sound chosen
 * for one has to pass through lts_history::add before the next is described. Stress looks at both
 * ends of the word, so lts_describe_vowel needs all of its phones.
 */
#include "tts/english/word/sound_features.h"

#include <algorithm>

#include "tts/english/letters.h"

namespace tts {
namespace {

using namespace en_phone;

// clang-format off
constexpr lts_sound letter_sounds[alphabet_size][lts_most_sounds] = {
    /* a */ {{aa}, {ah}, {ae}, {ey}, {ax}, {silent}, {ih}, {ao}, {eh, r}, {eh}, {aw}, {ow}},
    /* b */ {{b}, {silent}},
    /* c */ {{s}, {k}, {silent}, {ch}, {sh}},
    /* d */ {{d}, {silent}, {t}, {jh}},
    /* e */ {{ax}, {eh}, {ey}, {ih}, {ih, r}, {iy}, {er}, {iy}, {silent}, {eh, r}, {y, uw},
             {uw, ax}, {uw}, {y, ax}, {ow}},
    /* f */ {{f}, {silent}, {v}},
    /* g */ {{g}, {jh}, {silent}, {zh}, {f}},
    /* h */ {{hh}, {silent}},
    /* i */ {{ih}, {iy}, {ax}, {ay}, {er}, {silent}, {y, ax}, {ay, ax}, {v}, {y}},
    /* j */ {{jh}, {zh}},
    /* k */ {{k}, {silent}, {k, ax}},
    /* l */ {{l}, {ax, l}, {silent}, {l}, {eh, l}},
    /* m */ {{m}, {silent}, {ax, m}, {m, ax}},
    /* n */ {{n}, {ng}, {silent}, {n}, {eh, n}},
    /* o */ {{ah}, {ao}, {aa}, {ax}, {aw}, {er}, {silent}, {ow}, {uw}, {uh}, {oy}, {w, ah},
             {w, aa}, {w, ax}},
    /* p */ {{p}, {silent}, {f}},
    /* q */ {{k}, {k, w}},
    /* r */ {{r}, {silent}, {er}},
    /* s */ {{s}, {z}, {sh}, {silent}, {zh}},
    /* t */ {{t}, {sh}, {th}, {silent}, {dh}, {ch}},
    /* u */ {{uh}, {ah}, {y, uw}, {silent}, {uw}, {y, uh}, {ax}, {er}, {y, er}, {ih}, {w},
             {y, ax}, {ax, w}},
    /* v */ {{v}},
    /* w */ {{w}, {silent}},
    /* x */ {{k, s}, {g, z}, {k, sh}},
    /* y */ {{ih}, {iy}, {y}, {ax}, {ay}, {silent}},
    /* z */ {{s}, {z}, {zh}, {silent}, {t, s}}};
// clang-format on

}  // namespace

// The first place without a phone ends a row, but the row of e fills all 15 and has no such mark.
// Leaves count places, so a repeat like the second iy of e cannot be removed without shifting the
// sounds after it. The letter must be below 26.
std::span<const lts_sound> lts_letter_sounds(size_t letter) {
  const auto& sounds = letter_sounds[letter];
  return {std::begin(sounds), std::ranges::find(sounds, none, &lts_sound::phone)};
}

void lts_history::add(lts_sound sound) {
  for (const uint8_t phone : {sound.phone, sound.second}) {
    if (phone == none) continue;
    // After a lone ey, the sounds k and s turn {0, 0, ey} into {0, ey, k} and then {ey, k, s}. A
    // silence moves in the same way, but last_phone remains s.
    recent = {recent[1], recent[2], phone};
    if (phone != silent) last_phone = phone;
  }
}

// In both functions a position before the word wraps round to one far beyond its end.

lts_letter_features lts_describe_letter(std::string_view letters, size_t at,
                                        const lts_history& history) {
  const auto letter = [&](int offset) {
    return std::min(en_letter_index(en_byte_at(letters, at + offset)), lts_no_letter);
  };
  const auto written = [&](size_t back) -> uint8_t {
    // At the second letter only the newest phone shows, even if the first letter gave two.
    return back <= at ? history.recent[history.recent.size() - back] : 0;
  };
  return {letter(-4), letter(-3), letter(-2), letter(-1), letter(1),  letter(2),
          letter(3),  letter(4),  written(3), written(2), written(1), history.last_phone};
}

// There must be a phone at `at`. The writes have to add up to the 23 places: 1 + 4 + 4 + 5 + 5 +
// 4.
lts_stress_features lts_describe_vowel(std::span<const uint8_t> phones, size_t at, size_t syllables,
                                       uint8_t last_stress, uint8_t stress_before_last) {
  lts_stress_features features{};
  auto next = features.begin();
  // Of three phones, the last four begin one place before the word. That place gives 0 and the
  // next step wraps round to index 0, so a short word is padded in front.
  const auto add_phones = [&](size_t first, size_t count) {
    for (size_t i = first; count-- > 0; ++i) *next++ = i < phones.size() ? phones[i] : 0;
  };
  *next++ = phones[at] - el;
  add_phones(0, 4);
  add_phones(phones.size() - 4, 4);
  add_phones(at - 5, 5);
  add_phones(at + 1, 5);
  *next++ = last_stress;
  *next++ = stress_before_last;
  *next++ = syllables;
  *next = phones.size();
  return features;
}

}  // namespace tts
