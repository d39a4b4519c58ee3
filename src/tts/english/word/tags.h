// The English part-of-speech tags, and the ambiguity classes: the sets of tags that a word can have
// before its neighbours decide.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tts {

namespace en_tag {
// clang-format off
enum : uint8_t {
  none,
  cc, cd, dt, ex, fw, in, jj, jjr, jjs, md, nn, nnp, nnps, nns, of, pdt, pos, prp, rb, rbr, rbs, rp,
  sym, to, uh, vb, vbd, vbg, vbn, vbz, wdt, wp, wrb,
  count,
};
// clang-format on
}  // namespace en_tag

// The classes that code refers to by name.
namespace en_class {
enum : uint8_t {
  none = 0,
  noun = 1,
  adjective = 2,
  proper_noun = 3,
  plural_noun = 4,
  verb = 5,
  past_tense = 6,
  adverb = 7,
  third_person = 9,
  plural_proper_noun = 10,
  participle = 11,
  past_or_participle = 12,
  noun_or_verb = 13,
  comparative = 15,
  superlative = 20,
  determiner = 46,
  invariable_verb = 66,
  count = 143,
};
}

inline constexpr size_t max_class_members = 5;

// The tags of a class in ascending order; none for class 0 and for numbers beyond the table.
std::span<const uint8_t> en_class_members(uint8_t word_class);

bool ena_pos_in_class(uint8_t word_class, uint8_t tag);

// The broad part of speech, 0 to 9, that models know a tag by; 255 for none.
uint8_t en_tag_group(uint8_t tag);

// The number of a tag name such as "SM_E_NN", or 0.
uint8_t ena_tag_number(const char* name);

// The name of a tag; empty for the number after the last tag, null beyond that.
const char* ena_tag_name(uint8_t tag);

}  // namespace tts
