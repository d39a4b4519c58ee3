// Merges words by the word grammar, a tree of class letters that is walked one word to a level.
// From each word on, the best-scoring path that ends in a rule says which words become one:
// typically a surname and the characters of a given name.
#include <algorithm>
#include <optional>

#include "gbk_literal.h"
#include "little_endian.h"
#include "tts/chinese/lexicon/pack_cursor.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/chinese/words/readings.h"
#include "tts/chinese/words/unset_array.h"
#include "tts/chinese/words/word_pass.h"

namespace tts {
namespace {

constexpr size_t most_words = cn_text_capacity / 2;
constexpr uint32_t root_list = 4;
constexpr uint32_t node_size = 4;

// Lists of children begin below 64 KiB and hold at most 127 nodes, so beside its root list a
// grammar has no more nodes than this. A real grammar is a tree: its walk steps onto each node once
// at most and climbs back from each once, and from the root list at the end, so a tree of n nodes
// takes at most 2n + 1 steps. A damaged one could branch for ever, and is stopped where the largest
// tree would have ended.
constexpr size_t most_listed_nodes = (0x10000 + 0x80 * node_size) / node_size;

constexpr int neutral_weight = 178;
constexpr int run_end_bonus = 35;
constexpr int long_word_bonus = 7;
constexpr char surname_class = 'x';
// A word of two characters, a surname and the first of a given name: the 单传 of 单传贤.
constexpr char surname_and_middle_class = 'y';
// A word that is a whole name, as 查明 and 盖德 may be where a person begins in a text that a
// person begins. In running text, or after a place (鞍山华润), it is as often a piece of a name
// spelled by sound (特雷斯努拉盖斯) or a firm's, which the surname reading would spoil.
constexpr char full_name_class = 'w';
// In a text that a person begins, a name that begins it or follows 的, and ends where the text, a
// title or 和 does, is that much likelier: enough for 区建国, 查明 and 过海燕和李娜 to be people,
// too little for 查询, 区政府 and 那里. A name that runs on into other words is a firm's
// (宁德时代).
constexpr int person_text_bonus = 20;

// For the classes that a word may join without being listed in them.
constexpr int verb_penalty_of_m = 20;
constexpr int verb_penalty_of_n = 10;
constexpr int unlike_pair_step = -27;
constexpr int single_character_step = 8;

// The classes of the end of the run, which a rule may name like a word.
constexpr cn_weighted_list run_end_classes{2, {'k', 's'}, {224, neutral_weight}};

struct grammar_node {
  uint32_t bits;

  char letter() const { return static_cast<char>(bits); }
  uint16_t child_count() const { return bits >> 8 & 0x7F; }
  bool is_terminal() const { return (bits & 0x8000) != 0; }
  uint32_t rule_offset() const { return bits >> 16; }
  uint32_t children() const { return rule_offset() + (is_terminal() ? node_size : 0); }
};

// Reads the grammar's nodes and rules where they lie while the page that holds them stays in the
// cache: a run visits hundreds of nodes for each of its words, and a read through the cache costs
// several times what the visit does. What it answers is what a cursor would.
class grammar_reader {
 public:
  grammar_reader(tts_context& ctx, pack_stream& stream)
      : ctx_(ctx), stream_(stream), cursor_(ctx, stream, 0) {}

  uint32_t u32(uint32_t offset) {
    if (!ctx_.ok()) return 0;
    const uint32_t position = stream_.base + offset;
    if (page_ != nullptr && fills_ == stream_.file->fills && position - page_start_ <= last_) {
      return little_endian::load<uint32_t>(page_ + (position - page_start_));
    }
    const uint8_t* const bytes = pack_cached_bytes(*stream_.file, position, sizeof(uint32_t));
    if (bytes == nullptr) return cursor_.seek(offset).u32();
    const uint32_t in_page = position & stream_.file->offset_mask;
    page_ = bytes - in_page;
    page_start_ = position - in_page;
    last_ = stream_.file->offset_mask + 1 - sizeof(uint32_t);
    fills_ = stream_.file->fills;
    return little_endian::load<uint32_t>(bytes);
  }

 private:
  tts_context& ctx_;
  pack_stream& stream_;
  pack_cursor cursor_;
  const uint8_t* page_ = nullptr;
  uint32_t page_start_ = 0;
  uint32_t last_ = 0;  // The last offset in the page from which a number can be read.
  uint64_t fills_ = 0;
};

struct merge_rule {
  uint32_t bits = 0;

