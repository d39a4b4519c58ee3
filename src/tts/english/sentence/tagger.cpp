// A second-order Viterbi search over each stretch of ambiguous words. Two words in a row that have
// one tag each fix the state, so every stretch can be decided by itself.
#include "tts/english/sentence/tagger.h"

#include <array>

#include "tts/english/word/tags.h"

namespace tts {
namespace {

using tag_list = std::span<const uint8_t>;

// By the choice for the word before and the choice for this one.
using score_table = std::array<std::array<uint32_t, max_class_members>, max_class_members>;

// What stands for the positions outside the sentence, and for a comma.
constexpr uint8_t boundary[] = {en_tag::none};

// A stretch has back pointers for two positions after the last word, which the arena can hold too.
static_assert(en_word_limit + 1 + 2 <= en_word_capacity);
static_assert(en_word_capacity * (max_class_members * max_class_members + 3) <= en_arena_size);

class tagger {
 public:
  tagger(tts_context& ctx, pack_stream* model, en_sentence& sentence)
      : ctx_(ctx), model_(model), sentence_(sentence) {}

  void run() {
    for (size_t word = 0; word < sentence_.word_count && ctx_.ok(); ++word) {
      const tag_list tags = tags_of(word);
      if (tags.size() > 1) {
        word = decide_stretch(word);
      } else {
        set_tag(word, 0);
        move_on(tags);
      }
    }
  }

 private:
  // Of a word that still has its class.
  tag_list tags_of(size_t word) const {
    if (word >= sentence_.word_count) return boundary;
    const tag_list tags = en_class_members(sentence_.words[word].tag);
    return tags.empty() ? boundary : tags;
  }

  void set_tag(size_t word, size_t choice) {
    if (word < sentence_.word_count) sentence_.words[word].tag = tags_of(word)[choice];
  }

  void move_on(tag_list tags) {
    before_last_ = last_;
    last_ = tags;
  }

  uint32_t cost(uint8_t before_last, uint8_t last, uint8_t tag) {
    if (model_ == nullptr) return 0;
    model_->seek((before_last * en_tag::count + last) * en_tag::count + tag);
    return pack_read_u8(ctx_, *model_);
  }

  score_table extend(const score_table& old, tag_list tags, uint8_t* back_pointers) {
    score_table scores{};
    for (size_t last = 0; last < last_.size(); ++last) {
      for (size_t own = 0; own < tags.size(); ++own) {
        uint32_t& best = scores[last][own] = UINT32_MAX;
        for (size_t from = 0; from < before_last_.size(); ++from) {
          const uint32_t score = old[from][last] + cost(before_last_[from], last_[last], tags[own]);
          if (score >= best) continue;
          best = score;
          back_pointers[last * max_class_members + own] = from;
        }
      }
    }
    return scores;
  }

  // Answers the stretch's last position.
  size_t decide_stretch(size_t first) {
    ens_arena_reset(sentence_);
    score_table scores{};
    size_t end = first;
    for (;; ++end) {
      uint8_t* const back_pointers = ens_arena_alloc(sentence_, max_class_members * last_.size());
      if (back_pointers == nullptr) ctx_.fail_for_room();
      if (!ctx_.ok()) return end;
      const tag_list tags = tags_of(end);
      sentence_.words[end].back_pointers = back_pointers;
      scores = extend(scores, tags, back_pointers);
      move_on(tags);
      if (last_.size() == 1 && before_last_.size() == 1) break;
    }
    if (ctx_.ok()) trace_back(first, end);
    return end;
  }

  void trace_back(size_t first, size_t end) {
    size_t last = 0;
    size_t own = 0;
    set_tag(end, own);
    set_tag(end - 1, last);
    for (size_t word = end; word >= first + 2; --word) {
      const size_t from = sentence_.words[word].back_pointers[last * max_class_members + own];
      set_tag(word - 2, from);
      own = last;
      last = from;
    }
  }

  tts_context& ctx_;
  pack_stream* model_;
  en_sentence& sentence_;
  tag_list before_last_ = boundary;
  tag_list last_ = boundary;
};

}  // namespace

void ena_tag_pos(tts_context& ctx, pack_stream* model, en_sentence& sentence) {
  tagger(ctx, model, sentence).run();
}

}  // namespace tts
