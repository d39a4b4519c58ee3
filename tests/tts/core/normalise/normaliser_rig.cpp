// A second router and a second normaliser are made on top of the engine's own and take their place
// in the instance, so the function interface drives them and their memory goes back in order.
#include "tests/tts/core/normalise/normaliser_rig.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "pack_writer/pack.h"
#include "tts/core/normalise/normaliser.h"
#include "tts/core/normalise/scanner.h"

namespace tts {
namespace {

// Looked up with at(), so a kind without an entry here throws as soon as a piece of that kind is
// described with its name.
const std::map<piece_kind, std::string> kind_names = {
    {piece_kind::symbol, "symbol"}, {piece_kind::chinese, "chinese"},
    {piece_kind::latin, "latin"},   {piece_kind::latin_text, "latin_text"},
    {piece_kind::digits, "digits"}, {piece_kind::digit_string, "digit_string"},
    {piece_kind::number, "number"}, {piece_kind::code, "code"},
    {piece_kind::pinyin, "pinyin"}, {piece_kind::transcription, "transcription"}};

// An empty mode_1 adds no entry at all, which leaves user mode 1 without a rule set of its own in
// the pack.
std::string pack_of(const std::string& chinese, const std::string& english,
                    const std::string& mode_1) {
  pack_writer::pack pack;
  pack.add(mode_rule_set_ids[0], chinese).add(english_rule_set_id, english);
  if (!mode_1.empty()) pack.add(mode_rule_set_ids[1], mode_1);
  return pack.add(voice_ids[0], pack_writer::voice({1, 10})).bytes();
}

}  // namespace

normaliser_rig::normaliser_rig(const std::string& chinese_rules, const std::string& english_rules,
                               const std::string& mode_1_rules)
    : engine_(pack_of(chinese_rules, english_rules, mode_1_rules)) {
  // Static, because the recorder keeps pointers to both tables long after the constructor has
  // returned.
  static constexpr stage_ops stage_operations = {
      [](tts_context&, stage&) {}, [](tts_context&, stage&, std::span<std::byte>, uint8_t) {},
      [](tts_context&, stage& self, piece_kind kind, std::string_view text) {
        auto& record = static_cast<recorder&>(self);
        // The text is turned into UTF-8 and stored as it arrives. The callback comes after the
        // push, so it already finds the current piece in the count.
        record.pieces.push_back({kind, support::gbk_to_utf8(text)});
        if (record.on_piece) record.on_piece();
        return true;
      },
      [](tts_context&, stage&) {}};
  // Answers 1 to every request and hands out the recorder itself, so all pieces land in one list
  // and there is no stage to allocate.
  static constexpr stage_factory_ops factory_operations = {
      [](tts_context&, stage_factory&) {},
      [](tts_context&, stage_factory&, request_kind, uint32_t) -> uint32_t { return 1; },
      [](tts_context&, stage_factory& self, uint8_t) -> stage* {
        return &static_cast<recorder&>(self);
      }};
  // Both bases have a member called ops, hence the qualified names.
  recorder_.stage::ops = &stage_operations;
  recorder_.stage_factory::ops = &factory_operations;

  tts_instance& instance = *handle();
  stage_factory* const factories[] = {&recorder_};
  // The router must be in the instance first: tn_create is given *instance.router, which has to be
  // the new one by then.
  own_router_ =
      std::exchange(instance.router, router_create(context(), factories, instance.params));
  own_normaliser_ = std::exchange(
      instance.normaliser, tn_create(context(), instance.packs, *instance.codecs, *instance.router,
                                     instance.params, *instance.gate));
  set(tts_param_language, 0);
  set(tts_param_user_mode, 0);
}

normaliser_rig::~normaliser_rig() {
  // Goes back in reverse: the normaliser was made last and was given the router, so it is freed
  // first. Each exchange also puts the engine's own object back before engine_, a member, is
  // destroyed.
  tn_free(context(), *std::exchange(handle()->normaliser, own_normaliser_));
  router_free(context(), *std::exchange(handle()->router, own_router_));
}

void normaliser_rig::set(uint32_t id, uint64_t value) {
  EXPECT_EQ(engine_.set(id, value), TTS_OK) << id;
}

// The GBK text is kept in a member and handed over as a terminated string, so a zero byte inside
// it would end the text early.
tts_status normaliser_rig::run(std::string_view text) {
  recorder_.pieces.clear();
  input_ = support::utf8_to_gbk(text);
  return tts_process_text(handle(), input_.c_str(), tts_terminated);
}

std::string normaliser_rig::pieces(std::string_view text) { return describe(run(text), true); }
std::string normaliser_rig::words(std::string_view text) { return describe(run(text), false); }
std::string normaliser_rig::take_words() { return describe(TTS_OK, false); }

std::string normaliser_rig::describe(tts_status status, bool with_kinds) {
  std::ostringstream line;
  if (status != TTS_OK) line << "failed: 0x" << std::hex << status;
  // Takes the pieces out of the recorder, so a second call returns an empty line. After a failure,
  // the pieces sent before it follow the status code.
  for (const piece& sent : std::exchange(recorder_.pieces, {})) {
    if (line.tellp() > 0) line << ' ';
    line << (with_kinds ? kind_names.at(sent.kind) + "(" + sent.text + ")" : sent.text);
  }
  return line.str();
}

// The parameters hold the address of input_, so that member must stay unchanged while the text is
// in use. Rewinding the codecs and clearing the window make every scan start at the first byte.
// The result refers to the normaliser's own window: the next scan changes what an earlier
// reference shows.
tn_window& normaliser_rig::scan(std::string_view text) {
  input_ = support::utf8_to_gbk(text);
  set(tts_param_input_text, reinterpret_cast<uintptr_t>(input_.data()));
  set(tts_param_input_length, input_.size());
  codecmgr_rewind(*handle()->codecs);
  tn_clear_window(normaliser().window);
  tn_scan_input(context(), normaliser());
  return normaliser().window;
}

tts_status normaliser_rig::during_run(const std::function<void()>& action) {
  // Called once for each piece, and the text is a single character to keep that number small. It
  // is removed after the run, since it may refer to locals of the caller.
  recorder_.on_piece = action;
  const tts_status status = run("字");
  recorder_.on_piece = nullptr;
  return status;
}

// Compares for equality after a push, so it fires once in a run and a count of 0 never fires. It
// stays in place for later runs until during_run replaces it.
void normaliser_rig::stop_after_pieces(size_t count) {
  recorder_.on_piece = [this, count] {
    if (recorder_.pieces.size() == count) tts_stop(handle());
  };
}

}  // namespace tts
