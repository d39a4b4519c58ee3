// A prompt player that only notes what it is asked for.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "little_endian.h"

#include "tts/chinese/tables/syllables.h"
#include "tts/core/pipeline/stage.h"
#include "tts/core/runtime/pack.h"

namespace tts {

// A prompt index: the number of syllables of a prompt, then their Mandarin codes.
inline std::string counted_syllables(std::initializer_list<std::string_view> syllables) {
  std::string bytes;
  little_endian::append<uint16_t>(bytes, syllables.size());
  for (const std::string_view syllable : syllables) {
    little_endian::append<uint16_t>(bytes, py_parse(cn_table_kind::mandarin, syllable));
  }
  return bytes;
}

// A list is known by the one byte of its data.
struct noting_list : prompt_list {
  char name;
  std::string* played;
};

struct noting_player : prompt_player {
  noting_player() : prompt_player{open_list} {}

  static prompt_list* open_list(tts_context& ctx, prompt_player& self, pack_stream& data) {
    auto* list = arena_new<noting_list>(ctx);
    list->name = static_cast<char>(pack_read_u8(ctx, data));
    list->played = &static_cast<noting_player&>(self).played;
    list->free = [](tts_context& context, prompt_list& own) {
      arena_delete(context, &static_cast<noting_list&>(own));
    };
    list->play = [](tts_context&, prompt_list& own, uint32_t index) {
      auto& noting = static_cast<noting_list&>(own);
      *noting.played += noting.name + std::to_string(index);
    };
    return list;
  }

  std::string played;
};

}  // namespace tts
