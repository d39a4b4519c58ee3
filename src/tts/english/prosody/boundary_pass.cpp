/*
 * Turns the levels between syllables into a list of prosodic words, by the votes of the rules
 * where they can run and from the levels alone otherwise. For a vote the sentence is copied into a
 * context, the rules mark it, and one walk over the real syllables lists the words. That walk also
 * wipes each word boundary that lost, which may move a consonant and lower a stress. If the
 * context fails before the walk, the levels and the list stay as they were.
 */
#include "tts/english/prosody/boundary_pass.h"

#include <algorithm>

#include "tts/chinese/prosody/boundary_rules.h"

namespace tts {
namespace {

// Votes are indexed by syllable number without any shift, so both arrays must share their size and
// first position.
static_assert(en_syllable_capacity <= brt_unit_capacity &&
              en_syllable_margin == brt_first_position);

// `ends_word(syllable)` is asked once about each real syllable, in order.
template <typename Test>
void list_prosodic_words(en_sentence& sentence, Test ends_word) {
  // The list holds one entry more than there are words, since each start is also the end of the
  // word before. From a first syllable m, words of two and three syllables give m, m + 2, m + 5.
  // The last real syllable closes a word without being asked about.
  sentence.prosodic_word_count = 0;
  sentence.prosodic_starts[0] = en_syllable_margin;
  for (size_t i = en_syllable_margin; i < sentence.real_end(); ++i) {
    if (i + 1 == sentence.real_end() || ends_word(i)) {
      sentence.prosodic_starts[++sentence.prosodic_word_count] = i + 1;
    }
  }
}

// The rules need their context and a copy of their conditions, whose size opens the resource.
bool has_room_for(tts_context& ctx, pack_stream& rules) {
  rules.seek(0);
  const uint64_t conditions = pack_read_u32(ctx, rules);
  // The sum is made in 64 bits, so a huge size read from the resource cannot wrap round and seem
  // to fit.
  return sizeof(brt_context) + conditions + 2 * arena_alignment <= arena_span(*ctx.arena);
}

void describe(const en_sentence& sentence, brt_context& votes) {
  votes.language = brt_english;
  votes.unit_count = sentence.real_end();
  votes.phones = {sentence.phones, sentence.phone_count};
  // Runs one past the last real syllable, because a unit's phones end where those of the next unit
  // begin.
  for (size_t i = 0; i <= votes.unit_count; ++i) {
    votes.units[i].first_phone = sentence.syllables[i].first_phone;
    if (!sentence.is_real(i)) continue;
    votes.units[i].text = sentence.syllables[i].text;
    votes.units[i].kind = brt_english;
  }
  for (const en_word& word : std::span(sentence.words, sentence.word_count)) {
    if (word.is_pause()) continue;
    brt_set_word(votes, word.first_syllable, word.syllable_count);
    votes.units[word.first_syllable].text_length = word.length;
    votes.units[word.first_syllable].pos = word.tag;
  }
}

void remove_boundary(en_sentence& sentence, size_t before) {
  if (sentence.syllables[before].level < en_level::word) return;
  ena_mark_syllable(sentence, before + 1);
  // Neither syllable is a word of its own any longer, so the stress kept for lone syllables
  // becomes light on both sides.
  for (en_syllable& syllable : std::span(sentence.syllables + before, 2)) {
    if (syllable.stress == en_stress::monosyllable) syllable.stress = en_stress::light;
  }
}

void run_rules(tts_context& ctx, pack_stream& rules, en_sentence& sentence) {
  const scratch_array<brt_context> work_area(ctx, 1);
  if (!work_area) return;
  brt_context& votes = work_area.front();
  describe(sentence, votes);
  brt_apply_rules(ctx, rules, votes);
  if (!ctx.ok()) return;
  list_prosodic_words(sentence, [&](size_t syllable) {
    if (votes.units[syllable].ends_word()) return true;
    remove_boundary(sentence, syllable);
    return false;
  });
}

}  // namespace

void ena_apply_boundary_rules(tts_context& ctx, pack_stream* rules, en_sentence& sentence,
                              bool skip) {
  if (!skip && rules != nullptr && has_room_for(ctx, *rules)) {
    run_rules(ctx, *rules, sentence);
    return;
  }
  list_prosodic_words(sentence, [&](size_t syllable) {
    return is_one_of(sentence.syllables[syllable].level,
                     {en_level::word, en_level::phrase, en_level::edge});
  });
}

uint8_t ena_mark_syllable(en_sentence& sentence, size_t syllable) {
  using namespace en_phone;
  en_syllable& before = sentence.syllables[syllable - 1];
  uint16_t& first = sentence.syllables[syllable].first_phone;
  before.level = en_level::syllable;

  const uint8_t coda = sentence.phones[first - 1];
  const uint8_t onset = sentence.phones[first];
  const bool attracts = en_is_vowel(onset) || (onset == y && is_one_of(coda, {d, t}));
  // The syllable before must keep at least one phone. If it starts at phone 10 and this one at 12,
  // phone 11 may move; if this one starts at 11, nothing does. Only the syllable's start changes,
  // not the word's, and the weak forms later tell a moved consonant by that difference.
  const bool can_spare = coda != ng && !en_is_vowel(coda) && first - 1 > before.first_phone;
  if (attracts && can_spare) --first;
  return sentence.phones[first];
}

}  // namespace tts
