/*
 * Opens a prompt list as an index stream, a data stream and, if there is a player, a playable list
 * over the data, and closes all three together.
 */
#include "tts/core/pipeline/prompt_set.h"

namespace tts {
namespace {

void open_data(tts_context& ctx, prompt_set& set, const pack_table* packs, const res_id& id,
               prompt_player* player) {
  if (ctx.ok()) set.data = pack_find(ctx, packs, &id);
  if (set.data != nullptr && player != nullptr) set.player = player->open(ctx, *player, *set.data);
}

}  // namespace

void prompt_open_list(tts_context& ctx, prompt_set& set, const pack_table* packs,
                      const prompt_ids& ids, prompt_player* player) {
  if (ctx.ok()) set.index = pack_find(ctx, packs, &ids.index);
  if (set.index != nullptr) open_data(ctx, set, packs, ids.data, player);
}

void prompt_open_patterns(tts_context& ctx, prompt_set& set, const pack_table* packs,
                          prompt_player* player) {
  for (const prompt_ids& ids : pattern_prompt_ids) {
    // Either half of a pair ends the search, so an index without data also counts as found. The
    // set must come in empty, or nothing is opened.
    if (!ctx.ok() || set.index != nullptr || set.data != nullptr) return;
    set.index = pack_find(ctx, packs, &ids.index);
    open_data(ctx, set, packs, ids.data, player);
  }
}

void prompt_close(tts_context& ctx, const prompt_set& set) {
  // The player was opened over the data stream, so it goes before that stream is closed.
  if (set.player != nullptr) set.player->free(ctx, *set.player);
  pack_close_stream(ctx, set.data);
  pack_close_stream(ctx, set.index);
}

}  // namespace tts
