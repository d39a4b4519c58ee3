// The container in which a resource goes to the engine; see docs/formats/resource_image.md.
//
//   | per_res_head, 436 bytes | fuzzy index | 1 to 4 zero bytes | dictionary |
//                               `------- optional ------------'
#pragma once

#include <optional>
#include <string_view>

#include "support/auto_buffer.h"

namespace pres {

struct image_sections {
  std::optional<std::string_view> fuzzy_index;
  std::string_view dictionary;
};

// The image is larger than its header and an output record can say.
constexpr int image_size_mismatch = 80009;

// Replaces the buffer's contents. Returns 0 or image_size_mismatch. The type name has at most
// PRES_MAX_TYPE_NAME bytes.
int write_resource_image(std::string_view type, const image_sections& sections,
                         support::AutoBuffer& image);

}  // namespace pres
