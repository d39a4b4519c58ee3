// Both models are plain arrays behind a short head.
#include "pack_writer/chinese/word_models.h"

#include "little_endian.h"
#include "pack_writer/chinese/entry_checks.h"
#include "tts/chinese/tables/parts_of_speech.h"

namespace pack_writer {

// Fills a cube of 16-bit costs, indexed by three word classes, and writes a second model that is
// only a 32-bit field with its own size. Trigrams that are not given keep the cost 0xFFFF, and
// where several fall on the same classes the last one stays.
std::string write_part_of_speech_model(const std::vector<tag_trigram>& trigrams) {
  using tts::pos_class_count;
  constexpr size_t head_size = 2;
  std::string bytes(head_size, '\0');
  bytes.append(2 * pos_class_count * pos_class_count * pos_class_count, '\xFF');

  for (const tag_trigram& trigram : trigrams) {
    require(trigram.letters.size() == 3, trigram.letters, "not three letters");
    size_t index = 0;
    for (const char letter : trigram.letters) {
      const uint8_t number = tts::cnlex_pos_number(letter);
      // Number 0 is accepted for '#' alone.
      require((number != 0 || letter == '#') && tts::pos_class(number) < pos_class_count,
              trigram.letters, "has a letter that the model lacks");
      // The first letter weighs most: classes 1, 2 and 3 give (1 * n + 2) * n + 3 for n classes.
      index = index * pos_class_count + tts::pos_class(number);
    }
    little_endian::store<uint16_t>(&bytes[head_size + 2 * index], trigram.cost);
  }
  return bytes;
}

std::string write_prosodic_word_model() {
  std::string bytes;
  little_endian::append<uint32_t>(bytes, sizeof(uint32_t));
  return bytes;
}

}  // namespace pack_writer
