/*
 * Keeps a small list of open stages and steers each piece to one of them. Parameter changes only
 * set flags and values; the next router_send acts on them by rebuilding the stages or reopening
 * the one for the text range. Otherwise the active stage is offered the piece first, and if it
 * declines, a target is worked out from the piece's kind and the language. Switching flushes the
 * old stage before the new one is reset with the shared work block. Stages and block live in the
 * router's own region, which is pushed around each step that makes or destroys them.
 */
#include "tts/core/pipeline/router.h"

#include <algorithm>
#include <optional>

#include "tts/core/pipeline/router_state.h"
#include "tts/core/runtime/instance.h"

namespace tts {
namespace {

constexpr size_t region_size = 60000;

// These stages are opened in this order, before the one for the text range, which therefore is
// last in the list when it has a stage of its own.
constexpr struct {
  request_kind request;
  uint8_t chosen_stages::*choice;
} standing_requests[] = {{request_kind::inline_tag, &chosen_stages::inline_tag},
                         {request_kind::reserved_2, &chosen_stages::reserved_2},
                         {request_kind::reserved_4, &chosen_stages::reserved_4},
                         {request_kind::punctuation, &chosen_stages::punctuation},
                         {request_kind::chinese, &chosen_stages::chinese},
                         {request_kind::english, &chosen_stages::english}};

// Directs arena use to the router's region for one scope. The destructor pops it on early returns
// too, and copying is barred because a copy would pop twice.
class pushed_region {
 public:
  pushed_region(tts_context& ctx, piece_router& router) : arena_(*ctx.arena) {
    arena_push_region(arena_, *router.region);
  }
  ~pushed_region() { arena_pop_region(arena_); }
  pushed_region(const pushed_region&) = delete;
  pushed_region& operator=(const pushed_region&) = delete;

