/*
 * Turns the syllables of an analysed sentence into items and sends them to the result sink, with
 * the marks and blanks due between them. A module has to be opened first, because emit_sentence
 * reads its settings through the bindings stored then. It maps each unit of the range to a
 * syllable and sends the items up to there. The emit_state holds the next syllable, the text not
 * yet sent and the kind of the last item, so units that share a syllable send it only once.
 */
#include "tts/core/output/emitter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

#include "tts/core/output/result_sink.h"
#include "tts/core/runtime/instance.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// An index into the streams of a module, which are in the order of module_stream_ids.
constexpr size_t scale_stream = 3;

constexpr uint8_t word_boundary = 2;
constexpr uint8_t phrase_boundary = 4;
constexpr uint8_t sentence_boundary = 10;

constexpr uint8_t mandarin_kinds[] = {1, 11};
constexpr uint8_t cantonese_kind = 4;
constexpr uint8_t latin_word_kind = 2;
constexpr uint8_t latin_joined_kind = 12;  // Not set off from its neighbours by a blank.

// The syllables of one sentence on their way to a sink.
struct emission {
  // Apart from last_syllable these are references, so an emission must not outlive the call of
  // emit_sentence that builds it.
  tts_context& ctx;
  const module_res_set& set;
  emit_state& state;
  const unit_access& access;
  uint8_t last_syllable;

  const char* text_of(int syllable) const { return access.unit_text(access.sentence, syllable); }
  bool ends_at(uint8_t syllable, uint8_t level) const {
    return access.next_boundary(access.sentence, syllable, level) == syllable;
  }
};

// Sends at most one mark, that of the phrase taking the place of that of the word, and none where
// the sentence ends too. The blank is decided apart from this, by the kinds on both sides.
void close_previous_item(const emission& out, result_sink& sink, uint8_t previous, uint8_t kind) {
  if (out.ends_at(previous, word_boundary)) {
    if (!out.ends_at(previous, phrase_boundary)) {
      result_word_end(out.ctx, sink);
    } else if (!out.ends_at(previous, sentence_boundary)) {
      result_phrase_end(out.ctx, sink);
    }
  }
  if (kind == latin_word_kind || out.state.last_kind == latin_word_kind) {
    result_put_word(out.ctx, sink, result_punctuation, "　"_gbk);
  }
}

std::string_view without_trailing_marks(std::string_view word) {
  // The text of an item runs up to the start of the next, so it can carry punctuation: "end.)"
  // becomes "end". One character is kept in any case.
  while (word.size() > 1 && !is_ascii_letter(word.back()) && word.back() != '\'') {
    word.remove_suffix(1);
  }
  return word;
}

void emit_item(const emission& out, result_sink& sink, uint8_t first, uint8_t count,
               std::string_view text) {
  const unit_access& access = out.access;
  const uint8_t kind = access.syllable_kind(access.sentence, first);
  // The old kind is needed here, so last_kind may change only afterwards. Before the first item it
  // is 0, and there is nothing to close.
  if (out.state.last_kind != 0) close_previous_item(out, sink, first - 1, kind);
  out.state.last_kind = kind;

  // The callback gets pointers into these arrays, which are good only until it returns. If no
  // readings are wanted, the tag is an empty string, not a null pointer.
  std::array<char, 128> buffer;
  std::array<char, tag_area::extent> tag{};
  std::string_view reading;
  if (*out.set.bindings.reading_form == 1) {
    reading = {buffer.data(),
               access.unit_pronunciation(access.sentence, first, count, buffer, tag)};
  }
  if (kind == latin_word_kind || kind == latin_joined_kind) {
    result_put_word(out.ctx, sink, result_latin, without_trailing_marks(text), reading, tag.data());
  } else if (kind == cantonese_kind || std::ranges::count(mandarin_kinds, kind) != 0) {
    result_put_word(out.ctx, sink, result_chinese, text, reading, tag.data());
  }
}

// Emits the items that begin at or before the syllable and have not been sent.
void emit_word(const emission& out, uint8_t syllable) {
  result_sink* sink = *out.set.bindings.sink;
  emit_state& state = out.state;
  // The limit matters because emit_sentence also asks for the last unit, whose syllable may lie
  // beyond last_syllable.
  while (sink != nullptr && state.next_syllable <= std::min(syllable, out.last_syllable)) {
    const uint8_t first = state.next_syllable;
    const char* start = out.text_of(first);
    // Syllables whose text starts at the same place form one item: if 4, 5 and 6 share a start,
    // first is 4, the count is 3 and next is 7.
    uint8_t next = first + 1;
    while (next <= out.last_syllable && out.text_of(next) <= start) ++next;

    const char* end = out.text_of(next);
    if (end > state.text) {
      const auto length = static_cast<uint8_t>(end - state.text);
      emit_item(out, *sink, first, next - first, {state.text, length});
    }
    // Moves on even if there was no text to send; otherwise the loop would not end.
    state.next_syllable = next;
    state.text = end;
  }
}

void emit_begin(const emission& out, uint8_t first_syllable) {
  out.state = {.next_syllable = first_syllable, .text = out.text_of(first_syllable)};
  emit_word(out, first_syllable);
}

void emit_finish(const emission& out) { emit_word(out, out.last_syllable); }

}  // namespace

void emit_open_module(tts_context& ctx, module_res_set& set, const pack_table* packs,
                      const res_id* voice, const emit_bindings& bindings) {
  set.bindings = bindings;
  set.voice_packs = pack_open_nested(ctx, packs, voice);
  // After a failure the remaining streams stay as they were, null in a fresh set.
  for (size_t i = 0; i < std::size(set.streams) && ctx.ok(); ++i) {
    set.streams[i] = pack_find(ctx, set.voice_packs, &module_stream_ids[i]);
  }
  // Without this stream the scale keeps the value it had.
  if (pack_stream* scale = set.streams[scale_stream]) {
    set.scale = std::bit_cast<float>(pack_read_u32(ctx, *scale));
  }
}

void emit_close_module(tts_context& ctx, module_res_set& set) {
  // Streams are closed before the table they were found in, the last one first.
  for (size_t i = std::size(set.streams); i-- > 0;) pack_close_stream(ctx, set.streams[i]);
  pack_table_close(ctx, set.voice_packs);
  // Clears the bindings too, so the set must be opened again before emit_sentence, which follows
  // run_state without a test.
  set = {};
}

void emit_sentence(tts_context& ctx, module_res_set& set, emit_state& state, unit_access& access) {
  // A reference, not a copy: a callback may end the run, and the loop below has to see it.
  const uint8_t& running = *set.bindings.run_state;
  if (running == 0 || !ctx.instance->emit_enabled || set.suppressed ||
      set.first_unit >= set.last_unit) {
    return;
  }
  access.mode = 0;
  const auto syllable_of = [&](uint32_t unit) {
    return access.unit_syllable(access.sentence, unit);
  };
  const uint8_t first = syllable_of(set.first_unit + 1);
  const emission out = {ctx, set, state, access, syllable_of(set.last_unit - 1)};
  // With no syllable at either end nothing is sent, and the state stays untouched.
  if (first == no_syllable || out.last_syllable == no_syllable) return;

  emit_begin(out, first);
  for (uint32_t unit = set.first_unit + 1; unit <= set.last_unit; ++unit) {
    // Leaves without emit_finish, so the items still waiting are not sent.
    if (running == 0) return;
    if (const uint8_t syllable = syllable_of(unit); syllable != no_syllable)
      emit_word(out, syllable);
  }
  emit_finish(out);
}

}  // namespace tts
