// Writes the head that dictionary and grammar resources share.
#include "gc/resource_head.h"

#include <algorithm>
#include <cstdint>

#include "checksum.h"
#include "little_endian.h"

namespace gc {
namespace {

constexpr uint64_t format_version = 0x03010001;
constexpr uint64_t format_revision = 2200;
constexpr std::string_view signature = "Zorvane Resource File";

}  // namespace

void CompiledResHead::write(std::span<char> resource) const {
  // The resource must be at least `header_size` long, and its body final, since later changes
  // there would no longer match the checksum. The fields of the kind lie before that point and are
  // not covered.
  write(resource, ::checksum(resource.subspan(header_size)));
}

void CompiledResHead::write(std::span<char> resource, uint32_t checksum) const {
  using little_endian::store;
  store<uint64_t>(&resource[0], header_size);
  store<uint64_t>(&resource[8], resource.size());
  store<uint64_t>(&resource[16], checksum);
  store<uint64_t>(&resource[24], format_version);
  store<uint64_t>(&resource[32], format_revision);
  store_text(resource.subspan(40, 128), signature);
  store_text(resource.subspan(168, 128), kind);
  store_text(resource.subspan(296, 1024), name);
}

void store_text(std::span<char> field, std::string_view text) {
  const size_t copied = text.copy(field.data(), field.size());
  // Clears whatever the buffer held behind the text: the signature's 21 characters leave 107 zero
  // bytes in its field of 128. A text that fills the field leaves nothing to clear.
  std::ranges::fill(field.subspan(copied), '\0');
}

}  // namespace gc
