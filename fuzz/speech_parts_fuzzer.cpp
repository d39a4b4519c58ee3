// The parts of the speech engine that a text through the public interface never reaches: the
// question trees, the audio path, the packed English word list and the phrase and accent
// predictors, and the language stages' inline tags and prompts, which take pieces that only a
// stage's caller makes. Each is given its bytes directly.
//
//   u8 part | that part's input
//
//   question tree   u8 unit | the tree
//   audio           u8 source rate | u8 target rate | u8 flags | u8 ring size | the samples
//   english         u8 user mode | blocks: word list, phrase model, phrase words, accent forest,
//                   sentence prompts, patterns, dictionary index, dictionary entries, question
//                   tree, boundary rules | the words
//   chinese         u8 user mode | blocks: syllable prompts, sentence prompts, patterns, question
//                   tree | pieces: u8 kind, text up to a zero byte
//   phrases         block: Chinese phrase-break model | words with a blank between them
//   sink            u8 output rate | u8 gain | u8 ring size, 0 for a callback | u8 threshold |
//                   u8 answers | steps: u8 step and its bytes
//
// A block is a u16 length and that many bytes; its resource is left out when it is empty. A
// question tree of a language part is asked about every unit of each sentence that is emitted.
#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <tuple>

#include <gtest/gtest.h>

#include "fuzz/target.h"
#include "gbk_literal.h"
#include "little_endian.h"
#include "pack_writer/chinese/boundary_rules.h"
#include "pack_writer/chinese/patterns.h"
#include "pack_writer/chinese/phrase_model.h"
#include "pack_writer/english/decision_tree.h"
#include "pack_writer/english/dictionary.h"
#include "pack_writer/english/sentence_models.h"
#include "pack_writer/english/word_list.h"
#include "tests/tts/chinese/noting_player.h"
#include "tests/tts/chinese/prosody/predicted_sentence.h"
#include "tests/tts/english/english_engine.h"
#include "tests/tts/english/sentence_rig.h"
#include "tests/tts/string_file.h"
#include "tts/chinese/sentence/unit_access.h"
#include "tts/chinese/stage/processor.h"
#include "tts/chinese/tables/syllables.h"
#include "tts/core/audio/audio_sink.h"
#include "tts/core/audio/output_ring.h"
#include "tts/core/audio/resampler.h"
#include "tts/core/output/question_tree.h"
#include "tts/english/prosody/accents.h"
#include "tts/english/prosody/phrase_predictor.h"
#include "tts/english/sentence/tagger.h"
#include "tts/english/sentence/unit_access.h"
#include "tts/english/word/tags.h"
#include "tts/english/word/word_list.h"

