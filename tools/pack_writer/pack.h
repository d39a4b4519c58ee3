// The container of a speech pack: sub-resources under their identifiers. A voice is a pack inside
// the pack.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tts/core/runtime/resource_ids.h"

namespace pack_writer {

class pack {
 public:
  // Replaces what the identifier held.
  pack& add(const tts::res_id& id, std::string bytes);
  pack& add(const tts::res_id& id, const pack& nested) { return add(id, nested.bytes()); }
  pack& remove(const tts::res_id& id);

  // The engine caches whole pages only, so a pack that is read much is filled up to a page's end.
  std::string bytes(size_t page_size = 1) const;

  // This pack with a last entry that proves all the others, as a pack file must have. A pack
  // inside another needs none: the entry that holds it proves its bytes.
  pack with_checksums() const;

 private:
  std::vector<std::pair<tts::res_id, std::string>> entries_;
};

// The blocks of a voice catalogue, which a front end also holds after its head: one block that
// lists these kinds of data.
std::string catalogue(std::initializer_list<uint8_t> kinds);

// A voice whose catalogue lists these kinds of data.
pack voice(std::initializer_list<uint8_t> kinds);

// What a user-defined voice says of itself. Texts longer than their fields are cut.
struct voice_selector {
  uint32_t number;
  std::string name;
  uint32_t sex;
  uint32_t digit;
  std::string languages;  // Locale codes with commas between them: "0x409,0x804".
  uint32_t language_count;
};

// A voice of the first kind that goes by its selector.
pack user_voice(const voice_selector& selector);

// The least that the engine runs on: the default rule sets, and a first voice for both languages.
pack base_pack();

}  // namespace pack_writer
