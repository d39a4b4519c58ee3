// The model is log-linear: each template that knows the words around an item moves its two scores,
// and their difference gives the probability of a break. A phrase then ends where that probability,
// times the likelihood of the phrase's length, is highest.
#include "tts/chinese/prosody/phrase_breaks.h"

#include <optional>

#include "tts/chinese/prosody/exponentials.h"
#include "tts/chinese/prosody/key_search.h"
#include "tts/chinese/prosody/phrase_model_format.h"

namespace tts {
namespace {

constexpr uint8_t last_scored_pos = 34;

// How common phrases of each number of syllables are. Longer ones are not chosen.
constexpr int32_t chinese_length_weights[] = {0,     50,    1755, 4120, 11872, 12090, 14415, 14287,
                                              12243, 13502, 8785, 4983, 1673,  140,   28,    13,
                                              10,    8,     5,    8,    3,     5,     5};
constexpr int32_t english_length_weights[] = {22,  46,  93,  129, 177, 225, 256, 251, 252, 221,
                                              189, 157, 124, 94,  63,  40,  22,  25,  13,  3};

// A break that is no likelier than this is taken only to cut more than `longest_uncut` syllables.
constexpr int32_t unlikely_break = 91;
constexpr size_t longest_uncut = 15;

// Fewer words than this are not divided.
constexpr size_t fewest_words_to_cut = 3;

// One template of the model: its sorted keys, and behind them a delta for each.
class feature_template {
 public:
  feature_template(tts_context& ctx, pack_stream& model, uint32_t offset, pbrk_key_kind kind)
      : ctx_(ctx), model_(model), kind_(kind) {
    pack_cursor head(ctx, model, offset);
    keys_.end = head.u32();
    keys_.begin = head.offset();
    keys_.row_size = static_cast<uint32_t>(kind);
  }

  // The offset of a key's delta. The key is cut to the template's width.
  std::optional<uint32_t> find_delta(uint32_t key) const {
    const std::optional<uint32_t> row = find_key(key);
    return row ? std::optional(keys_.end + 2 * *row) : std::nullopt;
  }

 private:
  std::optional<uint32_t> find_key(uint32_t key) const {
    switch (kind_) {
      case pbrk_key_kind::i8:
        return pbrk_find_i8(ctx_, model_, keys_, static_cast<int8_t>(key));
      case pbrk_key_kind::u16:
        return pbrk_find_u16(ctx_, model_, keys_, static_cast<uint16_t>(key));
      default:
        return pbrk_find_i32(ctx_, model_, keys_, static_cast<int32_t>(key));
    }
  }

