// An engine whose router has one stage only, which takes every piece and writes it down. Texts go
// in and come out as UTF-8, so that a failure can be read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pack_writer/rule_set.h"
#include "support/text/conversion.h"
#include "tests/tts/test_engine.h"
#include "tts/core/normalise/normaliser_state.h"

namespace tts {

// Values of tts_param_language.
constexpr uint64_t chinese_language = 1;
constexpr uint64_t english_language = 2;

class normaliser_rig {
 public:
  explicit normaliser_rig(const std::string& chinese_rules = pack_writer::default_chinese_rules(),
                          const std::string& english_rules = pack_writer::default_english_rules(),
                          const std::string& mode_1_rules = {});
  ~normaliser_rig();

  tts_instance* handle() const { return engine_.handle(); }
  tts_context& context() const { return engine_.context(); }
  text_normaliser& normaliser() const { return *handle()->normaliser; }

  // Expects success.
  void set(uint32_t id, uint64_t value);

  tts_status run(std::string_view text);

  // "chinese(张三) number(5)" and "张三 5", or "failed: 0x8009".
  std::string pieces(std::string_view text);
  std::string words(std::string_view text);

  // Fills the window and runs no rule. What is sent by hand afterwards is told by take_words.
  tn_window& scan(std::string_view text);
  std::string take_words();

  // Calls `action` from the stage, in the middle of a run.
  tts_status during_run(const std::function<void()>& action);
  void stop_after_pieces(size_t count);

 private:
  struct piece {
    piece_kind kind;
    std::string text;
  };

  struct recorder : stage, stage_factory {
    std::vector<piece> pieces;
    std::function<void()> on_piece;
  };

  std::string describe(tts_status status, bool with_kinds);

  test_engine engine_;
  recorder recorder_;
  std::string input_;
  piece_router* own_router_ = nullptr;
  text_normaliser* own_normaliser_ = nullptr;
};

}  // namespace tts