  int threshold() const { return static_cast<int>(bits & 0xFFFF); }
  uint8_t pos() const { return bits >> 16 & 0xFF; }
  size_t first_word() const { return bits >> 24 & 0xF; }  // counted from 1
  size_t word_count() const { return bits >> 28; }
};

struct word {
  uint8_t first;
  uint8_t length;
  cn_weighted_list classes;
};

constexpr uint8_t no_word = UINT8_MAX;  // more than a run has

// One level of the walk: the nodes still to try on a word, and the path that led there. It is
// plain, so that the walk's levels are written before they are read and never cleared.
struct level {
  uint32_t next_node;
  uint16_t nodes_left;
  uint8_t surname;  // the number of the word that the surname begins, or no_word
  int score;
  int last_step;
};

struct best_path {
  int value = 0;
  merge_rule rule;
  std::optional<uint8_t> surname;
};

// The rarer a character is as a word of its own, the likelier it is part of another.
int rarity_step(uint8_t cost) {
  constexpr struct {
    uint8_t above;
    int step;
  } steps[] = {{230, 48}, {167, 41}, {138, 30}, {110, 12}, {83, -17}, {19, -56}};
  for (const auto& row : steps) {
    if (cost > row.above) return row.step;
  }
  return -90;
}

// Writes the word codes of a merged word, which is reported in parts when it is longer than four.
class name_divider {
 public:
  name_divider(cn_word_area& area, size_t first, size_t end) : area_(area), at_(first), end_(end) {}

  void divide() {
    const size_t length = end_ - at_;
    const size_t head = cn_group_length(area_, at_);
    if (length > 4) {
      divide_long_word();
    } else if (length > 2 && head == 1 && cn_group_length(area_, at_ + 1) == length - 1) {
      add(length, cut_after_one);
    } else {
      add(length);
    }
  }

 private:
  static constexpr int cut_after_one = 0x10;
  static constexpr int cut_after_two = 0x20;
  static constexpr int any_cut = 0x70;

  // Four characters divide in the middle unless another cut is given.
  void add(size_t length, int cut = 0) {
    if (length == 4 && cut == 0) cut = cut_after_two;
    cn_write_word(area_.word_codes, at_, length, cut | static_cast<int>(length));
    at_ += length;
  }

  size_t part_at(size_t position) const {
    return position < end_ ? std::min(cn_group_length(area_, position), end_ - position) : 0;
  }

  void divide_long_word() {
    const bool ends_in_single = area_.word_codes[end_ - 1] == 1;
    if (part_at(at_) == 1 && part_at(at_ + 1) == 2) add(3);
    while (at_ < end_) {
      const size_t part = part_at(at_);
      if (part == 1) {
        add_singles();
      } else if (ends_in_single && at_ + part + 1 == end_) {
        add_with_last_single(part);
      } else {
        add(part, part == 4 ? 0 : area_.word_codes[at_] & any_cut);
      }
    }
  }

  void add_with_last_single(size_t part) {
    if (part < 4) {
      add(part + 1);
      return;
    }
    add(area_.word_codes[at_] == (cut_after_two | 4) ? 2 : 3);
    add(end_ - at_);
  }

  // Foreign names, spelled by sound, go in pairs. 尔, 斯, 特 and 卡 tend to begin a part.
  void add_singles() {
    size_t end = at_;
    while (part_at(end) == 1) ++end;
    while (end - at_ > 6) add(2);
    const uint16_t third = cn_character(area_, at_ + 2);
    const bool third_begins_part = third == u'尔'_gbk || third == u'斯'_gbk || third == u'特'_gbk;
    if (end - at_ == 5) {
      add(third_begins_part ? 2 : 3);
    } else if (end - at_ == 6 && (third_begins_part || third == u'卡'_gbk)) {
      add(2);
      add(2);
    } else if (end - at_ == 6) {
      add(3);
    }
    add(end - at_);
  }

  cn_word_area& area_;
  size_t at_;
  size_t end_;
};

class word_merger {
 public:
  word_merger(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area, size_t first)
      : ctx_(ctx), lexicon_(lexicon), area_(area), begins_text_(first == 0) {
    for (size_t at = first; at < area.syllable_count && count_ < most_words; ++count_) {
      const size_t length = cn_word_length(area, at);
      words_[count_] = {static_cast<uint8_t>(at), static_cast<uint8_t>(length),
                        cnlex_entry_classes(ctx, lexicon.characters, area.entry_references[at])};
      at += length;
    }
    words_[count_] = {area.syllable_count, 0, run_end_classes};
  }