namespace fuzz {
namespace {

using namespace tts;

enum part : uint8_t { question_tree, audio, english, chinese, phrases, sink, part_count };

// Those that the router hands a stage.
constexpr piece_kind piece_kinds[] = {piece_kind::inline_tag,
                                      piece_kind::symbol,
                                      piece_kind::chinese,
                                      piece_kind::latin,
                                      piece_kind::digits,
                                      piece_kind::digit_string,
                                      piece_kind::number,
                                      piece_kind::pinyin,
                                      piece_kind::transcription,
                                      piece_kind::code,
                                      piece_kind::kana,
                                      piece_kind::latin_text,
                                      piece_kind::chinese_special_17,
                                      piece_kind::chinese_special_18,
                                      piece_kind::mixed_special_19,
                                      piece_kind::english_special_20,
                                      piece_kind::chinese_special_33,
                                      piece_kind::chinese_special_34,
                                      piece_kind::mixed_special_35,
                                      piece_kind::english_special_36};

// A node of a question tree whose head has it asks a question; any other is a leaf.
constexpr uint8_t question_bit = 0x80;

constexpr uint32_t rates[] = {0,     6000,  8000,  11025, 12000, 16000,
                              22050, 24000, 32000, 44100, 48000};

std::string take_block(std::string_view& input) {
  const size_t low = take_byte(input);
  const size_t size = std::min<size_t>(take_byte(input) << 8 | low, input.size());
  std::string block(input.substr(0, size));
  input.remove_prefix(size);
  return block;
}

std::string block(std::string_view bytes) {
  std::string sized;
  little_endian::append<uint16_t>(sized, bytes.size());
  return sized.append(bytes);
}

void add_unless_empty(sub_resources& resources, res_id id, std::string bytes) {
  if (!bytes.empty()) resources.emplace_back(id, std::move(bytes));
}

// A walk that does not fail ends in a leaf.
void walk(const std::string& tree, const unit_access& access, uint16_t unit) {
  pack_file file = file_over(tree);
  tts_context ctx;
  pack_stream stream;
  pack_stream_init(stream, file, 0, tree.size());
  const uint8_t leaf = question_tree_walk(ctx, stream, 0, access, unit);
  if (ctx.ok()) EXPECT_LT(leaf, question_bit);
}

// Unit n lies in syllable n, and question q asks whether it leaves the operand when divided by q.
void walk_tree(std::string_view input) {
  const uint8_t unit = take_byte(input);
  unit_access access;
  access.unit_syllable = [](void*, uint16_t at) -> uint8_t {
    return at % 7 == 6 ? no_syllable : at;
  };
  access.ask_question = [](question_ctx& question, uint8_t number) {
    return number != 0 && question.syllable % number == question.operand;
  };
  walk(std::string(input), access, unit);
}

// The samples go through the resampler in runs of growing length, and its output through a ring
// that is read as soon as a write does not fit; what comes out must be what went in.
void play_audio(std::string_view input) {
  const uint32_t source = rates[take_byte(input) % std::size(rates)];
  const uint32_t target = rates[take_byte(input) % std::size(rates)];
  const uint32_t flags = take_byte(input) & (resampler_exact_rates | resampler_filter_by_source);
  std::vector<uint8_t> ring_bytes(2 + take_byte(input));

  audio_resampler resampler;
  // One that refuses the rates passes the samples through.
  const bool converts = audio_resampler_init(resampler, source, target, flags);
  output_ring ring;
  ring_init(ring, ring_bytes);
  std::deque<uint8_t> expected;
  std::vector<uint8_t> read(ring_bytes.size());
  const auto drain = [&] {
    const size_t count = ring_read(ring, read);
    EXPECT_LE(count, ring_bytes.size() - 1);
    for (size_t k = 0; k < count; ++k) {
      ASSERT_FALSE(expected.empty());
      EXPECT_EQ(read[k], expected.front());
      expected.pop_front();
    }
  };

  for (size_t run = 1; input.size() >= 2; ++run) {
    std::vector<int16_t> samples(std::min(run, input.size() / 2));
    std::memcpy(samples.data(), input.data(), 2 * samples.size());
    input.remove_prefix(2 * samples.size());
    const size_t up = std::max(resampler.interpolation, 1U);
    const size_t down = std::max(resampler.decimation, 1U);
    const size_t room = (samples.size() * up + down - 1) / down;
    std::vector<int16_t> converted(room);
    const size_t written = audio_resample(resampler, samples, converted);
    ASSERT_LE(written, converted.size());
    if (!converts) {
      EXPECT_TRUE(std::ranges::equal(samples, std::span(converted).first(written)));
    }
    for (size_t k = 0; k < written; ++k) {
      const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(&converted[k]), 2);
      bool taken = ring_write(ring, bytes);
      if (!taken) {
        drain();
        taken = ring_write(ring, bytes);
      }
      if (taken) expected.insert(expected.end(), bytes.begin(), bytes.end());
    }
  }
  drain();
  EXPECT_TRUE(expected.empty());
  EXPECT_EQ(ring_fill(ring), 0U);
}

// While it lives, every result that the engine gives calls the action.
class result_hook {
 public:
  result_hook(test_engine& engine, std::function<void()> action) {
    action_ = std::move(action);
    engine.set(tts_param_result_callback, reinterpret_cast<uintptr_t>(&on_result));
  }
  ~result_hook() { action_ = nullptr; }
  result_hook(const result_hook&) = delete;
  result_hook& operator=(const result_hook&) = delete;

 private:
  static int on_result(void*, int32_t, const char*, uint64_t, const char*, uint64_t, const char*) {
    if (action_) action_();
    return 0;
  }

  static inline std::function<void()> action_;
};

// Walks a tree from every unit of a sentence, as the emitter shows it, when its phones differ from
// those of the sentence before.
class tree_asker {
 public:
  explicit tree_asker(std::string tree) : tree_(std::move(tree)) {}

