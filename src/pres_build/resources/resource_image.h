// The container in which a resource goes to the engine; see docs/formats/resource_image.md.
//
//   | per_res_head, 436 bytes | fuzzy index | 1 to 4 zero bytes | dictionary |
//                               `------- optional ------------'
#pragma once

#include <optional>
#include <string_view>

#include "support/auto_buffer.h"

namespace pres {

// The image is larger than its header and an output record can say.
constexpr int image_size_mismatch = 80009;

// Replaces the buffer's contents by all that precedes the dictionary. The caller then appends that,
// which spares a copy of the largest section. The type name has at most PRES_MAX_TYPE_NAME bytes.
void begin_resource_image(std::string_view type, std::optional<std::string_view> fuzzy_index,
                          support::AutoBuffer& image);

// The same in two steps, so that the index can be written straight behind the header: the first
// replaces the buffer's contents by the header, and the second takes all that has been appended
// to it since as the fuzzy index.
void begin_resource_image(std::string_view type, support::AutoBuffer& image);
void place_fuzzy_index(support::AutoBuffer& image);

// Completes the header once the dictionary is there. Returns 0 or image_size_mismatch.
int end_resource_image(support::AutoBuffer& image);

}  // namespace pres