  void run() {
    for (size_t start = 0; start < count_ && ctx_.ok();) {
      const best_path best = cnlex_match_words(start, person_may_start(start));
      const size_t first = start + best.rule.first_word() - 1;
      const size_t end = std::min(first + best.rule.word_count(), count_);
      if (ctx_.ok() && best.rule.first_word() > 0 && first < end) {
        merge(words_[first].first, words_[end].first, best);
        start = end;
      } else {
        ++start;
      }
    }
  }

 private:
  // In a text that a person begins, a name may stand at its start, or after 的 where a contact
  // names the firm before the person (分公司的召冈). After a firm's word the grammar's neighbour
  // class already makes it likelier.
  bool person_may_start(size_t start) const {
    if (!lexicon_.person_text) return false;
    if (start == 0) return begins_text_;
    const word& before = words_[start - 1];
    return before.length == 1 && cn_character(area_, before.first) == u'的'_gbk;
  }

  // With `at_person` a person may begin where the run does.
  best_path cnlex_match_words(size_t start, bool at_person) const {
    best_path best;
    level levels[most_words + 1];
    levels[0] = {root_list, lexicon_.grammar.root_count, no_word, 0, 0};
    grammar_reader grammar(ctx_, *lexicon_.grammar.stream);
    const size_t most_steps = 2 * (lexicon_.grammar.root_count + most_listed_nodes) + 1;
    for (size_t depth = 1, steps = 0; depth > 0 && ctx_.ok(); ++steps) {
      if (steps == most_steps) ctx_.fail();
      level& from = levels[depth - 1];
      if (from.nodes_left == 0) {
        --depth;
        continue;
      }
      const grammar_node node{grammar.u32(from.next_node)};
      from.next_node += node_size;
      --from.nodes_left;

      const size_t number = start + depth - 1;
      const std::optional<int> step = node.letter() == 'n' && depth > 1 && repeats(number)
                                          ? (from.last_step < 3 ? 2 - from.last_step : 0)
                                          : class_step(node.letter(), number);
      if (!step) continue;
      level to{node.children(), node.child_count(), from.surname, from.score + *step, *step};
      if (begins_with_surname(node.letter(), number)) to.surname = static_cast<uint8_t>(number);
      if (node.is_terminal()) {
        try_rule({grammar.u32(node.rule_offset())}, start, number, at_person, to, best);
      }
      if (number < count_) levels[depth++] = to;
    }
    return best;
  }

  void try_rule(merge_rule rule, size_t start, size_t last_word, bool at_person, level& path,
                best_path& best) const {
    const int prior = at_person && names_the_person(rule, start, last_word) ? person_text_bonus : 0;
    if (rule.threshold() >= path.score + prior) return;
    if (last_word + 1 >= count_) {
      path.score += run_end_bonus;
      path.last_step += run_end_bonus;
    }
    const bool long_word = last_word + 1 < count_ && words_[last_word].length > 1;
    const int value = path.score + prior - rule.threshold() + (long_word ? long_word_bonus : 0);
    if (value > best.value) {
      best = {value, rule, path.surname != no_word ? std::optional(path.surname) : std::nullopt};
    }
  }

  // Whether the rule merges from the first word of its path, so that no neighbour stands before the
  // name, and the name ends the run or the path names the word after it, which for a rule after a
  // name is always the end of the run, a title or 和.
  bool names_the_person(merge_rule rule, size_t start, size_t last_word) const {
    if (rule.first_word() != 1) return false;
    const size_t name_end = start + rule.word_count();
    return name_end <= last_word || last_word + 1 >= count_;
  }

  // A surname of two characters (欧阳, 单于) has a reading of its own as a whole.
  bool begins_with_surname(char letter, size_t number) const {
    if (number >= count_) return false;
    return letter == surname_and_middle_class ||
           (letter == full_name_class && person_may_start(number)) ||
           (letter == surname_class && words_[number].length == 1);
  }

  std::string_view text_of(const word& each) const {
    return cn_text_of(area_, each.first, each.first + each.length);
  }

  bool repeats(size_t number) const {
    return number < count_ && text_of(words_[number]) == text_of(words_[number - 1]);
  }