  // Whether the sentence was new.
  bool ask(const unit_access& access) {
    const uint16_t first = access.first_unit(access.sentence);
    const uint16_t last = access.last_unit(access.sentence);
    std::string phones;
    for (uint16_t unit = first; unit <= last; ++unit) {
      phones += static_cast<char>(access.unit_phone(access.sentence, unit));
    }
    if (phones == std::exchange(phones_, phones)) return false;
    for (uint16_t unit = first; unit <= last && !tree_.empty(); ++unit) walk(tree_, access, unit);
    return true;
  }

 private:
  std::string tree_;
  std::string phones_;
};

// Audio written as a stage writes it, during a run: to the caller's callback, or into a ring that
// the steps read and that the event callback drains whenever the engine waits for room. Bit k of
// the answers says whether the caller's k-th answer, counted round by eight, ends the run.
class sink_run {
 public:
  enum step : uint8_t {
    set_format,  // Its high bit asks for 8-bit samples.
    write_samples,
    write_silence,
    probe,
    forget_source,
    read_ring,
    step_count
  };
  static constexpr uint8_t eight_bit = 0x80;

  explicit sink_run(std::string_view input) : engine_(pack_bytes(), {.cached = false}) {
    constexpr uint8_t output_rates[] = {6, 8, 11, 12, 16, 22, 24, 32, 44, 48};
    engine_.set(tts_param_audio_format,
                audio_format(2, output_rates[take_byte(input) % std::size(output_rates)]));
    engine_.set(tts_param_gain, take_byte(input) % 11);  // Steps 0 to 10.
    ring_.resize(take_byte(input));
    const uint8_t threshold = take_byte(input);
    answers_ = take_byte(input);
    steps_ = input;
    if (ring_.empty()) {
      engine_.set(tts_param_audio_callback, reinterpret_cast<uintptr_t>(&on_audio));
    } else {
      engine_.set(tts_param_event_callback, reinterpret_cast<uintptr_t>(&on_event));
      engine_.set(tts_param_ring_buffer, reinterpret_cast<uintptr_t>(ring_.data()));
      engine_.set(tts_param_ring_size, ring_.size());
      engine_.set(tts_param_ring_threshold, threshold);
    }
  }

  // The ring holds no more than it can after the run, and is then read to its end.
  void run() {
    current_ = this;
    engine_.set(tts_param_result_callback, reinterpret_cast<uintptr_t>(&on_result));
    engine_.run("我"_gbk);
    current_ = nullptr;
    if (ring_.empty()) return;
    size_t after_run = 0;
    for (size_t reads = 0; reads <= ring_.size(); ++reads) {
      uint64_t length = std::min(odd_read, ring_.size());
      if (const tts_status status = read(length); status != TTS_OK) {
        EXPECT_EQ(status, tts_output_ended);
        break;
      }
      after_run += length;
    }
    EXPECT_LT(after_run, ring_.size());
  }

 private:
  static const std::string& pack_bytes() {
    static const std::string bytes = chinese_pack().build().bytes();
    return bytes;
  }

  static int on_result(void*, int32_t, const char*, uint64_t, const char*, uint64_t, const char*) {
    if (current_ != nullptr) std::exchange(current_, nullptr)->take_steps();
    return 0;
  }

  static int32_t on_audio(void*, uint16_t, const void*, uint64_t length) {
    EXPECT_GT(length, 0U);
    return running_ == nullptr ? 0 : running_->answer();
  }

  // Draining the ring makes room, so every wait ends.
  static int32_t on_event(void*, uint32_t event, uint32_t) {
    if (running_ == nullptr) return 0;
    if (const int32_t answer = running_->answer(); answer != 0) return answer;
    if (event != output_event_full) return 0;
    uint64_t length = 0;
    EXPECT_EQ(running_->read(length), TTS_OK);
    EXPECT_EQ(running_->read(length), TTS_OK);
    EXPECT_GT(length, 0U);
    return 0;
  }

  int32_t answer() { return answers_ >> (answered_++ % 8) & 1 ? stop_answer : 0; }

  // The length is in bytes: those wanted, then those given.
  tts_status read(uint64_t& length) {
    const uint64_t wanted = length;
    std::vector<int16_t> buffer(length / 2 + 1);
    const tts_status status = tts_read_output(engine_.handle(), buffer.data(), &length);
    if (wanted != 0) EXPECT_LE(length, wanted);
    return status;
  }

