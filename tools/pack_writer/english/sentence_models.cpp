/*
 * Writes four separate resources for whole English sentences: the costs of tag trigrams, a phrase
 * model with its templates, weighted phrase words and a list of prompts. The functions share no
 * state, and the sorted containers they take fix the order of entries and records.
 */
#include "pack_writer/english/sentence_models.h"

#include <algorithm>
#include <stdexcept>

#include "little_endian.h"
#include "tts/english/prosody/phrase_predictor.h"
#include "tts/english/word/tags.h"

namespace pack_writer {

std::string write_english_pos_model(const std::map<english_trigram, uint8_t>& costs,
                                    uint8_t other_cost) {
  constexpr size_t tags = tts::en_tag::count;
  // One byte for each possible trigram, so a lookup needs no search; those not listed keep
  // `other_cost`.
  std::string cube(tags * tags * tags, static_cast<char>(other_cost));
  for (const auto& [trigram, cost] : costs) {
    if (std::ranges::max(trigram) >= tags) throw std::invalid_argument("no such English tag");
    // The first tag counts most. If there were 10 tags, trigram 1, 2, 3 would lie at 123.
    cube[(trigram[0] * tags + trigram[1]) * tags + trigram[2]] = static_cast<char>(cost);
  }
  return cube;
}

std::string write_english_phrase_model(const std::set<uint32_t>& entries,
                                       const phrase_templates& templates) {
  std::string model;
  // The offset of the templates, which also tells where the entries end: 3 entries give 16.
  little_endian::append<uint32_t>(model, sizeof(uint32_t) * (1 + entries.size()));
  for (const uint32_t entry : entries) little_endian::append<uint32_t>(model, entry);
  append_phrase_templates(model, templates);
  return model;
}

std::string write_phrase_words(const std::map<std::string, uint8_t>& weights) {
  std::string records;
  for (const auto& [word, weight] : weights) {
    if (word.size() > tts::ephr_word_bytes) throw std::invalid_argument("too long a word: " + word);
    records += word;
    // Pads records to one size, so that they can be reached by number. A word of full length has
    // no zero after it.
    records.append(tts::ephr_word_bytes - word.size(), '\0');
    records += static_cast<char>(weight);
  }
  return records;
}

std::string write_english_prompts(const std::vector<std::vector<std::string>>& sentences) {
  std::string entries;
  for (const std::vector<std::string>& words : sentences) {
    std::string body;
    for (const std::string& word : words) body += word + ' ';
    // The length includes the space after the last word: "good day " counts 9. As each word adds
    // at least its space, this limit also keeps the word count within its byte.
    if (body.size() > UINT8_MAX) throw std::invalid_argument("too long a sentence: " + body);
    entries += static_cast<char>(words.size());
    entries += static_cast<char>(body.size());
    entries += body;
  }
  if (entries.size() > UINT16_MAX) throw std::invalid_argument("too many sentences");
  std::string list;
  // The size in bytes of what follows, not the number of sentences.
  little_endian::append<uint16_t>(list, entries.size());
  return list + entries;
}

}  // namespace pack_writer
