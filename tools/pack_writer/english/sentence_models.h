// Writes what the English stage reads about whole sentences: the costs of tags, the phrase model
// with its list of words, and the sentences that a voice has recorded. All throw
// std::invalid_argument at what the format cannot hold.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack_writer/chinese/phrase_model.h"

namespace pack_writer {

// The tag before last, the last tag, and the tag whose cost is meant.
using english_trigram = std::array<uint8_t, 3>;

std::string write_english_pos_model(const std::map<english_trigram, uint8_t>& costs,
                                    uint8_t other_cost);

// The dictionary entries get the codes from 2 on.
std::string write_english_phrase_model(const std::set<uint32_t>& entries,
                                       const phrase_templates& templates);

// Lower-case words of up to 15 letters. A weight above 128 is the chance, out of 256, of no break
// after the word; any other is that of a break before it.
std::string write_phrase_words(const std::map<std::string, uint8_t>& weights);

// Each sentence is its words, and its position is the number of its prompt.
std::string write_english_prompts(const std::vector<std::vector<std::string>>& sentences);

}  // namespace pack_writer
