/*
 * Builds test packs with a small English vocabulary and drives the English stage over them in two
 * ways. An english_engine takes whole texts through run, and its readers gather the Latin items of
 * the last one. An english_stage makes a processor of its own and hands it pieces until a flush
 * ends them. That processor borrows the engine's context and the stage's work block, so it must be
 * destroyed before either goes.
 */
#include "tests/tts/english/english_engine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "pack_writer/chinese/boundary_rules.h"
#include "pack_writer/english/decision_tree.h"
#include "pack_writer/english/dictionary.h"
#include "pack_writer/english/sentence_models.h"
#include "tts/english/word/sound_features.h"

namespace tts {
namespace {

using namespace pack_writer;

std::string joined(const std::vector<result_item>& items, std::string result_item::*field) {
  std::string line;
  for (const result_item& item : items) {
    if (item.type == result_latin) line += " " + item.*field;
  }
  // Drops the first blank; with no Latin item the line is empty and stays so.
  return line.erase(0, 1);
}

}  // namespace

chinese_pack english_pack(const sub_resources& more, const sub_resources& in_voice) {
  const english_dictionary dictionary =
      write_english_dictionary({{"hello", "hh ax l ow", "ay"},
                                {"happy", "hh ae p iy", "ya", en_class::adjective},
                                {"leaf", "l iy f", "y", en_class::noun},
                                {"make", "m ey k", "y", en_class::verb}});
  chinese_pack pack;
  pack.raw = {{english_index_id, dictionary.index}};
  pack.raw.insert(pack.raw.end(), more.begin(), more.end());
  pack.raw_in_voice = in_voice;
  pack.raw_in_voice.emplace_back(english_voice_data_id, "voice");
  return pack;
}

sub_resources english_models() {
  constexpr uint8_t next_letter = 4;
  constexpr uint8_t last_stress = 19;
  const std::vector<uint32_t> letter_domains(lts_context_letters, lts_no_letter + 1);
  const std::vector<uint32_t> stress_domains(last_stress + 1, en_phone::silent);
  const std::string plain_tree = write_decision_tree(letter_domains, tree_leaf(0));
  const boundary_rule join_an{
      {0, brt_feature::word_text, brt_comparison::same_text, 0, "an"}, 10, {{0, true}}};
  sub_resources models;
  // One tree for each letter, ahead of everything else in the list, so that 'c' - 'a' = 2 indexes
  // the tree of c below.
  for (const res_id& id : letter_tree_ids) models.emplace_back(id, plain_tree);
  // Leaf 0 gives c its first sound, s, before e or i; elsewhere leaf 1 gives k.
  models['c' - 'a'].second = write_decision_tree(
      letter_domains,
      tree_question(next_letter, {'e' - 'a', 'i' - 'a'}, tree_leaf(0), tree_leaf(1)));
  // The stress tree finds no earlier syllable only at the first one of a word, and so gives that
  // one the primary stress.
  models.insert(
      models.end(),
      {{stress_tree_id,
        write_decision_tree(stress_domains,
                            tree_question(last_stress, {lts_no_syllable}, tree_leaf(lts_primary),
                                          tree_leaf(lts_unstressed)))},
       {english_entry_data_id, write_english_dictionary({{"a.m", "ey eh m", "zy"}}).entry_data},
       {english_pos_model_id, write_english_pos_model({}, 1)},
       {english_boundary_rules_id, write_boundary_rules({join_an})},
       {english_phrase_model_id, write_english_phrase_model({}, {})},
       {english_phrase_words_id, write_phrase_words({{"the", 200}})},
       {english_phrase_companion_id, "unread"},
       {accent_forest_id, write_forest({&plain_tree, 1})},
       {accent_tree_id, plain_tree}});
  return models;
}

english_engine::english_engine(const chinese_pack& data, const engine_options& options)
    : test_engine(data.build().bytes(), options) {
  EXPECT_EQ(set(tts_param_language, 2), TTS_OK);
}

std::string english_engine::latin_words() const { return joined(items, &result_item::text); }
std::string english_engine::latin_readings() const { return joined(items, &result_item::reading); }

std::string english_engine::latin_words(std::string_view text) {
  EXPECT_EQ(run(text), TTS_OK);
  return latin_words();
}

std::string english_engine::latin_readings(std::string_view text) {
  EXPECT_EQ(run(text), TTS_OK);
  return latin_readings();
}

english_stage::english_stage(const chinese_pack& data) : english_engine(data) {
  // Pieces are fed here without a call to run, so the state of a run under way is set by hand.
  module().run_state = run_going;
  rebuild();
}

// This comes before the base class takes down the engine, whose context the call needs.
english_stage::~english_stage() { processor_->ops->destroy(context(), *processor_); }

english_stage& english_stage::rebuild() {
  if (processor_ != nullptr) processor_->ops->destroy(context(), *processor_);
  processor_ = enm_create_processor(context(), module());
  // A new processor gets its work block, the size of one en_sentence, through reset, so this must
  // come before any piece.
  processor_->ops->reset(context(), *processor_, work_block_, no_stage);
  return *this;
}

bool english_stage::takes(piece_kind kind, std::string_view text) {
  if (std::exchange(flushed_, false)) items.clear();
  const std::vector<char> exact(text.begin(), text.end());  // So that reading past it is caught.
  return processor_->ops->feed(context(), *processor_, kind, {exact.data(), exact.size()});
}

english_stage& english_stage::feed(piece_kind kind, std::string_view text) {
  EXPECT_TRUE(takes(kind, text));
  return *this;
}

english_stage& english_stage::flush() {
  // After two flushes in a row, `items` holds only what the second one added.
  if (std::exchange(flushed_, true)) items.clear();
  processor_->ops->flush(context(), *processor_);
  EXPECT_TRUE(context().ok());
  return *this;
}

english_stage& english_stage::say(const std::string& words) {
  std::istringstream line(words);
  // "an imp" makes two Latin pieces; an empty line makes none and is only flushed.
  for (std::string word; line >> word;) feed(piece_kind::latin, word);
  return flush();
}

}  // namespace tts