  void take_steps() {
    constexpr uint8_t source_rates[] = {0, 1, 6, 8, 11, 12, 16, 22, 24, 32, 44, 48, 96};
    running_ = this;
    tts_context& ctx = engine_.context();
    audio_sink& sink = *engine_.handle()->audio;
    for (std::string_view steps = steps_; !steps.empty();) {
      const uint8_t value = take_byte(steps);
      switch (value % step_count) {
        case set_format:
          audio_set_format(ctx, sink,
                           audio_format(value & eight_bit ? 1 : 2,
                                        source_rates[take_byte(steps) % std::size(source_rates)]));
          break;
        case write_samples: {
          // A short pattern, repeated: long writes pass the sink's chunks.
          std::vector<int16_t> samples(samples_per_count * take_byte(steps));
          const size_t pattern = std::min(longest_pattern, steps.size() / 2);
          for (size_t k = 0; k < samples.size() && pattern > 0; ++k) {
            samples[k] = little_endian::load<int16_t>(&steps[2 * (k % pattern)]);
          }
          steps.remove_prefix(2 * pattern);
          audio_write(ctx, sink, samples);
          break;
        }
        case write_silence:
          audio_write_silence(ctx, sink, take_byte(steps));
          break;
        case probe:
          audio_probe(ctx, sink);
          break;
        case forget_source:
          audio_forget_source(sink);
          break;
        default: {
          uint64_t length = take_byte(steps);
          if (!ring_.empty()) read(length);
        }
      }
    }
    running_ = nullptr;
  }

  static constexpr int32_t stop_answer = 9;
  static constexpr size_t odd_read = 7;  // Bytes, so that reads end inside samples.
  static constexpr size_t samples_per_count = 4;
  static constexpr size_t longest_pattern = 8;

  static inline sink_run* current_ = nullptr;  // Until the steps are taken.
  static inline sink_run* running_ = nullptr;  // While they are taken.

  test_engine engine_;
  std::vector<uint8_t> ring_;
  uint8_t answers_ = 0;
  unsigned answered_ = 0;
  std::string_view steps_;
};

void fill_sink(std::string_view input) { sink_run(input).run(); }

// A processor of a language stage, made and fed as the router would. A failed context ends the
// feeding; what matters is that everything is given back at the end.
template <typename Processor, Processor* (*create)(tts_context&, decltype(Processor::module)),
          typename Sentence>
class fed_stage {
 public:
  fed_stage(test_engine& engine, std::remove_pointer_t<decltype(Processor::module)>& module)
      : engine_(engine) {
    module.run_state = run_going;
    processor_ = create(engine.context(), &module);
    if (processor_ != nullptr) {
      processor_->ops->reset(engine.context(), *processor_, std::span(work_block_), no_stage);
    }
  }
  ~fed_stage() {
    if (processor_ != nullptr) processor_->ops->destroy(engine_.context(), *processor_);
  }
  fed_stage(const fed_stage&) = delete;
  fed_stage& operator=(const fed_stage&) = delete;

  Processor* processor() const { return processor_; }

  void feed(piece_kind kind, std::string_view text) {
    if (processor_ == nullptr || !engine_.context().ok()) return;
    const std::vector<char> exact(text.begin(), text.end());  // So that reading past it is caught.
    processor_->ops->feed(engine_.context(), *processor_, kind, {exact.data(), exact.size()});
  }

  void flush() {
    if (processor_ != nullptr && engine_.context().ok()) {
      processor_->ops->flush(engine_.context(), *processor_);
    }
  }

