// An English sentence made without any resources, where each letter has its first sound.
#pragma once

#include <string>
#include <string_view>

#include "tts/english/sentence/runner.h"

namespace tts {

// The text must outlive it. The sentence is closed, unless it is empty.
struct built_sentence : en_sentence {
  explicit built_sentence(std::string_view text, uint8_t mode = 0) : en_sentence{} {
    tts_context ctx;
    word_mode = mode;
    ens_clear(*this, text.data());
    ens_run_sentence(ctx, {}, *this, text, false);
    if (!is_empty()) ens_close_sentence(*this);
  }
};

// The real syllables, each with the boundary after it: "s aa l . aa d | d ah g sp # b ih t".
inline std::string sounds_of(const en_sentence& sentence) {
  constexpr std::string_view marks = "0.|3#567,9 ";
  std::string line;
  for (size_t i = en_syllable_margin; i < sentence.real_end(); ++i) {
    const en_syllable* syllable = sentence.syllables + i;
    for (size_t unit = syllable[0].first_phone; unit < syllable[1].first_phone; ++unit) {
      line += enq_phone_name(sentence.phones[unit]) + std::string(" ");
    }
    line += {marks.at(syllable->level), ' '};
  }
  return line.erase(line.find_last_not_of(' ') + 1);
}

}  // namespace tts
