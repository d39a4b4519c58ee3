// Writes the character table, the lexicon of the Chinese analysis: for each GB2312 character its
// readings and the words of two to four characters that begin with it. Texts are GBK, and readings
// are spellings with a tone digit. The layout is in docs/formats/speech_pack_chinese.md.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tts/chinese/tables/syllables.h"

namespace pack_writer {

// Weights are stored to the even number below.
struct weighted_letter {
  char letter;
  uint8_t weight = 0;
};

struct lexicon_entry {
  // One character, or a word of up to four. The first must be in GB2312, and the others need a
  // second byte of 0x80 or more.
  std::string text;

  // Of a character, all its readings, beginning with the one that it has on its own. Of a word, one
  // for each character, or none if all have their first. A word's readings are added to its
  // characters', which can have seven.
  std::vector<std::string> readings = {};

  // Lower is likelier. Words of three and four characters keep it to the nearest multiple of 4.
  uint8_t cost = 0;

  // Up to 8 parts of speech, whose weights are costs. None stands for a noun.
  std::vector<weighted_letter> tags = {};

  // Up to 9 classes for the word grammar, where 178 is neutral, more is better and 0 forbids.
  std::vector<weighted_letter> classes = {};

  // Where a word of three or four characters divides: after which character, or 0 for nowhere.
  uint8_t divides_after = 0;
};

// The entries may come in any order. A character that only words mention costs 255 on its own.
// Throws std::invalid_argument, naming the entry, for whatever the format cannot hold.
std::string write_character_table(const std::vector<lexicon_entry>& entries,
                                  tts::cn_table_kind kind = tts::cn_table_kind::mandarin);

}  // namespace pack_writer
