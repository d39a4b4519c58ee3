// A word area filled with words, without the passes that would choose them, for the phrase-break
// predictor alone.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "tests/tts/chinese/prosody/model_rig.h"
#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/prosody/phrase_pass.h"
#include "tts/chinese/sentence/sentence.h"

namespace tts {

// The words of a text that has a blank between them, as far as the area holds them.
class predicted_sentence {
 public:
  explicit predicted_sentence(std::string_view words) {
    cnm_clear_sentence(sentence_);
    for (size_t at = 0, end = 0; at < words.size(); at = end + 1) {
      end = std::min(words.find(' ', at), words.size());
      const std::string_view word = words.substr(at, end - at);
      if (area().pending_bytes + word.size() > cn_text_capacity) break;
      add_word(word);
    }
  }

  cn_word_area& area() { return sentence_.area; }

  // The text with a '|' at each phrase boundary.
  std::string run(model_rig& rig) {
    cn_lexicon lexicon{};
    lexicon.phrase_model = &rig.stream;
    pbrk_run(rig.ctx, lexicon, area());
    std::string text;
    for (size_t i = 0; i < area().syllable_count; ++i) {
      text.append(area().text + 2 * i, 2);
      if (area().syllables[i + 1].level == cn_level_phrase) text += '|';
    }
    return text;
  }

  std::string run(const std::string& model) {
    model_rig rig(model);
    const std::string text = run(rig);
    return rig.ctx.ok() ? text : "failed";
  }

 private:
  void add_word(std::string_view word) {
    cn_word_area& own = area();
    const size_t length = word.size() / 2;
    cn_write_word(own.word_lengths, own.syllable_count, length, static_cast<int>(length));
    word.copy(own.text + own.pending_bytes, word.size());
    for (size_t i = 0; i < length; ++i, own.pending_bytes += 2) {
      own.syllables[own.syllable_count].text_offset = own.pending_bytes;
      own.syllables[own.syllable_count++].kind = cn_kind_chinese;
    }
    own.syllables[own.syllable_count].level = cn_level_word;
  }

  cn_sentence sentence_;
};

}  // namespace tts
