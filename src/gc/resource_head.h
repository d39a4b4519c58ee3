// The head with which every compiled resource begins. Numbers are little-endian u64, texts are
// padded with zero bytes.
//
//      0  size of the whole header        32  2200
//      8  size of the resource            40  signature [128]
//     16  checksum of what follows       168  kind [128]
//         the header                     296  path of the source [1024]
//     24  version 0x03010001            1320  the fields of the kind
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace gc {

struct CompiledResHead {
  static constexpr size_t size = 1320;

  size_t header_size;  // With the fields of the kind.
  std::string_view kind;
  std::string_view name;

  // Fills the first `size` bytes of a resource that is complete from `header_size` on.
  void write(std::span<char> resource) const;
  // The same, for a caller that knows the checksum of what follows the header.
  void write(std::span<char> resource, uint32_t checksum) const;
};

// Fills a text field. A text that is as long as the field, or longer, has no terminating zero.
void store_text(std::span<char> field, std::string_view text);

}  // namespace gc
