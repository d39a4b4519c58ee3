/*
 * Reads the caller's text through the decoder of the current code page and groups the characters
 * into runs of one class. Creation locates the conversion tables and selects GBK; each read then
 * decodes from the position in the shared input_reader and advances it past what it took. As the
 * position lives there alone, a seek or a change of code page takes effect at the next read.
 */
#include "tts/core/input/codec_manager.h"

#include <algorithm>

#include "tts/core/input/decoders.h"
#include "tts/core/runtime/instance.h"

namespace tts {

// Borrows the input and the Unicode tables, which must outlive it.
struct codec_manager {
  input_reader* input = nullptr;
  decoder_tables tables;
  uint16_t code_page = 0;
  decoder decode = nullptr;
};

namespace {

// Positions have 32 bits, so longer text is cut off at that limit. A null text or a position past
// the end gives no bytes.
input_bytes unread(const input_reader& input) {
  const auto length = static_cast<uint32_t>(std::min<uint64_t>(input.length, UINT32_MAX));
  if (input.text == nullptr || input.position >= length) return {};
  return {input.text + input.position, length - input.position};
}

// Needs two free bytes: 0xB0A1 goes in as B0 A1, high byte first, and 0x41 as a single byte.
void append(char_run& run, std::span<char> buffer, gbk_char character) {
  run.kind = character.kind;
  if (character.code > 0xFF) buffer[run.length++] = static_cast<char>(character.code >> 8);
  buffer[run.length++] = static_cast<char>(character.code);
}

}  // namespace

codec_manager* codecmgr_create(tts_context& ctx, const pack_table& packs, unicode_tables& unicode,
                               input_reader& input) {
  auto* manager = arena_new<codec_manager>(ctx);
  if (manager == nullptr) return nullptr;
  manager->input = &input;
  decoder_tables& tables = manager->tables;
  tables.unicode = &unicode;
  if (pack_locate(ctx, &packs, &gbk_two_byte_table_id, tables.gbk_pairs)) {
    pack_locate(ctx, &packs, &gbk_four_byte_table_id, tables.gbk_ranges);
  }
  if (pack_locate(ctx, &packs, &big5_two_byte_table_id, tables.big5_pairs)) {
    pack_locate(ctx, &packs, &big5_extra_table_id, tables.big5_extras);
  }
  codecmgr_set_code_page(*manager, code_page_gbk);
  return manager;
}

void codecmgr_free(tts_context& ctx, codec_manager& manager) { arena_delete(ctx, &manager); }

uint16_t codecmgr_get_code_page(const codec_manager& manager) { return manager.code_page; }

bool codecmgr_set_code_page(codec_manager& manager, uint64_t code_page) {
  // Looked up before anything changes, so that the code page and the decoder stay a pair.
  const decoder decode = find_decoder(code_page);
  if (decode == nullptr) return false;
  manager.code_page = static_cast<uint16_t>(code_page);
  manager.decode = decode;
  return true;
}

uint32_t codecmgr_tell(const codec_manager& manager) { return manager.input->position; }

void codecmgr_seek(codec_manager& manager, uint32_t position) {
  manager.input->position = position;
}

char_run codecmgr_read_chars(tts_context& ctx, codec_manager& manager, std::span<char> buffer) {
  char_run run;
  for (input_bytes input = unread(*manager.input);
       !input.empty() && run.kind != char_class::symbol && buffer.size() - run.length >= 2;) {
    const auto [size, character] = manager.decode(ctx, manager.tables, input);
    // The run is lost on failure, but the position stays past the characters decoded before it.
    if (!ctx.ok()) return {};
    // An unfinished sequence at the end of the input; the position stays in front of it.
    if (size == 0) break;

    // What is skipped elsewhere parts two transcriptions.
    const bool skipped =
        character.kind == char_class::none && run.kind != char_class::transcription;
    if (!skipped) {
      // Leaves before the position moves, so this character is read again as the start of the next
      // run.
      if (run.length != 0 && character.kind != run.kind) break;
      append(run, buffer, character);
    }
    input = input.subspan(size);
    manager.input->position += size;
  }
  return run;
}

}  // namespace tts