 private:
  test_engine& engine_;
  alignas(Sentence) std::byte work_block_[sizeof(Sentence)];
  Processor* processor_ = nullptr;
};

en_processor* create_english(tts_context& ctx, en_module* module) {
  return enm_create_processor(ctx, *module);
}
cn_processor* create_chinese(tts_context& ctx, cn_module* module) {
  return cnm_create_processor(ctx, *module);
}

// Some tags are dearer after others, so that the choices differ.
const std::string& english_pos_model() {
  static const std::string model = pack_writer::write_english_pos_model(
      {{{en_tag::jj, en_tag::nn, en_tag::vb}, 90}, {{en_tag::none, en_tag::nn, en_tag::nn}, 10}},
      40);
  return model;
}

// Its own dictionary takes the place of the pack's.
void add_dictionary(chinese_pack& pack, std::string index, std::string entries) {
  if (index.empty()) return;
  std::ranges::find(pack.raw, english_index_id, &sub_resources::value_type::first)->second =
      std::move(index);
  add_unless_empty(pack.raw, english_entry_data_id, std::move(entries));
}

// The English stage leaves its words without entries and with one tag each. The tagger and the
// phrase predictor are given them as a caller with the dictionary would find them: the first entry
// that covers the whole word, and its ambiguity class.
void look_up_words(tts_context& ctx, const edict& dictionary, en_sentence& sentence) {
  for (en_word& word : std::span(sentence.words, sentence.word_count)) {
    if (word.is_pause() || !ctx.ok()) continue;
    for (const edict_candidate& candidate : edict_lookup_word(ctx, dictionary, word.letters())) {
      if (candidate.length != word.length) continue;
      word.entry = candidate.entry;
      word.tag = edict_entry_class(ctx, dictionary, candidate.entry);
      break;
    }
  }
}

void speak_english(std::string_view input) {
  const uint8_t user_mode = take_byte(input) % 5;
  sub_resources resources = {{english_pos_model_id, english_pos_model()}};
  add_unless_empty(resources, english_word_list_id, take_block(input));
  add_unless_empty(resources, english_phrase_model_id, take_block(input));
  add_unless_empty(resources, english_phrase_words_id, take_block(input));
  add_unless_empty(resources, accent_forest_id, take_block(input));
  sub_resources in_voice;
  add_unless_empty(in_voice, english_prompt_ids.index, take_block(input));
  if (!in_voice.empty()) in_voice.emplace_back(english_prompt_ids.data, "S");
  if (std::string patterns = take_block(input); !patterns.empty()) {
    for (const prompt_ids& ids : pattern_prompt_ids) {
      in_voice.emplace_back(ids.index, patterns);
      in_voice.emplace_back(ids.data, "P");
    }
  }
  std::string index = take_block(input);
  std::string entries = take_block(input);
  tree_asker asker(take_block(input));
  add_unless_empty(resources, english_boundary_rules_id, take_block(input));
  chinese_pack pack = english_pack(resources, in_voice);
  add_dictionary(pack, std::move(index), std::move(entries));
  const std::string words(input.substr(0, en_text_capacity));

  test_engine engine(pack.build().bytes(), {.cached = false});
  if (engine.create_status() != TTS_OK || engine.set(tts_param_language, 2) != TTS_OK) return;
  engine.handle()->values.user_mode = user_mode;
  noting_player player;
  auto& module = static_cast<en_module&>(*engine.handle()->factories[2]);
  module.player = &player;
  using english_stage = fed_stage<en_processor, create_english, en_sentence>;
  {
    const english_stage stage(engine, module);
    tts_context& ctx = engine.context();
    if (stage.processor() == nullptr || !ctx.ok()) return;

    ewl_list list;
    ewl_open(ctx, list, engine.handle()->packs);
    for (const std::string& word : split(words)) {
      const uint32_t record = ctx.ok() ? ewl_lookup(ctx, list, word) : 0;
      if (record == 0) continue;
      ewl_entry_phones(ctx, list, record);
      cn_syllable syllables[3] = {};
      if (ctx.ok()) EXPECT_LE(ewl_entry_tags(ctx, list, record, syllables), std::size(syllables));
      if (ctx.ok()) ewl_entry_stress(ctx, list, record, syllables);
    }
    ewl_close(ctx, list);

    const en_resources& opened = stage.processor()->resources;
    built_sentence sentence(words);
    if (ctx.ok()) ephr_run(ctx, opened.phrases, sentence, &opened.dictionary);
    if (ctx.ok()) ena_predict_accents(ctx, opened.accents, sentence);
  }
  // The tagger and the predictors are given a copy of each emitted sentence, its words looked up.
  english_stage stage(engine, module);
  if (stage.processor() == nullptr) return;
  const en_processor& processor = *stage.processor();
  const result_hook hook(engine, [&] {
    en_sentence& sentence = *processor.sentence;
    if (!asker.ask(ens_unit_access(sentence, module.voice))) return;
    tts_context& ctx = engine.context();
    const auto copy = std::make_unique<en_sentence>(sentence);
    look_up_words(ctx, processor.resources.dictionary, *copy);
    if (ctx.ok()) ena_tag_pos(ctx, processor.resources.pos_model, *copy);
    if (ctx.ok()) {
      ephr_run(ctx, processor.resources.phrases, *copy, &processor.resources.dictionary);
    }
    if (ctx.ok()) ena_predict_accents(ctx, processor.resources.accents, *copy);
  });
  for (const std::string& word : split(words)) stage.feed(piece_kind::latin, word);
  stage.flush();
}

void speak_chinese(std::string_view input) {
  const uint8_t user_mode = take_byte(input) % 5;
  chinese_pack pack;
  for (const prompt_ids& ids : {syllable_prompt_ids, sentence_prompt_ids}) {
    if (std::string index = take_block(input); !index.empty()) {
      pack.raw_in_voice.emplace_back(ids.index, std::move(index));
      pack.raw_in_voice.emplace_back(ids.data, "A");
    }
  }
  if (std::string patterns = take_block(input); !patterns.empty()) {
    for (const prompt_ids& ids : pattern_prompt_ids) {
      pack.raw_in_voice.emplace_back(ids.index, patterns);
      pack.raw_in_voice.emplace_back(ids.data, "P");
    }
  }
  tree_asker asker(take_block(input));

  test_engine engine(pack.build().bytes(), {.cached = false});
  if (engine.create_status() != TTS_OK) return;
  engine.handle()->values.user_mode = user_mode;
  noting_player player;
  auto& module = static_cast<cn_module&>(*engine.handle()->factories[1]);
  module.player = &player;
  fed_stage<cn_processor, create_chinese, cn_sentence> stage(engine, module);
  if (stage.processor() == nullptr) return;
  const cn_processor& processor = *stage.processor();
  const result_hook hook(engine,
                         [&] { asker.ask(cnm_unit_access(*processor.sentence, module.voice)); });
  while (!input.empty()) {
    const piece_kind kind = piece_kinds[take_byte(input) % std::size(piece_kinds)];
    stage.feed(kind, take_text(input));
  }
  stage.flush();
}

std::string pieces(std::initializer_list<std::pair<piece_kind, std::string_view>> list) {
  std::string bytes;
  for (const auto& [kind, text] : list) {
    const size_t number = std::ranges::find(piece_kinds, kind) - std::begin(piece_kinds);
    bytes.append(1, static_cast<char>(number)).append(text) += '\0';
  }
  return bytes;
}

// Asks each question in turn, whatever the answers, with operands taken in turn from `operands`.
std::string every_question(std::string_view operands) {
  constexpr size_t node_size = 6;
  std::string tree;
  for (size_t number = 0; number < question_bit; ++number) {
    tree += static_cast<char>(question_bit | number);
    tree += operands.empty() ? '\0' : operands[number % operands.size()];
    little_endian::append<uint32_t>(tree, node_size * (number + 1));
  }
  return tree += '\1';
}

// A rule for each condition that a feature can be asked: of a word, and of a unit.
std::string every_condition() {
  using enum brt_feature;
  using enum brt_comparison;
  using pack_writer::boundary_rule;
  const auto rule = [](brt_feature feature, brt_comparison comparison, uint8_t operand,
                       std::string text, bool unit_test) {
    const int distance = static_cast<int>(feature) % 3 - 1;
    return boundary_rule{{distance, feature, comparison, operand, std::move(text), unit_test},
                         1,
                         {{0, operand % 2 == 0}}};
  };
  std::vector<boundary_rule> rules;
  for (const bool unit_test : {false, true}) {
    for (const brt_feature feature :
         {word_length, stressed_length, group_length, outside, length_to_word_end, same_group}) {
      for (const brt_comparison comparison : {less, greater, equal, differs}) {
        rules.push_back(rule(feature, comparison, 1 + rules.size() % 3, "", unit_test));
      }
    }
    for (const brt_feature feature : {last_phone, first_phone, pos, group_code}) {
      for (const brt_comparison comparison : {equal, differs, is_vowel}) {
        rules.push_back(rule(feature, comparison, rules.size() % 40, "", unit_test));
      }
    }
    for (const brt_feature feature :
         {pos_text, group_code_text, word_text, first_character, digit_text}) {
      for (const brt_comparison comparison :
           {in_list, holds_item, not_in_list, lacks, same_text, other_text}) {
        const bool listed = comparison == in_list || comparison == not_in_list ||
                            (comparison == holds_item && rules.size() % 2 == 0);
        rules.push_back(rule(feature, comparison, 0, listed ? ";n;ne;1;" : "ne", unit_test));
      }
    }
  }
  return pack_writer::write_boundary_rules(rules);
}

std::vector<std::string> english_seeds() {
  using namespace pack_writer;
  using namespace std::string_view_literals;
  const std::string words = write_word_list({{"hello", "hh ax l ow", 0, 1},
                                             {"tom", "t aa m", 1, 1},
                                             {"turn", "t er n", 2, 1},
                                             {"record", "r eh k er d", 3, 1, 2, true}});
  const std::string model =
      write_english_phrase_model({1, 2}, {.bias = {9000}, .deltas = {{3, {{3, {-16000}}}}}});
  const std::string phrase_words = write_phrase_words({{"and", 128}, {"the", 200}, {"tom", 30}});
  const std::vector<uint32_t> domains = {en_tag::count};
  const std::vector<std::string> trees = {
      write_decision_tree(domains, tree_leaf(1)),
      write_decision_tree(domains, tree_question(0, {en_tag::nnp}, tree_leaf(1), tree_leaf(0)))};
  const std::string forest = write_forest(trees);
  const std::string prompts = write_english_prompts({{"turn"}, {"turn", "left"}});
  const std::string patterns = write_patterns({}, {"good day", "call*now", "*and*", "*please"});
  const english_dictionary dictionary =
      write_english_dictionary({{"new", "n uw", "y", en_class::adjective},
                                {"york", "y ao r k", "y"},
                                {"city", "s ih t iy", "ya"},
                                {"hello", "hh ax l ow", "ay"}},
                               {{"new", "york"}, {"new", "york", "city"}, {"hello", "york"}});
  const std::string blocks = block(words) + block(model) + block(phrase_words) + block(forest) +
                             block(prompts) + block(patterns);
  const std::string with_dictionary = block(dictionary.index) + block(dictionary.entry_data);
  const std::string unasked = block("") + block("") + block("") + block("");
  std::vector<std::string> seeds;
  for (const char* text : {"hello Tom and the happy leaf", "turn left", "call Tom Smith now",
                           "Tom, please", "good day", "make#record"}) {
    seeds.push_back(std::string{char{english}, 1} + blocks + unasked + text);
  }
  seeds.push_back(std::string{char{english}, 0} + blocks + unasked + "Hello TOM the record");
  const std::string compounds = "hello new york city and new york, tom";
  for (const std::string_view operands : {""sv, "\1\2\3\5\x80\x81"sv}) {
    seeds.push_back(std::string{char{english}, 1} + blocks + with_dictionary +
                    block(every_question(operands)) + block("") + compounds);
  }
  seeds.push_back(std::string{char{english}, 1} + blocks + with_dictionary + block("") +
                  block(every_condition()) + compounds);
  return seeds;
}

// The words arrive as the word pass leaves them; the model chooses where the phrases end.
void break_phrases(std::string_view input) {
  const std::string model = take_block(input);
  predicted_sentence(input).run(model);
}

std::vector<std::string> sink_seeds() {
  using enum sink_run::step;
  using namespace std::string_view_literals;
  std::string samples;
  for (const int16_t sample : {1000, -2000, 3000, 32767, -32768, 0, 7, 9}) {
    little_endian::append<int16_t>(samples, sample);
  }
  const std::string steps =
      std::string{set_format, 8, write_samples, static_cast<char>(200)} + samples +
      std::string{write_silence, 30, probe, read_ring, 60, forget_source, write_samples, 3} +
      samples +
      std::string{static_cast<char>(set_format | sink_run::eight_bit), 11, write_silence, 5};
  std::vector<std::string> seeds;
  // Output rate, gain, ring size, threshold, answers.
  for (const std::string_view head : {"\0\0\0\0\0"sv, "\5\3\0\0\0"sv, "\1\0\x80\0\0"sv,
                                      "\5\0\x40\1\0"sv, "\2\10\x20\0\x10"sv, "\0\0\1\0\0"sv}) {
    seeds.push_back(std::string{static_cast<char>(part::sink)}.append(head) + steps);
  }
  return seeds;
}

std::vector<std::string> phrase_seeds() {
  const std::string model = pack_writer::write_phrase_model(
      {gbk("北京"_gbk), gbk("公司"_gbk), gbk("总经理"_gbk)},
      {.bias = {3000, true}, .deltas = {{3, {{3, {-7000, true}}}}}});
  const std::string head{static_cast<char>(part::phrases)};
  return {head + block(model) + std::string("我们 北京 公司 今天 开会 休息"_gbk),
          head + block(model) + std::string("我们 一共 三 百 二 的 总经理"_gbk)};
}

std::vector<std::string> chinese_seeds() {
  using enum piece_kind;
  const std::string syllables = counted_syllables({"wo1", "shi0", "wo3"});
  const std::string sentences = counted_syllables({"ge4"}) + counted_syllables({"wo3", "shi4"});
  const std::string patterns = pack_writer::write_patterns({gbk("你好*"_gbk), gbk("*我*"_gbk)});
  const std::string blocks = block(syllables) + block(sentences) + block(patterns) + block("");
  const auto seed = [&](uint8_t mode, std::string_view fed) {
    return std::string{static_cast<char>(part::chinese), static_cast<char>(mode)} + blocks +
           std::string(fed);
  };
  return {
      seed(3, pieces({{chinese, "我是"_gbk}})),
      seed(3, pieces({{chinese, "个"_gbk}})),
      seed(1, pieces({{chinese, "你好我们"_gbk}, {symbol, "。"_gbk}})),
      seed(0, pieces({{chinese, "经"_gbk},
                      {inline_tag, "[ r0"},
                      {chinese, "理公"_gbk},
                      {inline_tag, "[ w0"},
                      {chinese, "司"_gbk},
                      {inline_tag, "[ q4"},
                      {inline_tag, "[ q2"},
                      {inline_tag, "[ z1"},
                      {digits, "666"}})),
      seed(0, pieces({{chinese, "我是我行"_gbk},
                      {inline_tag, "[ k1"},
                      {chinese, "行"_gbk},
                      {inline_tag, "[ k3"},
                      {chinese, "你"_gbk}})),
      seed(0, pieces({{chinese, "你"_gbk},
                      {inline_tag, "［＝hao3］"_gbk},
                      {chinese, "好"_gbk},
                      {inline_tag, "［＋ni3］"_gbk},
                      {latin, "Tom"},
                      {inline_tag, "［＝t aa m］"_gbk},
                      {kana, "カ"_gbk},
                      {number, "12"},
                      {code, "007"}})),
      // Every question, about words and phrases of both scripts.
      std::string{static_cast<char>(part::chinese), 0} + block("") + block("") + block("") +
          block(every_question("\0\1\2\3\4\x81\x82\x21\x42")) +
          pieces({{chinese, "我是你的经理"_gbk},
                  {symbol, "，"_gbk},
                  {latin, "Tom"},
                  {chinese, "好"_gbk},
                  {symbol, "。"_gbk},
                  {chinese, "行不行"_gbk}}),
  };
}

}  // namespace

