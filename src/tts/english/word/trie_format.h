// The letter trie in which both the pronunciation dictionary and the packed word list keep words.
//
//   u32 N | N u32 node words | data area of u16 words
//
// A state is 27 node words: the block of the word that ends there, then a transition for each
// letter. A transition leads to another state, or to a block that holds the rest of every word that
// begins that way. A block is a run of records, and only a record's first word has bit 15 clear:
//
//   header   0 | flag | key length:4 | first letter:5 | second letter:5
//   key      1 | three further letters, as often as needed
//   entry    1 | 15 bits, as often as needed
#pragma once

#include <cstddef>
#include <cstdint>

namespace tts {

// Some bits of a word in a resource.
struct bit_field {
  uint8_t shift;
  uint8_t width;

  constexpr uint32_t max() const { return (uint32_t{1} << width) - 1; }
  constexpr uint32_t of(uint32_t word) const { return word >> shift & max(); }
  constexpr uint32_t place(uint32_t value) const { return value << shift; }
};

namespace trie_format {

inline constexpr uint32_t root_state = 1;
inline constexpr uint32_t state_words = 27;

// Node words.
inline constexpr uint32_t no_word = 0xFFFFFFFF;
inline constexpr uint32_t leads_to_block = 0x80000000;
inline constexpr bit_field next_state{5, 26};
inline constexpr bit_field block_start{11, 20};
inline constexpr bit_field block_size{0, 11};

// Data words.
inline constexpr uint16_t continues_record = 0x8000;
inline constexpr uint16_t header_flag = 0x4000;
inline constexpr bit_field key_length{10, 4};
inline constexpr bit_field payload{0, 15};
inline constexpr size_t max_key_letters = key_length.max();

// Letters fill the key words three at a time, the length taking the place of the first.
constexpr size_t key_words(size_t letters) { return letters / 3 + 1; }
constexpr size_t letter_word(size_t letter) { return (letter + 1) / 3; }
constexpr bit_field letter_field(size_t letter) {
  return {static_cast<uint8_t>(10 - 5 * ((letter + 1) % 3)), 5};
}

// Which of the header's two places holds the letter of a one-letter key.
enum class lone_letter : uint8_t { first_place, second_place };

// An entry ends in its phones, less one each, as a stream of bits from the most significant on.
inline constexpr size_t phone_bits = 6;
inline constexpr size_t max_phones = 16;

}  // namespace trie_format
}  // namespace tts
