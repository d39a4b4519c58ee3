// Builds an instance inside the caller's block, and takes it down in exactly the reverse order, as
// the arena and the listener list require. A failed creation undoes nothing: the block is simply
// the caller's again.
#include <algorithm>
#include <bit>
#include <iterator>
#include <memory>

#include "tts/chinese/stage/module.h"
#include "tts/core/audio/audio_sink.h"
#include "tts/core/input/unicode_tables.h"
#include "tts/core/interface/handle.h"
#include "tts/core/interface/voices.h"
#include "tts/core/normalise/normaliser.h"
#include "tts/core/output/gate.h"
#include "tts/core/pipeline/pause_stage.h"
#include "tts/core/pipeline/router.h"
#include "tts/core/runtime/pack_directory.h"
#include "tts/english/stage/module.h"

namespace tts {
namespace {

constexpr size_t min_block_size = 100000;

constexpr size_t carved_page_size = 1024;
constexpr size_t carved_extra_pages = 8;
// Each page needs its own bytes and one u32 in the index, together 1028.
constexpr size_t carved_slot_size = carved_page_size + sizeof(uint32_t);
constexpr size_t max_carved_pages = size_t{1} << 20;

// Gives a resource without a page cache one from the end of the block, if that can spare it.
void carve_page_cache(std::span<uint8_t>& block, tts_resource& resource) {
  // tts_create has refused smaller blocks, so the subtraction cannot wrap. A block of 200000 bytes
  // has 100000 / 1028 = 97 spare slots; less 8 extra that is 89, rounded down to 64 pages, and 72
  // slots are taken.
  const size_t spare_slots = (block.size() - min_block_size) / carved_slot_size;
  // A resource that brings its own index keeps it. Having more than the extra slots also ensures
  // that bit_floor gets at least 1.
  if (resource.page_index != nullptr || spare_slots <= carved_extra_pages) return;
  const size_t pages = std::min(std::bit_floor(spare_slots - carved_extra_pages), max_carved_pages);
  const size_t slots = pages + carved_extra_pages;

  uint8_t* cache = block.data() + block.size() - slots * carved_slot_size;
  // The index holds u32 values, so the start is moved down to their alignment; moving it up would
  // push the last page past the block.
  cache -= reinterpret_cast<uintptr_t>(cache) % alignof(uint32_t);
  // The block now ends where the cache begins, so an arena made from it afterwards cannot reach
  // the cache.
  block = {block.data(), cache};
  resource.page_index = static_cast<uint32_t*>(static_cast<void*>(cache));
  resource.page_area = cache + slots * sizeof(uint32_t);
  resource.page_size = carved_page_size;
  // The extra pages are counted apart, though index and area have room for both.
  resource.page_count = pages;
  resource.extra = carved_extra_pages;
}

// std::align moves the start and reduces the size by the same padding, so the header learns the
// space that is left. The context is the first thing allocated in the arena and hence the last to
// be released.
tts_context& arena_init(std::span<uint8_t> block) {
  void* start = block.data();
  size_t size = block.size();
  auto* arena = new (std::align(arena_alignment, sizeof(arena_header), start, size)) arena_header;
  arena_header_init(*arena, size);
  return *new (arena_alloc(*arena, sizeof(tts_context))) tts_context{.arena = arena};
}

void arena_release_context(tts_context& ctx) { arena_delete(ctx, &ctx); }

// The first file uses the copy of its descriptor that may have been given a page cache; the others
// use the caller's. The product is taken in 64 bits so that it cannot wrap where size_t is
// narrower.
tts_status open_files(tts_context& ctx, const tts_resource& first,
                      std::span<const tts_resource> resources) {
  void* block = arena_alloc_scratch(*ctx.arena, uint64_t{resources.size()} * sizeof(pack_file));
  if (block == nullptr) return TTS_ERR_MEMORY_TOO_SMALL;
  ctx.instance->files = {static_cast<pack_file*>(block), resources.size()};
  for (size_t i = 0; i < resources.size(); ++i) {
    pack_file& file = *new (&ctx.instance->files[i]) pack_file;
    pack_file_init(file, i == 0 ? first : resources[i]);
    if (file.size == 0) return TTS_ERR_RESOURCE_MISSING;
  }
  return TTS_OK;
}

// Each step answers its own refusals; a failed context is reported for all of them alike.
using create_step = tts_status (*)(tts_context& ctx, tts_instance& instance);

// The instance's listener is added before any other, since it has to be called last; tts_destroy
// accordingly removes it last.
tts_status create_outputs(tts_context& ctx, tts_instance& instance) {
  param_add_listener(ctx, instance.params, tts_on_param_changed, &instance);
  instance.audio = arena_new<audio_sink>(ctx);
  instance.gate = gate_create(ctx, instance.params);
  return TTS_OK;
}

tts_status open_packs(tts_context& ctx, tts_instance& instance) {
  instance.packs = pack_table_open(ctx, instance.files);
  if (instance.packs == nullptr) return TTS_ERR_FAILED;
  // Reads the magic number through a copy, so the stored stream is not moved.
  pack_stream head = instance.packs->packs[0];
  return pack_read_u16(ctx, head) == pack_magic ? TTS_OK : TTS_ERR_BAD_RESOURCE;
}

tts_status create_input(tts_context& ctx, tts_instance& instance) {
  instance.tables = codec_load_unicode_tables(ctx, *instance.packs, instance.params);
  // The tables are dereferenced in the next step, and they are null when the arena had no room.
  if (!ctx.ok()) return TTS_ERR_FAILED;
  instance.codecs = codecmgr_create(ctx, *instance.packs, *instance.tables, instance.input);
  return TTS_OK;
}

// A factory may be null although the context is in order; tts_destroy skips such a one.
tts_status create_stages(tts_context& ctx, tts_instance& instance) {
  const module_services services = {.packs = instance.packs,
                                    .audio = instance.audio,
                                    .params = &instance.params,
                                    .results = &instance.results};
  // In the order in which the router prefers them.
  instance.factories[0] = pause_create(ctx, services);
  if (ctx.ok()) instance.factories[1] = cnm_create_factory(ctx, services);
  if (ctx.ok()) instance.factories[2] = enm_create_factory(ctx, services);
  if (!ctx.ok()) return TTS_ERR_FAILED;
  instance.router = router_create(ctx, instance.factories, instance.params);
  return TTS_OK;
}

tts_status find_modes(tts_context& ctx, tts_instance& instance) {
  for (size_t mode = 0; mode < std::size(mode_rule_set_ids); ++mode) {
    // Either a rule set or a domain dictionary is enough to offer a mode.
    if (pack_holds(ctx, instance.packs, &mode_rule_set_ids[mode]) ||
        pack_holds(ctx, instance.packs, &mode_domain_dictionary_ids[mode])) {
      instance.mode_mask |= 1 << mode;
    }
  }
  instance.has_fixed_dictionary = pack_holds(ctx, instance.packs, &fixed_domain_dictionary_id);

  constexpr int last_default_mode = 2;
  // The lowest mode present becomes the default if it is at most 2: a mask of 0b110 gives 1, but
  // 0b1000 gives 3 and so falls back to 0. An empty mask also gives 0 and is then refused.
  const int lowest = std::countr_zero(instance.mode_mask);
  instance.values.user_mode = instance.default_mode = lowest <= last_default_mode ? lowest : 0;
  return instance.mode_mask != 0 ? TTS_OK : TTS_ERR_RESOURCE_MISSING;
}

// Takes nearly all that the earlier steps made, so it has to follow them.
tts_status create_normaliser(tts_context& ctx, tts_instance& instance) {
  instance.normaliser = tn_create(ctx, instance.packs, *instance.codecs, *instance.router,
                                  instance.params, *instance.gate);
  return instance.normaliser != nullptr ? TTS_OK : TTS_ERR_RESOURCE_MISSING;
}

tts_status set_defaults(tts_context& ctx, tts_instance& instance) {
  const struct {
    const param_name& name;
    uint64_t value;
  } defaults[] = {{param::language, param_from_pointer(&language_codes[0])},
                  {param::internal_language, param_from_pointer(&language_codes[1])},
                  {param::speaking_style, 1},
                  {param::output_speech, param_on},
                  {param::user_mode, instance.default_mode},
                  {param::volume, 0}};
  // The defaults are broadcast, not just stored, so that every listener added by now hears them.
  // Stopping early still answers TTS_OK, because tts_create looks at the context before the
  // status.
  for (const auto& setting : defaults) {
    if (broadcast(ctx, setting.name, setting.value) != TTS_OK) break;
  }
  return TTS_OK;
}

// The order is binding: each step uses what earlier ones stored in the instance, such as the packs
// for the tables, the router for the normaliser and the default mode for the defaults.
constexpr create_step create_steps[] = {create_outputs, open_packs, create_input,
                                        create_stages,  find_modes, create_normaliser,
                                        set_defaults,   find_voices};

}  // namespace

tts_status tts_create(tts_instance** handle, void* block, uint64_t block_size, void* user_data,
                      const tts_resource* resources, uint64_t resource_count, int32_t) {
  if (handle == nullptr) return TTS_ERR_INVALID_HANDLE;
  *handle = nullptr;
  if (block == nullptr || resources == nullptr || resource_count == 0) return TTS_ERR_INVALID_ARG;
  if (block_size < min_block_size) return TTS_ERR_MEMORY_TOO_SMALL;
  const std::span descriptors(resources, static_cast<size_t>(resource_count));
  if (!std::ranges::all_of(descriptors, pack_resource_valid)) return TTS_ERR_INVALID_ARG;

  // Capped so that differences between pointers into the block fit ptrdiff_t.
  std::span memory(static_cast<uint8_t*>(block), std::min<uint64_t>(block_size, PTRDIFF_MAX));
  // A copy, because carving a page cache writes to the descriptor and the caller's is const.
  tts_resource first = descriptors[0];
  carve_page_cache(memory, first);
  tts_context& ctx = arena_init(memory);
  // The context must know the instance before the files are opened, since open_files and broadcast
  // reach it through the context.
  tts_instance& instance = *(ctx.instance = arena_new<tts_instance>(ctx));
  instance.context = &ctx;
  instance.user_data = user_data;

  if (const tts_status status = open_files(ctx, first, descriptors)) return status;
  for (const create_step step : create_steps) {
    const tts_status status = step(ctx, instance);
    // The context comes before the step's own status: a normaliser that is null for want of memory
    // is then reported as too small a block, not as a missing resource.
    if (!ctx.ok()) return ctx.out_of_room ? TTS_ERR_MEMORY_TOO_SMALL : TTS_ERR_FAILED;
    if (status != TTS_OK) return status;
  }
  // Marked last, so that is_instance accepts an instance only once every step has succeeded.
  instance.type = instance_type_id;
  *handle = &instance;
  return TTS_OK;
}

tts_status tts_destroy(tts_instance* handle) {
  if (!is_instance(handle)) return TTS_ERR_INVALID_HANDLE;
  tts_instance& instance = *handle;
  if (instance.busy || instance.run_state == run_going) return TTS_ERR_BUSY;
  // Clears a failure left by an earlier run, so that the release starts with a working context.
  tts_context& ctx = enter(instance);
  instance.run_state = run_destroying;

  tn_free(ctx, *instance.normaliser);
  router_free(ctx, *instance.router);
  // Backwards, as the factories were made in ascending order.
  for (size_t i = std::size(instance.factories); i-- > 0;) {
    if (stage_factory* factory = instance.factories[i]) factory->ops->free(ctx, *factory);
  }
  codecmgr_free(ctx, *instance.codecs);
  // Removes its own listener as well, so it must come before the removal of the instance's
  // listener below.
  codec_free_unicode_tables(ctx, *instance.tables);
  pack_table_close(ctx, instance.packs);
  gate_free(ctx, *instance.gate);
  arena_delete(ctx, instance.audio);
  param_remove_listener(ctx, instance.params);
  arena_free_scratch(*ctx.arena, instance.files.data(), instance.files.size_bytes());
  // Clears the mark that is_instance compares, so the block no longer passes for an instance.
  instance.type = {};
  // The instance goes before the context, which was allocated earlier and is still needed for this
  // call.
  arena_delete(ctx, &instance);
  arena_release_context(ctx);
  return TTS_OK;
}

}  // namespace tts