void run(std::string_view input) {
  switch (take_byte(input) % part_count) {
    case question_tree:
      return walk_tree(input);
    case audio:
      return play_audio(input);
    case english:
      return speak_english(input);
    case chinese:
      return speak_chinese(input);
    case phrases:
      return break_phrases(input);
    default:
      return fill_sink(input);
  }
}

std::vector<std::string> seeds() {
  using namespace std::string_literals;
  std::vector<std::string> inputs = {
      "\0\4\x82\x00\x07\0\0\0A\x83\x02\x0E\0\0\0BC"s,
      "\0\x09\x81\x03\x07\0\0\0\x05\x81\x01\x00\0\0\0"s,
  };
  std::string samples;
  for (int k = 0; k < 300; ++k) little_endian::append<int16_t>(samples, (k * 977) % 20000 - 10000);
  for (const auto& [source, target, flags] :
       {std::tuple{6, 10, 0}, {10, 1, 0}, {3, 10, 2}, {2, 5, 4}, {5, 5, 0}, {0, 4, 0}}) {
    inputs.push_back(std::string{char{audio}, static_cast<char>(source), static_cast<char>(target),
                                 static_cast<char>(flags), 30} +
                     samples);
  }
  for (auto* more : {english_seeds, chinese_seeds, phrase_seeds, sink_seeds}) {
    for (std::string& seed : more()) inputs.push_back(std::move(seed));
  }
  return inputs;
}

std::vector<std::string> tokens() {
  std::vector<std::string> all =
      split("\x80 \x81 \x82 \x83 \x84 \x85 \x86 k q r w z * # the and tom");
  for (std::string& text : split("［＝ ［＋ ］ 我 是 你 好 个 。"_gbk))
    all.push_back(std::move(text));
  return all;
}

}  // namespace fuzz
