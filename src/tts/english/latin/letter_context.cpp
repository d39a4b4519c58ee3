#include "tts/english/latin/letter_context.h"

#include <algorithm>

#include "tts/english/latin/word_entry.h"
#include "tts/english/word/sound_features.h"

namespace tts {
namespace {

constexpr size_t most_letters = 64;
constexpr size_t most_syllables = 32;
constexpr size_t longest_walk = 4096;
constexpr uint8_t no_phone_class = 44;

enw_context describe_syllable(std::span<const uint8_t> phones, size_t first) {
  size_t vowel = first;
  while (vowel < phones.size() && !en_is_vowel(en_from_shared_phone(phones[vowel]))) ++vowel;
  enw_context context{};
  size_t at = vowel - 3;  // Before the word it wraps round to beyond its end.
  for (uint8_t& phone_class : std::span(context).subspan(enw_first_phone_context)) {
    phone_class = enw_phone_class(at < phones.size() ? en_from_shared_phone(phones[at]) : 0);
    ++at;
  }
  return context;
}

}  // namespace

uint8_t enw_phone_class(uint8_t phone) {
  using namespace en_phone;
  if (!en_is_phone(phone) || is_one_of(phone, {dr, tr, el})) return no_phone_class;
  return phone - s - (phone > tr ? 2 : 0) - (phone > el ? 1 : 0);
}

uint8_t enw_walk_letter_rules(tts_context& ctx, pack_stream& rules, size_t tree,
                              const enw_context& context, uint8_t* value) {
  rules.seek(sizeof(uint32_t) * tree);
  uint32_t node = pack_read_u32(ctx, rules);
  for (size_t step = 0; step < longest_walk && ctx.ok(); ++step) {
    rules.seek(node);
    const uint8_t head = pack_read_u8(ctx, rules);
    const size_t index = head >> 4;
    if (index == enw_leaf_node) {
      const uint8_t answer = head & 0x0F;
      if (value != nullptr) *value = pack_read_u8(ctx, rules) ^ (answer == 0 ? 0xFF : 0);
      return answer;
    }
    uint8_t set[sizeof(uint64_t)] = {};
    pack_read_bytes(ctx, rules, set, enw_bit_set_bytes(index));
    const uint16_t jump = pack_read_u16(ctx, rules);
    const bool holds = (little_endian::load<uint64_t>(set) >> context[index] % 64 & 1) != 0;
    node = holds ? rules.tell() : node + jump;
  }
  return 0;
}

size_t enw_letters_to_phones(tts_context& ctx, const enw_reader& reader, cn_word_area& area,
                             std::string_view letters) {
  if (reader.letter_rules == nullptr) return 0;
  letters = en_text_before(letters, en_leading_letters(letters, most_letters));
  size_t count = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    enw_context context{};
    std::copy_n(lts_describe_letter(letters, i, {}).begin(), lts_context_letters, context.begin());
    const size_t letter = en_letter_index(letters[i]);
    const auto sounds = lts_letter_sounds(letter);
    const size_t answer = enw_walk_letter_rules(ctx, *reader.letter_rules, letter, context);
    const lts_sound sound = sounds[answer < sounds.size() ? answer : 0];
    for (const uint8_t phone : {sound.phone, sound.second}) {
      if (!en_is_phone(phone) || count == area.phone_room()) continue;
      area.phones[area.phone_total + count++] = en_to_shared_phone(phone);
    }
  }
  return ctx.ok() ? count : 0;
}

void enw_assign_stress(tts_context& ctx, const enw_reader& reader, cn_word_area& area,
                       size_t phone_count, size_t syllable_count) {
  if (reader.letter_rules == nullptr || syllable_count == 0) return;
  const std::span<const uint8_t> phones(area.phones + area.phone_total, phone_count);
  const auto syllables = enw_new_syllables(area, std::min(syllable_count, most_syllables));
  cn_syllable* best = syllables.data();
  uint8_t best_value = 0;
  for (cn_syllable& syllable : syllables) {
    uint8_t value = 0;
    enw_walk_letter_rules(ctx, *reader.letter_rules, enw_stress_tree,
                          describe_syllable(phones, syllable.first_unit - area.phone_total),
                          &value);
    syllable.tone = cn_stress_none;
    if (value <= best_value) continue;
    best = &syllable;
    best_value = value;
  }
  best->tone = cn_stress_primary;
}

}  // namespace tts
