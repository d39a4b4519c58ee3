/*
 * Boils the symbols fed between a reset and a flush down to at most one pause. The factory answers
 * the punctuation request and keeps the user mode current through a parameter listener, while its
 * worker looks each symbol up in a table of weighted marks. The heaviest mark and a strong flag
 * gathered from all matches wait in the pending record. A flush passes them to the result sink as
 * a word and a segment end, then clears the record.
 */
#include "tts/core/pipeline/pause_stage.h"

#include "tts/core/output/result_sink.h"
#include "tts/core/runtime/params.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

constexpr uint32_t punctuation_score = 2;

struct pause_class {
  std::string_view marks;  // Two bytes each.
  uint32_t weight;
  bool strong = false;
  bool needs_user_mode = false;
};

constexpr pause_class pause_classes[] = {
    {.marks = "。…！．？"_gbk, .weight = 400, .strong = true},
    {.marks = "，：；∶  "_gbk, .weight = 300, .strong = true},
    {.marks = "—－"_gbk, .weight = 300},
    {.marks = "、·（）"_gbk, .weight = 20},
    {.marks = "／＼｜"_gbk, .weight = 20, .needs_user_mode = true}};

struct pause_factory : stage_factory {
  module_services services;
  uint8_t user_mode = 0;
};

struct pending_pause {
  // Views the static table, not the fed text, so it stays valid after the caller's buffer is
  // reused.
  std::string_view mark;
  // Zero means that no mark has matched, and a flush then reports nothing.
  uint32_t weight = 0;
  bool strong = false;
};

struct pause_worker : stage {
  const pause_factory* factory = nullptr;
  pending_pause pending;
};

void pause_destroy(tts_context& ctx, stage& self) {
  arena_delete(ctx, &static_cast<pause_worker&>(self));
}

void pause_reset(tts_context& ctx, stage& self, std::span<std::byte>, uint8_t) {
  static_cast<pause_worker&>(self).pending = {};
  ctx.mode = stage_mode::pause;
}

bool pause_feed(tts_context&, stage& self, piece_kind kind, std::string_view text) {
  if (kind != piece_kind::symbol) return false;
  auto& worker = static_cast<pause_worker&>(self);
  pending_pause& pending = worker.pending;
  for (const pause_class& row : pause_classes) {
    if (row.needs_user_mode && worker.factory->user_mode == 0) continue;
    for (std::string_view marks = row.marks; !marks.empty(); marks.remove_prefix(2)) {
      if (gbk_code(marks) != gbk_code(text)) continue;
      // Strength is gathered apart from weight, since a tie keeps the earlier mark. After "—"
      // (300, weak) a "，" (300, strong) leaves "—" as the mark but makes the pause strong.
      pending.strong |= row.strong;
      if (row.weight > pending.weight) pending = {{marks.data(), 2}, row.weight, pending.strong};
    }
  }
  // A symbol that is in no row is still taken; it just adds no pause.
  return true;
}

void pause_flush(tts_context& ctx, stage& self) {
  auto& worker = static_cast<pause_worker&>(self);
  result_sink* sink = worker.factory->services.results;
  if (worker.pending.weight != 0 && sink != nullptr) {
    result_put_word(ctx, *sink, result_punctuation, worker.pending.mark);
    result_segment_end(ctx, *sink, worker.pending.strong);
  }
  worker.pending = {};
}

constexpr stage_ops worker_ops = {pause_destroy, pause_reset, pause_feed, pause_flush};

void pause_free(tts_context& ctx, stage_factory& self) {
  auto& factory = static_cast<pause_factory&>(self);
  param_remove_listener(ctx, *factory.services.params);
  arena_delete(ctx, &factory);
}

uint32_t pause_query(tts_context&, stage_factory&, request_kind request, uint32_t) {
  return request == request_kind::punctuation ? punctuation_score : 0;
}

stage* pause_create_worker(tts_context& ctx, stage_factory& self, uint8_t) {
  auto* worker = arena_new<pause_worker>(ctx);
  if (worker == nullptr) return nullptr;
  worker->ops = &worker_ops;
  // Keeps the router from recording this worker as the block's writer, so a language stage that
  // resumes after a comma still finds its work block marked as kept.
  worker->leaves_work_block = true;
  worker->factory = &static_cast<pause_factory&>(self);
  return worker;
}

constexpr stage_factory_ops factory_ops = {pause_free, pause_query, pause_create_worker};

void pause_on_param_changed(tts_context&, void* owner, const param_name* name, uint64_t value) {
  if (name == &param::user_mode)
    static_cast<pause_factory*>(owner)->user_mode = plain_user_mode(value);
}

}  // namespace

stage_factory* pause_create(tts_context& ctx, const module_services& services) {
  auto* factory = arena_new<pause_factory>(ctx);
  if (factory == nullptr) return nullptr;
  factory->ops = &factory_ops;
  factory->services = services;
  param_add_listener(ctx, *services.params, pause_on_param_changed, factory);
  return factory;
}

}  // namespace tts