  bool is_doubled(const word& pair) const {
    return cn_character(area_, pair.first) == cn_character(area_, pair.first + 1);
  }

  // What a word adds to the score as a member of a class; nothing when it cannot be one.
  std::optional<int> class_step(char letter, size_t number) const {
    const word& each = words_[number];
    const size_t listed = each.classes.find(static_cast<uint8_t>(letter));
    if (listed < each.classes.count) {
      if (each.classes.weights[listed] == 0) return std::nullopt;
      return each.classes.weights[listed] - neutral_weight;
    }
    if (number == count_) return std::nullopt;

    switch (letter) {
      case 'd':
        return character_step(each, 0);
      case 'm':
        return character_step(each, verb_penalty_of_m);
      case 'n':
        return character_step(each, verb_penalty_of_n);
      case 'o':
        if (each.length != 2) return std::nullopt;
        return is_doubled(each) ? 0 : unlike_pair_step;
      case 'q':
      case 'r':
        return 0;
      case 's':
        return each.length == 1 ? single_character_step : 0;
      default:
        return std::nullopt;
    }
  }

  // Any single character may be part of a name, though a verb is less likely to.
  std::optional<int> character_step(const word& each, int verb_penalty) const {
    const uint32_t reference = area_.entry_references[each.first];
    if (each.length != 1 || reference == 0) return std::nullopt;
    const int step = rarity_step(area_.score_bytes[each.first]);
    if (verb_penalty == 0) return step;
    const cn_weighted_list tags = cnlex_entry_tags(ctx_, lexicon_.characters, reference);
    return tags.find(pos_verb) < tags.count ? step - verb_penalty : step;
  }

  void merge(size_t first, size_t end, const best_path& best) {
    if (best.rule.pos() == pos_person && best.surname && lexicon_.is_mandarin() &&
        !is_place(words_[*best.surname])) {
      read_as_surname(words_[*best.surname].first);
    }
    for (size_t at = first; at < end; ++at) area_.syllables[at].pos = best.rule.pos();
    name_divider(area_, first, end).divide();
    cn_write_word(area_.word_lengths, first, end - first, static_cast<int>(end - first));
    area_.entry_references[first] = 0;
  }

  // The grammar takes 乐山县 and 宁波人 for people as readily as 宁海燕, so a place that begins a
  // name keeps the lexicon's reading.
  bool is_place(const word& surname) const {
    if (surname.length < 2) return false;
    const uint32_t reference = area_.entry_references[surname.first];
    const cn_weighted_list tags = cnlex_entry_tags(ctx_, lexicon_.characters, reference);
    return tags.find(pos_place) < tags.count;
  }

  // A surname's reading goes before that of a domain dictionary or the regional table.
  void read_as_surname(size_t at) {
    const uint16_t code = cnlex_fixed_reading_first(cn_character(area_, at));
    if (code == no_fixed_reading) return;
    if (cn_has_flag(area_, at, cn_flag_table_reading)) {
      cn_set_reading(area_, at, cn_decode_compact(code));
    } else {
      cn_offer_reading(area_, at, cn_decode_compact(code));
    }
  }

  tts_context& ctx_;
  const cn_lexicon& lexicon_;
  cn_word_area& area_;
  bool begins_text_;
  size_t count_ = 0;
  // Only the words of the run and the end after them are written, and nothing reads further.
  unset_array<word, most_words + 1> words_;
};

}  // namespace

void cnlex_open_word_dict(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs) {
  cn_word_grammar& grammar = lexicon.grammar;
  grammar.stream = pack_find(ctx, &packs, &word_grammar_id);
  if (grammar.stream == nullptr) return;
  // A root list that runs past the grammar's end is damaged; its walk keeps to what the end holds.
  const uint32_t nodes = grammar.stream->size() / node_size;
  const uint32_t fits = nodes > root_list / node_size ? nodes - root_list / node_size : 0;
  grammar.root_count = std::min<uint32_t>(pack_cursor(ctx, *grammar.stream, 2).u16(), fits);
}

void cnlex_close_word_dict(tts_context& ctx, cn_lexicon& lexicon) {
  pack_close_stream(ctx, lexicon.grammar.stream);
  lexicon.grammar = {};
}

void cnlex_build_words(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area,
                       size_t first) {
  if (lexicon.grammar.stream != nullptr) word_merger(ctx, lexicon, area, first).run();
}

}  // namespace tts