  tts_context& ctx_;
  pack_stream& model_;
  pbrk_key_kind kind_;
  sorted_rows keys_;
};

void add_delta(tts_context& ctx, pack_stream& model, std::optional<uint32_t> offset,
               pbrk_item& item) {
  if (!offset) return;
  pack_cursor cursor(ctx, model, *offset);
  const int high = cursor.u8();
  const int delta = high << 8 | cursor.u8();
  const int magnitude = delta & pbrk_delta_mask;
  const int amount = (delta & pbrk_delta_negative) != 0 ? -magnitude : magnitude;
  item.nobrk += amount;
  if ((delta & pbrk_delta_both) != 0) item.brk -= amount;
}

std::optional<uint32_t> make_key(const pbrk_family& family, const pbrk_item* window) {
  uint32_t key = 0;
  for (size_t i = 0; i < family.width; ++i) {
    const pbrk_key_shifts& shifts = family.items[i];
    const pbrk_item& item = window[i];
    if (shifts.code != pbrk_key_shifts::unused) {
      if (item.code == pbrk_unknown_code) return std::nullopt;
      key |= uint32_t{item.code} << shifts.code;
    }
    if (shifts.pos != pbrk_key_shifts::unused) {
      if (item.pos > last_scored_pos) return std::nullopt;
      key |= uint32_t{item.pos} << shifts.pos;
    }
    if (shifts.length != pbrk_key_shifts::unused) key |= uint32_t{item.length} << shifts.length;
  }
  return key;
}

void score_family(tts_context& ctx, pack_stream& model, pack_cursor& directory,
                  const pbrk_family& family, pbrk_items& items) {
  for (size_t place = 0; place < family.template_count() && ctx.ok(); ++place) {
    const feature_template feature(ctx, model, directory.u32(), family.key_kind);
    const pbrk_item* window = items.all + place;
    for (pbrk_item& item : items.inner_words()) {
      const std::optional<uint32_t> key = make_key(family, window++);
      if (key) add_delta(ctx, model, feature.find_delta(*key), item);
    }
  }
}

void score_positions(tts_context& ctx, pack_stream& model, pack_cursor& directory,
                     uint32_t total_syllables, pbrk_items& items) {
  const feature_template before(ctx, model, directory.u32(), pbrk_key_kind::i8);
  const feature_template after(ctx, model, directory.u32(), pbrk_key_kind::i8);
  uint32_t syllables = 0;
  for (pbrk_item& item : items.inner_words()) {
    syllables += item.length;
    add_delta(ctx, model, before.find_delta(syllables), item);
    add_delta(ctx, model, after.find_delta(total_syllables - syllables), item);
  }
}

// The logistic function of lead / 1000 in fixed point, where 1 is 2^16 and the table's 1 is 2^10.
int32_t break_probability(int64_t lead) {
  constexpr int64_t one = 1 << 16;
  constexpr size_t last_step_against = 549;
  const auto step = static_cast<size_t>((lead < 0 ? -lead : lead) / 10);
  if (lead >= 0 && step >= exponentials.size()) return pbrk_certain;
  if (lead < 0 && step > last_step_against) return 0;
  const int64_t odds_against =
      lead >= 0 ? one * 1024 / exponentials[step] : one / 1024 * exponentials[step];
  return static_cast<int32_t>(pbrk_certain * one / (one + odds_against));
}

void settle(pbrk_item& word, bool breaks) {
  word.brk = breaks ? pbrk_certain : 0;
  word.nobrk = pbrk_certain - word.brk;
}

// The best end, as the index of the word after it, for the phrase that begins at `first`. Only the
// first phrase may be a single word. An end of the sentence competes with the length before its
// last word; like the want of any candidate, it gives the number of words.
size_t best_end(std::span<const pbrk_item> words, size_t first, std::span<const int32_t> weights,
                bool only_likely) {
  size_t best = words.size();
  int64_t best_score = 0;
  size_t length = first == 0 ? 0 : words[first].length;
  for (size_t at = first == 0 ? 0 : first + 1; at < words.size(); ++at) {
    const bool is_last = at + 1 == words.size();
    if (!is_last) length += words[at].length;
    if (length >= weights.size() || (is_last && !only_likely)) break;
    const int32_t brk = words[at].brk;
    if (only_likely && brk >= pbrk_forced) return at + 1;
    const int64_t score = int64_t{brk} * weights[length];
    if (score > best_score && (!only_likely || brk > unlikely_break)) {
      best_score = score;
      best = at + 1;
    }
  }
  return best;
}

size_t phrase_end(std::span<const pbrk_item> words, size_t first,
                  std::span<const int32_t> weights) {
  const size_t end = best_end(words, first, weights, true);
  if (end < words.size() || pbrk_span_length(words, first, end) <= longest_uncut) return end;
  return best_end(words, first, weights, false);
}

}  // namespace

void pbrk_score_features(tts_context& ctx, pack_stream& model, size_t total_syllables,
                         uint32_t directory, pbrk_items& items) {
  pack_cursor entries(ctx, model, directory);
  const uint32_t bias = entries.u32();
  for (pbrk_item& item : items.inner_words()) add_delta(ctx, model, bias, item);
  for (const pbrk_family& family : pbrk_families) score_family(ctx, model, entries, family, items);
  score_positions(ctx, model, entries, static_cast<uint32_t>(total_syllables), items);
}

void pbrk_normalise_scores(pbrk_items& items) {
  for (pbrk_item& item : items.inner_words()) {
    item.brk = break_probability(int64_t{item.brk} - item.nobrk);
    item.nobrk = pbrk_certain - item.brk;
  }
}

void pbrk_choose_breaks(std::span<pbrk_item> words, pbrk_mode mode) {
  std::span<const int32_t> weights;
  if (mode == pbrk_mode::chinese) weights = chinese_length_weights;
  if (mode == pbrk_mode::english) weights = english_length_weights;
  if (weights.empty() || words.empty()) return;

  settle(words.back(), true);
  for (size_t at = 0; words.size() - at >= fewest_words_to_cut;) {
    for (const size_t end = phrase_end(words, at, weights); at < end; ++at) {
      settle(words[at], at + 1 == end);
    }
  }
}

uint16_t pbrk_span_length(std::span<const pbrk_item> words, size_t from, size_t to) {
  uint16_t length = 0;
  for (size_t at = from; at < to; ++at) length += words[at].length;
  return length;
}

}  // namespace tts
