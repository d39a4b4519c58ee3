// A second-order Viterbi search over the tags that the lexicon allows each word: the cheapest
// sequence by the tags' own costs and those of every three in a row.
#include "tts/chinese/words/part_of_speech.h"

#include <algorithm>
#include <limits>
#include <span>

#include "gbk_literal.h"
#include "tts/chinese/lexicon/pack_cursor.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/chinese/words/readings.h"
#include "tts/core/runtime/resource_ids.h"

namespace tts {
namespace {

using char_table::most_tags;

constexpr uint32_t tag_cost_scale = 267;
constexpr uint32_t unseen_cost = 75086;
constexpr uint16_t unseen_mark = 0xFFFF;
constexpr uint32_t particle_bonus = 10000;

// Two of these stand before the words of a segment, and two after them.
constexpr size_t margin = 2;

struct position {
  uint8_t syllable = 0;
  uint16_t single_character = 0;  // of a word that has only one
  cn_weighted_list tags{.count = 1};
  // For a tag here and one of the position before, the best tag of the position before that.
  uint8_t back[most_tags][most_tags] = {};
};

cn_weighted_list candidates_of(tts_context& ctx, const cn_lexicon& lexicon,
                               const cn_word_area& area, size_t at) {
  const uint32_t reference = area.entry_references[at];
  if (reference != 0 && cn_is_chinese(area, at)) {
    const cn_weighted_list tags = cnlex_entry_tags(ctx, lexicon.characters, reference);
    if (tags.count != 0) return tags;
  }
  const uint8_t own = area.syllables[at].pos;
  return {.count = 1, .items = {reference == 0 && own != pos_none ? own : uint8_t{pos_noun}}};
}

class tag_search {
 public:
  tag_search(tts_context& ctx, pack_stream* model) : ctx_(ctx), model_(model) {
    if (model == nullptr) return;
    const uint8_t pair_count = pack_cursor(ctx, *model, 1).u8();
    costs_ = 2 + 2 * uint32_t{pair_count};
  }

  // Fills in the back pointers of all but the leading positions.
  void run(std::span<position> positions) {
    for (size_t t = margin; t < positions.size() && ctx_.ok(); ++t) {
      step(positions[t - 2], positions[t - 1], positions[t], scores_[(t - 1) % 2], scores_[t % 2]);
    }
  }

 private:
  // By the tag of a position and that of the one before it.
  using score_matrix = uint32_t[most_tags][most_tags];

  void step(const position& first, const position& second, position& third,
            const score_matrix& earlier, score_matrix& scores) const {
    for (size_t k = 0; k < third.tags.count; ++k) {
      for (size_t i = 0; i < second.tags.count; ++i) {
        uint32_t best = std::numeric_limits<uint32_t>::max();
        for (size_t j = 0; j < first.tags.count; ++j) {
          const uint8_t tags[] = {first.tags.items[j], second.tags.items[i], third.tags.items[k]};
          const uint32_t total = earlier[i][j] + transition(tags, second, third);
          if (total >= best) continue;
          best = total;
          third.back[k][i] = static_cast<uint8_t>(j);
        }
        scores[k][i] = best + tag_cost_scale * third.tags.weights[k];
      }
    }
  }

  // 地 between an adverb and a verb, and 得 after a verb, are favoured as particles.
  uint32_t transition(const uint8_t (&tags)[3], const position& second,
                      const position& third) const {
    const bool adverbial = tags[0] == pos_adverb && tags[1] == pos_particle &&
                           tags[2] == pos_verb && second.single_character == u'地'_gbk;
    const bool resultative =
        tags[1] == pos_verb && tags[2] == pos_particle && third.single_character == u'得'_gbk;
    const uint32_t cost = model_cost(tags);
    return adverbial || resultative ? cost - std::min(cost, particle_bonus) : cost;
  }

  uint32_t model_cost(const uint8_t (&tags)[3]) const {
    if (model_ == nullptr) return unseen_cost;
    size_t index = 0;
    for (const uint8_t tag : tags) {
      if (pos_class(tag) == pos_class_count) return unseen_cost;
      index = index * pos_class_count + pos_class(tag);
    }
    const uint16_t cost = pack_cursor(ctx_, *model_, costs_).skip(2 * index).u16();
    return cost == unseen_mark ? unseen_cost : cost;
  }

  tts_context& ctx_;
  pack_stream* model_;
  uint32_t costs_ = 0;
  score_matrix scores_[2] = {};
};

void write_best_tags(std::span<const position> positions, cn_word_area& area) {
  uint8_t tag = 0;
  uint8_t tag_before = 0;
  for (size_t t = positions.size() - 1; t >= 2 * margin; --t) {
    const uint8_t chosen = positions[t].back[tag][tag_before];
    area.syllables[positions[t - 2].syllable].pos = positions[t - 2].tags.items[chosen];
    tag = tag_before;
    tag_before = chosen;
  }
}

}  // namespace

void cnlex_open_candidates(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs) {
  lexicon.pos_model = pack_find(ctx, &packs, &chinese_pos_model_id);
}

void cnlex_close_candidates(tts_context& ctx, cn_lexicon& lexicon) {
  pack_close_stream(ctx, lexicon.pos_model);
  lexicon.pos_model = nullptr;
}

void cnlex_choose_pos(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area,
                      size_t first) {
  const scratch_array<position> positions(ctx, area.segment().count + 2 * margin);
  if (!ctx.ok()) return;

  size_t count = margin;
  bool has_choice = false;
  for (size_t at = first; at < first + area.segment().count; at += cn_word_length(area, at)) {
    position& word = positions[count++];
    word.syllable = static_cast<uint8_t>(at);
    word.single_character = cn_word_length(area, at) == 1 ? cn_character(area, at) : 0;
    word.tags = candidates_of(ctx, lexicon, area, at);
    has_choice |= word.tags.count > 1;
  }

  // Where every word has one tag, the back pointers are right as they were made: all 0.
  const std::span<position> used(positions.data(), count + margin);
  if (has_choice) tag_search(ctx, lexicon.pos_model).run(used);
  if (ctx.ok()) write_best_tags(used, area);
}

}  // namespace tts
