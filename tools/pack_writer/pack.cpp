/*
 * Keeps entries in the order they were added and serialises them as a head, a directory with one
 * row per entry, and the contents end to end. Nested packs are turned into bytes when they are
 * added, so later changes to them do not show in the outer pack. Checksums likewise cover the
 * entries of the moment, so with_checksums belongs after the last add or remove.
 */
#include "pack_writer/pack.h"

#include <algorithm>

#include "little_endian.h"
#include "pack_writer/rule_set.h"
#include "tts/core/runtime/crc32.h"
#include "tts/core/runtime/pack_directory.h"
#include "tts/core/runtime/voice_packs.h"

namespace pack_writer {

using little_endian::append;

// A replaced entry moves to the end, which changes the order in the directory and the data.
pack& pack::add(const tts::res_id& id, std::string bytes) {
  remove(id).entries_.emplace_back(id, std::move(bytes));
  return *this;
}

pack& pack::remove(const tts::res_id& id) {
  std::erase_if(entries_, [&](const auto& entry) { return entry.first == id; });
  return *this;
}

std::string pack::bytes(size_t page_size) const {
  const size_t data_start =
      tts::pack_entry_count_offset + 4 + tts::pack_entry_size * entries_.size();
  std::string directory;
  std::string data;
  for (const auto& [id, content] : entries_) {
    directory.append(id.bytes.begin(), id.bytes.end());
    // Offsets count from the start of the pack, not from the start of the data.
    append<uint32_t>(directory, data_start + data.size());
    append<uint32_t>(directory, content.size());
    data += content;
  }

  // The outer remainder turns a whole page of filling into none: with pages of 4096, 5000 bytes
  // get 3192 more, and 8192 get 0. The filling counts in the pack's total size but in no entry's
  // size. page_size must not be 0.
  data.append((page_size - (data_start + data.size()) % page_size) % page_size, '\0');

  std::string head;
  append<uint64_t>(head, tts::pack_magic);
  append<uint32_t>(head, data_start + data.size());
  append<uint32_t>(head, entries_.size());
  return head + directory + data;
}

pack pack::with_checksums() const {
  pack proven = *this;
  // An earlier checksum entry must go first, or its own bytes would be given a row.
  proven.remove(tts::pack_checksums_id);
  std::string rows;
  for (const auto& [id, content] : proven.entries_) {
    rows.append(id.bytes.begin(), id.bytes.end());
    append<uint32_t>(rows, tts::crc32(content.data(), content.size()));
  }
  std::string checksums;
  // The first four bytes prove the rows, and each row proves one entry.
  append<uint32_t>(checksums, tts::crc32(rows.data(), rows.size()));
  return proven.add(tts::pack_checksums_id, checksums + rows);
}

std::string catalogue(std::initializer_list<uint8_t> kinds) {
  std::string blocks;
  append<uint16_t>(blocks, 1);  // One block: its size, and its kinds.
  // The size counts itself and the count of kinds: two kinds make 4 + 2 + 4 = 10 bytes.
  append<uint32_t>(blocks, 4 + 2 + 2 * kinds.size());
  append<uint16_t>(blocks, kinds.size());
  for (const uint8_t kind : kinds) append<uint16_t>(blocks, kind);
  return blocks;
}

pack voice(std::initializer_list<uint8_t> kinds) {
  return pack().add(tts::voice_catalogue_id, catalogue(kinds));
}

// As tts::voice_selector_head lays it out, after the tag and the bytes that the engine skips.
pack user_voice(const voice_selector& selector) {
  constexpr size_t skipped_bytes = 72;
  const auto append_text = [](std::string& head, const std::string& text, size_t field_size) {
    // A text that fills its field is left without a closing zero.
    head.append(text.substr(0, field_size))
        .append(field_size - std::min(text.size(), field_size), '\0');
  };
  // Serves only to give the sizes of the text fields.
  const tts::voice_selector_head fields;
  std::string head = "IsRe" + std::string(skipped_bytes, '\0');
  append<uint32_t>(head, selector.number);
  append_text(head, selector.name, fields.name.size());
  append<uint32_t>(head, selector.sex);
  append<uint32_t>(head, selector.digit);
  append_text(head, selector.languages, fields.languages.size());
  append<uint32_t>(head, selector.language_count);
  return voice({1}).add(tts::voice_selector_id, head);
}

pack base_pack() {
  return pack()
      .add(tts::mode_rule_set_ids[0], default_chinese_rules())
      .add(tts::english_rule_set_id, default_english_rules())
      .add(tts::voice_ids[0], voice({tts::voice_kind_chinese, tts::voice_kind_english}));
}

}  // namespace pack_writer
