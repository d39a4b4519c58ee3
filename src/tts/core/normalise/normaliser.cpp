// While there is input left, the window is refilled after every rule, so that a rule always sees
// as far ahead as the window reaches. Once the input has ended, the window is looked over again
// only when a sentence is done.
#include "tts/core/normalise/normaliser.h"

#include <iterator>

#include "tts/core/normalise/language_marking.h"
#include "tts/core/normalise/normaliser_state.h"
#include "tts/core/normalise/rule_format.h"
#include "tts/core/normalise/rule_program.h"
#include "tts/core/normalise/rule_tree.h"
#include "tts/core/normalise/scanner.h"
#include "tts/core/normalise/sentences.h"
#include "tts/core/runtime/instance.h"

namespace tts {
namespace {

// Drives a run: the window is filled and marked up, the tokens at its front are read one rule at a
// time and sent on as pieces, and the window is compacted before the next round. Settings arrive
// through the parameter listener, which writes copies into the normaliser's record, and the loop
// reads them there between rules. The language for the front token is broadcast as the internal
// language, and the listener's copy of that broadcast decides which rule set is used. A run ends
// when a scan leaves the window empty, when the running flag is cleared or when the context fails.
constexpr const language_code* chinese_code = &language_codes[1];
constexpr const language_code* english_code = &language_codes[2];

// The last tokens of a text get a second look at their language; a longer rest keeps its marks.
constexpr size_t longest_rest_looked_over = 19;

// Mode 3 has a dictionary of its own, but reads by the rules of mode 0.
uint64_t rule_mode(uint64_t user_mode) { return user_mode == 3 ? 0 : user_mode; }

bool is_automatic(const text_normaliser& normaliser) {
  return normaliser.language->language == language_code::automatic;
}

void set_language(text_normaliser& normaliser, const language_code* language) {
  normaliser.language = language;
  if (!is_automatic(normaliser)) return;
  // Going back to slot 0 has the tokens already in the window marked afresh. A fixed language
  // needs no marks here, since announce_language then takes the setting and not the token.
  normaliser.window.unmarked_slot = 0;
  tn_mark_languages(normaliser.window);
}

// Names are told apart by address, not by text, and a name without a branch is ignored. The
// language parameters carry a pointer in the value.
void tn_on_param_changed(tts_context& ctx, void* owner, const param_name* name, uint64_t value) {
  auto& normaliser = *static_cast<text_normaliser*>(owner);
  if (name == &param::run_state) {
    // Relaxed order is enough, because the flag publishes no other data to the thread that reads
    // it.
    normaliser.running.store(value != run_stopped, std::memory_order_relaxed);
  } else if (name == &param::internal_language) {
    normaliser.internal_language = param_to_pointer<const language_code>(value);
    // Whoever set the parameter, the language now counts as heard, so announce_language stays
    // silent until the text asks for the other one.
    normaliser.heard_language = normaliser.internal_language;
  } else if (name == &param::language) {
    set_language(normaliser, param_to_pointer<const language_code>(value));
  } else if (name == &param::digit_strategy) {
    normaliser.digit_strategy = value;
  } else if (name == &param::english_zero_reading) {
    normaliser.zero_as_letter = value != 0;
  } else if (name == &param::text_range) {
    normaliser.text_range = value;
  } else if (name == &param::pinyin_input) {
    normaliser.pinyin_input = value != 0;
  } else if (name == &param::user_mode) {
    tn_select_language(ctx, normaliser, ctx.instance->mode_mask, value);
  }
}

bool open_rules(tts_context& ctx, const pack_table* packs, const res_id& id, pack_stream& rules) {
  // The version is the first field of a set, so it is read straight after locating; when the set
  // is not found, the && keeps the read from happening.
  return pack_locate(ctx, packs, &id, rules) && pack_read_u16(ctx, rules) == tn_rules_version;
}

bool is_running(const tts_context& ctx, const text_normaliser& normaliser) {
  return ctx.ok() && normaliser.running.load(std::memory_order_relaxed);
}

void begin_run(tts_context& ctx, text_normaliser& normaliser) {
  tn_clear_window(normaliser.window);
  // A text that was stopped halfway may have left a state and a word behind, which would otherwise
  // reach the first rule of this one.
  normaliser.rule_state = 0;
  normaliser.chosen_word = {};
  // The running flag is not set here directly: the listener sets it on this change, and without
  // that tn_process would leave at its first check.
  param_set(ctx, *normaliser.params, &param::run_state, run_going);
  codecmgr_rewind(*normaliser.codecs);
  if (ctx.ok()) router_reset(ctx, *normaliser.router);
}

void finish_run(tts_context& ctx, text_normaliser& normaliser) {
  // The flush comes first, so that the gate is asked only after the last pieces have been pushed
  // on. The run state stays at going while the gate is still busy, and another thread can end the
  // wait by clearing the running flag.
  router_flush(ctx, *normaliser.router);
  while (is_running(ctx, normaliser) && !gate_is_done(*normaliser.gate)) {
  }
  if (ctx.ok()) param_set(ctx, *normaliser.params, &param::run_state, run_stopped);
}

// Answers the slot of the last token of the current sentence.
size_t look_over_window(text_normaliser& normaliser) {
  const size_t limit = tn_split_sentence(normaliser.window);
  if (is_automatic(normaliser)) tn_mark_languages(normaliser.window);
  // A text in automatic language counts as Chinese here, because only the fixed English setting
  // makes this true.
  const bool english = normaliser.language->language == language_code::english;
  tn_mark_sentence_type(normaliser.window,
                        english ? token_language::english : token_language::chinese);
  return limit;
}

void announce_language(tts_context& ctx, text_normaliser& normaliser) {
  uint8_t language = normaliser.language->language;
  if (is_automatic(normaliser)) {
    // Any mark other than English is taken as Chinese. The caller makes sure that the window holds
    // a token.
    const bool english = token_at(normaliser.window, 0).language == token_language::english;
    language = english ? language_code::english : language_code::chinese;
  }
  // For any other fixed language nothing is broadcast, and the rules go on by the internal
  // language set before.
  if (language != language_code::chinese && language != language_code::english) return;
  const language_code* code = language == language_code::english ? english_code : chinese_code;
  // Addresses can be compared, since code points at one of two entries of the language table. In a
  // run of English tokens the first one broadcasts and the rest stop here.
  if (code == normaliser.heard_language) return;
  param_set(ctx, *normaliser.params, &param::internal_language, param_from_pointer(code));
}

// Three or more equal symbols are a ruler or an ornament. Answers how many to drop now: the last
// three go together, so that no shorter run is left over to be read.
size_t ornament_tokens(const tn_window& window) {
  const uint16_t symbol = symbol_at(window, 0);
  if (symbol == 0 || !is_symbol(window, 1, symbol) || !is_symbol(window, 2, symbol)) return 0;
  // Five equal symbols go as 1, 1 and 3: with five or four left slot 3 still matches, with three
  // left it does not. Looking at four slots is enough, so a run longer than the window needs no
  // counting.
  return is_symbol(window, 3, symbol) ? 1 : 3;
}

size_t apply_best_rule(tts_context& ctx, text_normaliser& normaliser) {
  if (!reads_chinese(normaliser) && !reads_english(normaliser)) {
    param_set(ctx, *normaliser.params, &param::run_state, run_stopped);
    return 0;
  }
  // tn_run_program picks its opcode list by the same test, so a program is read with the opcodes
  // of the set it came from.
  pack_stream& rules =
      reads_english(normaliser) ? normaliser.english_rules : normaliser.chinese_rules;
  const tn_match match = tn_match_rule(ctx, normaliser, rules);
  if (ctx.ok() && match.score > 0) {
    // The program may be a view into this buffer, so the buffer has to live until the program has
    // run.
    tn_counted_bytes room;
    tn_run_program(ctx, normaliser, tn_read_counted(ctx, rules, match.program_offset, room));
  }
  return match.tokens;
}

// Sends what the current token says, and answers how many tokens that used up.
size_t read_tokens(tts_context& ctx, text_normaliser& normaliser) {
  const tn_window& window = normaliser.window;
  switch (class_at(window, 0)) {
    case token_class::end:
      // The end token is used up without sending anything.
      return 1;
    case token_class::pinyin:
      tn_send(ctx, normaliser, piece_kind::pinyin, text_at(window, 0));
      return 1;
    case token_class::transcription:
      tn_send(ctx, normaliser, piece_kind::transcription, text_at(window, 0));
      return 1;
    default:
      // Ornaments are looked for before the rules, so no rule gets to read the first three of a
      // run of equal symbols.
      const size_t ornament = ornament_tokens(window);
      return ornament != 0 ? ornament : apply_best_rule(ctx, normaliser);
  }
}

void read_up_to(tts_context& ctx, text_normaliser& normaliser, size_t limit) {
  tn_window& window = normaliser.window;
  do {
    // The language has to be announced before reading, because the choice of rules looks at the
    // internal language. The broadcast can fail the context, hence the check that follows.
    announce_language(ctx, normaliser);
    if (ctx.ok()) tn_consume_tokens(window, read_tokens(ctx, normaliser));
  } while (window.input_ended && window.count > 0 && window.first <= limit &&
           is_running(ctx, normaliser));
}

}  // namespace

text_normaliser* tn_create(tts_context& ctx, const pack_table* packs, codec_manager& codecs,
                           piece_router& router, param_list& params, speech_gate& gate) {
  auto* normaliser = arena_new<text_normaliser>(ctx);
  if (normaliser == nullptr) return nullptr;
  normaliser->packs = packs;
  normaliser->codecs = &codecs;
  normaliser->router = &router;
  normaliser->gate = &gate;
  normaliser->params = &params;
  normaliser->user_mode = rule_mode(ctx.instance->values.user_mode);

  // The listener is added last, so that a rule set that fails to open leaves no listener holding a
  // record that is deleted below.
  if (open_rules(ctx, packs, mode_rule_set_ids[normaliser->user_mode], normaliser->chinese_rules) &&
      open_rules(ctx, packs, english_rule_set_id, normaliser->english_rules) &&
      param_add_listener(ctx, params, tn_on_param_changed, normaliser) != nullptr) {
    return normaliser;
  }
  arena_delete(ctx, normaliser);
  return nullptr;
}

void tn_free(tts_context& ctx, text_normaliser& normaliser) {
  // The listener holds a pointer to the record, so it has to go before the record does.
  param_remove_listener(ctx, *normaliser.params);
  arena_delete(ctx, &normaliser);
}

void tn_process(tts_context& ctx, text_normaliser& normaliser) {
  tn_window& window = normaliser.window;
  begin_run(ctx, normaliser);
  size_t limit = 0;
  while (ctx.ok()) {
    if (!window.input_ended || window.count <= longest_rest_looked_over) {
      tn_scan_input(ctx, normaliser);
      limit = look_over_window(normaliser);
    }
    // An empty window is within the bound above, so it has just been scanned and nothing more
    // came. A failed scan can leave it empty too, and must not count as a finished text.
    if (ctx.ok() && window.count == 0) return finish_run(ctx, normaliser);
    if (!is_running(ctx, normaliser)) return;
    read_up_to(ctx, normaliser, limit);
    tn_compact_window(window);
  }
}

void tn_set_voice_mask(text_normaliser& normaliser, uint32_t mask) { normaliser.voice_mask = mask; }

void tn_select_language(tts_context& ctx, text_normaliser& normaliser, uint8_t mode_mask,
                        uint64_t user_mode) {
  const uint64_t mode = rule_mode(user_mode);
  if (mode == normaliser.user_mode || mode >= std::size(mode_rule_set_ids)) return;
  // The shift binds tighter than the &: with a mask of binary 101, mode 2 gives 1 and mode 1 gives
  // 0. User mode 3 has become 0 by now, so bit 0 decides for it. The mode is noted only once the
  // set is found.
  if ((mode_mask >> mode & 1) != 0 &&
      pack_locate(ctx, normaliser.packs, &mode_rule_set_ids[mode], normaliser.chinese_rules)) {
    normaliser.user_mode = mode;
  }
}

bool tn_range_sign_is_read(const text_normaliser& normaliser) {
  const tn_window& window = normaliser.window;
  // The comparison leans on the order of token_class: moving a class across symbol changes the
  // answer. With an empty window the sign counts as read.
  return window.count == 0 || class_at(window, 1) > token_class::symbol ||
         is_symbol(window, 1, wide_blank) || is_symbol(window, 1, u'－'_gbk);
}

bool tn_minute_sign_is_read(const text_normaliser& normaliser) {
  const tn_window& window = normaliser.window;
  // At slot 0 there is no earlier token to ask, and the answer is yes. The slots are indexed from
  // the start of the window here, not from the current token.
  if (window.first == 0) return true;
  const token_class previous = window.slots[window.first - 1].kind;
  return previous == token_class::digits || previous == token_class::decimal;
}

bool tn_in_yes_no_question(const text_normaliser& normaliser) {
  return normaliser.window.count > 0 &&
         token_at(normaliser.window, 0).sentence == sentence_type::yes_no_question;
}

bool tn_at_sentence_end(const text_normaliser& normaliser) {
  return normaliser.window.count > 0 && token_at(normaliser.window, 0).ends_sentence;
}

}  // namespace tts
