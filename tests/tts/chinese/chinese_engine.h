// Engines over a Chinese test pack: one that is given text, and one whose stage is given pieces.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/tts/chinese/test_pack.h"
#include "tests/tts/test_engine.h"
#include "tts/chinese/sentence/unit_access.h"
#include "tts/chinese/stage/processor.h"

namespace tts {

class chinese_engine : public test_engine {
 public:
  explicit chinese_engine(const chinese_pack& data) : test_engine(data.build().bytes()) {}

  // The readings of the last text's characters and Latin words, with blanks between them.
  std::string pinyin() const {
    std::string line;
    for (const result_item& item : items) {
      if (is_word(item)) line += " " + item.reading;
    }
    return line.erase(0, 1);
  }

  // The characters that came with a reading.
  std::string characters() const {
    std::string text;
    for (const result_item& item : items) {
      if (item.type == result_chinese && !item.reading.empty()) text += item.text;
    }
    return text;
  }

  std::string pinyin(std::string_view text) {
    EXPECT_EQ(run(text), TTS_OK);
    return pinyin();
  }

  // A letter for each character, or '-' for none.
  std::string tags(std::string_view text) {
    EXPECT_EQ(run(text), TTS_OK);
    std::string letters;
    for (const result_item& item : items) {
      if (is_word(item)) letters += item.tag != 0 ? item.tag : '-';
    }
    return letters;
  }

 private:
  static bool is_word(const result_item& item) {
    return item.type == result_chinese || item.type == result_latin;
  }
};

// Makes a processor of its own from the engine's factory, and stands in for the router.
class direct_stage : public chinese_engine {
 public:
  explicit direct_stage(const chinese_pack& data) : chinese_engine(data) {
    module().run_state = run_going;
    rebuild();
  }
  ~direct_stage() { processor_->ops->destroy(context(), *processor_); }
  direct_stage(const direct_stage&) = delete;
  direct_stage& operator=(const direct_stage&) = delete;

  cn_module& module() const { return static_cast<cn_module&>(*handle()->factories[1]); }
  cn_lexicon& lexicon() const { return processor_->lexicon; }
  cn_sentence& sentence() const { return *processor_->sentence; }

  // After a change of the settings that a processor reads when it is made or reset.
  direct_stage& rebuild() {
    if (processor_ != nullptr) processor_->ops->destroy(context(), *processor_);
    processor_ = cnm_create_processor(context(), module());
    processor_->ops->reset(context(), *processor_, std::span(work_block_), no_stage);
    return *this;
  }

  // The first piece after a flush clears `items`.
  bool takes(piece_kind kind, std::string_view text) {
    if (std::exchange(flushed_, false)) items.clear();
    return processor_->ops->feed(context(), *processor_, kind, text);
  }

  direct_stage& feed(piece_kind kind, std::string_view text) {
    EXPECT_TRUE(takes(kind, text));
    return *this;
  }

  direct_stage& flush() {
    if (std::exchange(flushed_, true)) items.clear();
    processor_->ops->flush(context(), *processor_);
    EXPECT_TRUE(context().ok());
    return *this;
  }

 private:
  alignas(cn_sentence) std::byte work_block_[sizeof(cn_sentence)];
  cn_processor* processor_ = nullptr;
  bool flushed_ = false;
};

}  // namespace tts
