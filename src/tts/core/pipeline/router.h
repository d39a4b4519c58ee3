// Hands each piece of normalised text to the stage that serves it best, after reading symbols by
// their names. One stage is active at a time, and it is flushed before another sees a piece.
#pragma once

#include <span>
#include <string_view>

#include "tts/core/pipeline/stage.h"
#include "tts/core/runtime/params.h"

namespace tts {

struct piece_router;

piece_router* router_create(tts_context& ctx, std::span<stage_factory* const> factories,
                            param_list& params);
void router_free(tts_context& ctx, piece_router& router);

// At the start of a run, and at its end.
void router_reset(tts_context& ctx, piece_router& router);
void router_flush(tts_context& ctx, piece_router& router);

void router_feed(tts_context& ctx, piece_router& router, piece_kind kind, std::string_view text);

// Routes the piece as it is, a symbol too; answers whether a stage took it.
bool router_send(tts_context& ctx, piece_router& router, piece_kind kind, std::string_view text);

}  // namespace tts