 private:
  arena_header& arena_;
};

// The earliest of the factories with the highest score, or no_stage.
uint8_t best_factory(tts_context& ctx, piece_router& router, request_kind request, uint32_t value) {
  uint8_t best = no_stage;
  uint32_t best_score = 0;
  for (size_t i = 0; i < max_stage_factories && ctx.ok(); ++i) {
    stage_factory* factory = router.factories[i];
    if (factory == nullptr || factory->ops == nullptr) continue;
    const uint32_t score = factory->ops->query(ctx, *factory, request, value);
    // The comparison is strict and starts from 0, so a factory that answers 0 never wins and a tie
    // goes to the lower index.
    if (score > best_score) {
      best = i;
      best_score = score;
    }
  }
  return ctx.ok() ? best : no_stage;
}

// Answers a position in the open list, not a factory index. A factory has at most one open stage:
// if one factory wins both Chinese and English, the second request gets the first one's position.
// That also keeps the list within its six places.
uint8_t router_select_stage(tts_context& ctx, piece_router& router, request_kind request,
                            uint32_t value) {
  const uint8_t index = best_factory(ctx, router, request, value);
  if (index == no_stage) return no_stage;
  stage_factory* factory = router.factories[index];
  for (uint8_t position = 0; position < router.open_count; ++position) {
    if (router.open[position].factory == factory) return position;
  }
  stage* processor = factory->ops->create(ctx, *factory, index);
  if (processor == nullptr) {
    ctx.fail();
    return no_stage;
  }
  router.open[router.open_count] = {processor, factory};
  return router.open_count++;
}

void destroy_last_stage(tts_context& ctx, piece_router& router) {
  stage& processor = *router.open[--router.open_count].processor;
  // Without this, a later stage made at the same address could pass for the block's last writer.
  if (router.block_writer == &processor) router.block_writer = nullptr;
  processor.ops->destroy(ctx, processor);
}

void router_open_language_stage(tts_context& ctx, piece_router& router) {
  const pushed_region region(ctx, router);
  if (router.text_range != 0) {
    const uint8_t before = router.open_count;
    router.chosen.text_range =
        router_select_stage(ctx, router, request_kind::text_range, router.text_range);
    // Stays false when the range is served by a stage that a standing request had opened, so that
    // closing the range does not destroy that stage.
    router.range_opened_stage = router.open_count > before;
  }
  // The block takes all the room left in the region, so it must come after the stage has been
  // created.
  const size_t size = arena_free_space(*ctx.arena);
  router.work_block = {static_cast<std::byte*>(arena_alloc(*ctx.arena, size)), size};
  router.block_writer = nullptr;
  router.range_in_use = router.text_range;
}

// Undoes the opening in reverse: first the block, then the stage, if the range opened one.
void router_close_language_stage(tts_context& ctx, piece_router& router) {
  const pushed_region region(ctx, router);
  arena_free(*ctx.arena, router.work_block.data(), router.work_block.size());
  router.work_block = {};
  router.block_writer = nullptr;
  if (router.range_opened_stage) destroy_last_stage(ctx, router);
  router.range_opened_stage = false;
  router.chosen.text_range = no_stage;
}

void router_end_processors(tts_context& ctx, piece_router& router) {
  router_close_language_stage(ctx, router);
  const pushed_region region(ctx, router);
  while (router.open_count > 0) destroy_last_stage(ctx, router);
}

// Flushes first, because the active stage is about to be destroyed with whatever text it holds. If
// the flush fails, the old stages stay and must_resolve remains set, so the next piece tries
// again.
void rebuild_stages(tts_context& ctx, piece_router& router) {
  router_flush(ctx, router);
  if (!ctx.ok()) return;
  router_end_processors(ctx, router);
  for (const auto& standing : standing_requests) {
    const pushed_region region(ctx, router);
    // After a failure the remaining requests all get no_stage, so no choice keeps a position from
    // the old list.
    router.chosen.*standing.choice = router_select_stage(ctx, router, standing.request, 0);
  }
  router_open_language_stage(ctx, router);
  router.must_resolve = !ctx.ok();
}

// Replaces only the range's stage and the work block; the standing stages stay open.
void change_text_range(tts_context& ctx, piece_router& router) {
  if (router.active == router.chosen.text_range) router_flush(ctx, router);
  if (!ctx.ok()) return;
  router_close_language_stage(ctx, router);
  router_open_language_stage(ctx, router);
  if (!ctx.ok()) router.must_resolve = true;
}

bool feed_active(tts_context& ctx, piece_router& router, piece_kind kind, std::string_view text) {
  stage& processor = *router.open[router.active].processor;
  return processor.ops->feed(ctx, processor, kind, text);
}

bool is_latin(piece_kind kind) {
  using enum piece_kind;
  return kind == latin || kind == transcription || kind == latin_text;
}

bool is_numeric(piece_kind kind) {
  using enum piece_kind;
  return kind == digits || kind == digit_string || kind == number || kind == code;
}

// In English, the Chinese stage is not offered what either stage could read.
bool offer_first(const piece_router& router, piece_kind kind) {
  if (router.active == no_stage) return false;
  return router.active != router.chosen.chinese || router.language != language_code::english ||
         !(is_latin(kind) || is_numeric(kind));
}

// Asks this stage's own factory, whether or not another factory scored higher for English.
bool reads_english(tts_context& ctx, piece_router& router, uint8_t position) {
  if (position == no_stage) return false;
  stage_factory& factory = *router.open[position].factory;
  return factory.ops->query(ctx, factory, request_kind::english, 0) != 0;
}

// A text range overrides the language. Without one, English sends everything here to the English
// stage, and Chinese keeps numbers in the Chinese stage but lets Latin follow only if that stage
// reads English. Under other languages the piece is dropped.
uint8_t target_by_language(tts_context& ctx, piece_router& router, piece_kind kind) {
  const chosen_stages& chosen = router.chosen;
  if (router.text_range != 0) return chosen.text_range;
  if (router.language == language_code::english) return chosen.english;
  if (router.language != language_code::chinese) return no_stage;
  return is_numeric(kind) || reads_english(ctx, router, chosen.chinese) ? chosen.chinese
                                                                        : chosen.english;
}

// no_stage drops the piece after flushing the active stage; nothing drops it without.
std::optional<uint8_t> target_of(tts_context& ctx, piece_router& router, piece_kind kind) {
  if (is_latin(kind) || is_numeric(kind)) return target_by_language(ctx, router, kind);
  const chosen_stages& chosen = router.chosen;
  // Used for the special pieces: if their stage is absent they vanish and the active stage keeps
  // its pending text.
  const auto if_open = [](uint8_t position) {
    return position != no_stage ? std::optional(position) : std::nullopt;
  };
  switch (kind) {
    case piece_kind::inline_tag:
      return chosen.inline_tag;
    case piece_kind::symbol:
      return chosen.punctuation;
    case piece_kind::chinese:
    case piece_kind::pinyin:
    case piece_kind::kana:
      return router.text_range != 0 ? chosen.text_range : chosen.chinese;
    case piece_kind::reserved_11:
      return chosen.reserved_2;
    case piece_kind::reserved_15:
      return chosen.reserved_4;
    case piece_kind::chinese_special_17:
    case piece_kind::chinese_special_18:
    case piece_kind::chinese_special_33:
    case piece_kind::chinese_special_34:
      return if_open(chosen.chinese);
    case piece_kind::mixed_special_19:
    case piece_kind::mixed_special_35:
      if (reads_english(ctx, router, chosen.chinese)) return chosen.chinese;
      return if_open(reads_english(ctx, router, chosen.english) ? chosen.english : no_stage);
    case piece_kind::english_special_20:
    case piece_kind::english_special_36:
      return if_open(chosen.english);
    default:
      return no_stage;
  }
}

void disable_l3(tts_context& ctx, piece_router& router) {
  // The broadcast comes back through router_on_param_changed, which sets the flag tested here.
  if (!router.l3_disabled) param_set(ctx, *router.params, &param::disable_l3, param_on);
}

void switch_to(tts_context& ctx, piece_router& router, uint8_t target) {
  const uint8_t previous = router.active;
  // Staying on the same stage causes neither a flush nor a reset, so its text runs on.
  if (target == previous) return;
  router_flush(ctx, router);
  if (ctx.ok() && previous != no_stage && previous != router.chosen.inline_tag) {
    disable_l3(ctx, router);
  }
  if (!ctx.ok() || target == no_stage) return;
  router.active = target;
  stage& processor = *router.open[target].processor;
  // Must be read before the next line changes the writer. Chinese, punctuation, Chinese leaves the
  // block kept; Chinese, English, Chinese does not, if both write it.
  processor.work_block_kept = router.block_writer == &processor;
  if (!processor.leaves_work_block) router.block_writer = &processor;
  processor.ops->reset(ctx, processor, router.work_block, previous);
}

// Names are compared by address. No stage is opened or destroyed here, so a change that arrives
// while a stage is working cannot remove that stage.
void router_on_param_changed(tts_context&, void* owner, const param_name* name, uint64_t value) {
  auto& router = *static_cast<piece_router*>(owner);
  if (name == &param::voice || name == &param::chinese_voice || name == &param::english_voice) {
    router.must_resolve = true;
  } else if (name == &param::internal_language) {
    router.language = param_to_pointer<const language_code>(value)->language;
  } else if (name == &param::text_range) {
    router.text_range = static_cast<uint32_t>(value);
  } else if (name == &param::prosody_marks) {
    router.prosody_marks = value != 0;
  } else if (name == &param::user_mode) {
    router.user_mode = plain_user_mode(value);
    router.must_resolve = true;
  } else if (name == &param::read_punctuation) {
    router.read_punctuation = value != 0;
  } else if (name == &param::disable_l3) {
    router.l3_disabled = value != 0;
  }
}

}  // namespace

piece_router* router_create(tts_context& ctx, std::span<stage_factory* const> factories,
                            param_list& params) {
  auto* router = arena_new<piece_router>(ctx);
  if (router == nullptr) return nullptr;
  // Factories past the sixth are ignored, and unused places stay null, which best_factory skips.
  std::copy_n(factories.begin(), std::min(factories.size(), max_stage_factories),
              router->factories);
  router->params = &params;
  router->region = arena_create_region(*ctx.arena, region_size);
  // The router is still returned in this case; the failure shows only in the context.
  if (router->region == nullptr) ctx.fail_for_room();
  param_add_listener(ctx, params, router_on_param_changed, router);
  return router;
}

// Stages go first, since they live in the region freed below. Nothing is flushed, so pending text
// is lost.
void router_free(tts_context& ctx, piece_router& router) {
  router_end_processors(ctx, router);
  param_remove_listener(ctx, *router.params);
  arena_free_region(*ctx.arena, *router.region);
  arena_delete(ctx, &router);
}

// Forgets the active stage without flushing it; that stage is reset before it is fed again.
void router_reset(tts_context& ctx, piece_router& router) {
  disable_l3(ctx, router);
  router.active = no_stage;
}

void router_flush(tts_context& ctx, piece_router& router) {
  if (router.active == no_stage) return;
  stage& processor = *router.open[router.active].processor;
  processor.ops->flush(ctx, processor);
  router.active = no_stage;
}

bool router_send(tts_context& ctx, piece_router& router, piece_kind kind, std::string_view text) {
  tts_heed_stop(ctx);
  if (!ctx.ok()) return false;
  if (router.must_resolve) {
    // This leaves no stage active, so the piece goes on to target_of.
    rebuild_stages(ctx, router);
  } else if (router.text_range != 0 && router.text_range != router.range_in_use) {
    // Runs only for a new nonzero range. Going from a range to 0 and back reuses the open stage,
    // unless a rebuild came between.
    change_text_range(ctx, router);
  } else if (offer_first(router, kind) && feed_active(ctx, router, kind, text)) {
    return true;
  }
  if (!ctx.ok()) return false;

  const auto target = target_of(ctx, router, kind);
  if (!target || !ctx.ok()) return false;
  // If the target is the stage that has just declined, the piece is fed to it a second time below.
  switch_to(ctx, router, *target);
  return ctx.ok() && router.active != no_stage && feed_active(ctx, router, kind, text);
}

}  // namespace tts
