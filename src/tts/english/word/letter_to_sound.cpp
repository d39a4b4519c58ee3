/*
 * Turns the letters of a word into phones and gives its syllables stress, both by walking decision
 * trees. Letters are taken from left to right, and each chosen sound goes into a history that
 * helps to describe the next letter. If the trees leave the whole word silent, a fallback tries
 * again without doubled letters and then takes first sounds. Stress is likewise decided one
 * syllable after another, each answer feeding the next two questions. The two stress functions
 * share that walk and differ in their phone codes and in what they write to a syllable.
 */
#include "tts/english/word/letter_to_sound.h"

#include <algorithm>

#include "tts/english/word/sound_features.h"

namespace tts {
namespace {

// Longer words inside Chinese text get tone 0 in every syllable, without a walk of the tree.
constexpr size_t most_phones_to_stress = 32;

// A letter with a single sound leaves nothing to decide, so `lts_open` loads no tree for it.
bool needs_tree(size_t letter) { return lts_letter_sounds(letter).size() > 1; }

void append_sound(lts_phones& phones, lts_sound sound) {
  if (sound.phone != en_phone::silent) phones.push_back(sound.phone);
  if (sound.second != en_phone::none) phones.push_back(sound.second);
}

lts_phones ask_trees(tts_context& ctx, const lts_model& model, std::string_view letters) {
  lts_phones phones;
  lts_history history;
  for (size_t i = 0; i < letters.size(); ++i) {
    const size_t letter = en_letter_index(letters[i]);
    const auto sounds = lts_letter_sounds(letter);
    const auto features = lts_describe_letter(letters, i, history);
    const size_t leaf = lts_walk_tree(ctx, model.letter_trees[letter], features).value;
    // A leaf beyond the letter's list of sounds falls back to the first sound, which keeps the
    // index in range.
    const lts_sound sound = sounds[leaf < sounds.size() ? leaf : 0];
    // Silent sounds are recorded too, although they append no phone.
    history.add(sound);
    append_sound(phones, sound);
  }
  return phones;
}

// For a word that the trees leave silent. No letter's first sound is silence.
lts_phones sound_somehow(tts_context& ctx, const lts_model& model, std::string_view letters) {
  // "Zzz" becomes "z": case is folded before neighbours are compared. The list has room because
  // the caller has cut the word to `lts_max_letters`.
  bounded_list<char, lts_max_letters> undoubled;
  for (const char letter : letters) {
    const auto lower = static_cast<char>(en_fold(letter));
    if (undoubled.empty() || undoubled.back() != lower) undoubled.push_back(lower);
  }
  lts_phones phones;
  // Asking again makes sense only if a letter was dropped.
  if (undoubled.size() < letters.size()) {
    phones = ask_trees(ctx, model, {undoubled.data(), undoubled.size()});
  }
  if (!phones.empty()) return phones;
  for (const char letter : undoubled) {
    append_sound(phones, lts_letter_sounds(en_letter_index(letter)).front());
  }
  return phones;
}

// Asks the stress tree about the syllables of one word, from the first to the last.
class stress_walk {
 public:
  // Keeps a reference to the tree and a view of the phones, so both must outlive the walk.
  stress_walk(tts_context& ctx, const lts_tree& tree, std::span<const uint8_t> phones,
              size_t syllables)
      : ctx_(ctx), tree_(tree), phones_(phones), syllables_(syllables) {}

  // Must be called once for each syllable, in order, since the last two answers describe the next
  // vowel. The vowel is the first one at or after `first_phone`; if there is none, the syllable is
  // unstressed.
  uint8_t next(size_t first_phone) {
    size_t vowel = first_phone;
    while (vowel < phones_.size() && !en_is_vowel(phones_[vowel])) ++vowel;
    uint8_t leaf = lts_unstressed;
    if (vowel < phones_.size()) {
      const auto features = lts_describe_vowel(phones_, vowel, syllables_, last_, before_last_);
      leaf = lts_walk_tree(ctx_, tree_, features).value;
    }
    before_last_ = last_;
    // Callers use the answer as an index into three stress codes, so any other leaf becomes
    // unstressed.
    last_ = leaf <= lts_secondary ? leaf : uint8_t{lts_unstressed};
    return last_;
  }

 private:
  tts_context& ctx_;
  const lts_tree& tree_;
  std::span<const uint8_t> phones_;
  size_t syllables_;
  uint8_t last_ = lts_no_syllable;
  uint8_t before_last_ = lts_no_syllable;
};

}  // namespace

void lts_open(tts_context& ctx, lts_model& model, const pack_table* packs) {
  for (size_t letter = 0; letter < alphabet_size && ctx.ok(); ++letter) {
    if (!needs_tree(letter)) continue;
    lts_load_tree(ctx, model.letter_trees[letter], packs, letter_tree_ids[letter]);
  }
  if (ctx.ok()) lts_load_tree(ctx, model.stress_tree, packs, stress_tree_id);
}

void lts_close(tts_context& ctx, lts_model& model) {
  lts_free_tree(ctx, model.stress_tree);
  for (size_t letter = alphabet_size; letter-- > 0;) lts_free_tree(ctx, model.letter_trees[letter]);
}

lts_phones lts_letters_to_phones(tts_context& ctx, const lts_model& model,
                                 std::string_view letters) {
  // Stops at the first byte that is not a letter, so the trees are asked about letters only.
  letters = en_text_before(letters, en_leading_letters(letters, lts_max_letters));
  lts_phones phones = ask_trees(ctx, model, letters);
  if (phones.empty()) phones = sound_somehow(ctx, model, letters);
  if (!ctx.ok()) phones.clear();
  return phones;
}

void lts_predict_stress(tts_context& ctx, const lts_tree& stress_tree,
                        std::span<const uint8_t> phones, std::span<en_syllable> syllables) {
  if (syllables.size() == 1) {
    syllables[0].stress = en_stress::monosyllable;
    return;
  }
  constexpr uint8_t codes[] = {en_stress::light, en_stress::primary, en_stress::secondary};
  stress_walk walk(ctx, stress_tree, phones, syllables.size());
  for (en_syllable& syllable : syllables) syllable.stress = codes[walk.next(syllable.first_phone)];
}

void lts_assign_stress(tts_context& ctx, const lts_tree& stress_tree,
                       std::span<const uint8_t> phones, std::span<cn_syllable> syllables) {
  if (phones.size() > most_phones_to_stress) {
    for (cn_syllable& syllable : syllables) syllable.tone = 0;
    return;
  }
  if (syllables.size() == 1) {
    syllables[0].tone = cn_stress_primary;
    return;
  }
  lts_phones english;
  for (const uint8_t phone : phones) english.push_back(en_from_shared_phone(phone));
  constexpr uint8_t codes[] = {cn_stress_none, cn_stress_primary, cn_stress_secondary};
  stress_walk walk(ctx, stress_tree, english, syllables.size());
  for (cn_syllable& syllable : syllables) {
    // Units count from the sentence but phones from the word: first units 7 and 10 become phones 0
    // and 3.
    syllable.tone = codes[walk.next(syllable.first_unit - syllables[0].first_unit)];
  }
}

}  // namespace tts
