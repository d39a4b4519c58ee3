// What the speech engine is told of a text that it segments.
#pragma once

#include <cstdint>

namespace pres {

// The variants of a contact begin with its person wherever they hold one, and a surname that
// begins them reads as a surname more readily (区建国, 查明). TV channels and personal words are
// plain text.
enum class text_kind : uint8_t { plain, person_first };

}  // namespace pres
