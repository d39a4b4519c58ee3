// The gap mark is below every second byte of a GBK character, so a pattern is split byte by byte.
#include "pack_writer/chinese/patterns.h"

#include <algorithm>

#include "little_endian.h"
#include "pack_writer/chinese/entry_checks.h"
#include "tts/chinese/prosody/patterns.h"

namespace pack_writer {
namespace {

using little_endian::append;

// Packs each language's patterns into a section: a language byte, the size of the body, then a
// count and one record for each pattern. A record is a type byte, a length byte for each piece and
// the joined texts. The gap marks are not stored, since the type tells where they stood.
constexpr char gap = '*';

std::string encode(std::string_view pattern) {
  std::string lengths;
  std::string texts;
  // A gap at either end yields no empty piece: the start skips a leading one, and after a trailing
  // one `at` equals the size. "call*now" gives the pieces 0 to 4 and 5 to 8, while two gaps in a
  // row give an empty piece, which is refused.
  for (size_t at = pattern.starts_with(gap) ? 1 : 0, end = 0; at < pattern.size(); at = end + 1) {
    end = std::min(pattern.find(gap, at), pattern.size());
    require(end > at && end - at <= UINT8_MAX, pattern, "a piece is empty or too long");
    append<uint8_t>(lengths, end - at);
    texts += pattern.substr(at, end - at);
  }
  // `lengths` has one byte for each piece, so its size is the number of pieces.
  const uint8_t type =
      tts::ppat_type_of(lengths.size(), !pattern.starts_with(gap), !pattern.ends_with(gap));
  require(type != tts::ppat_no_type, pattern, "not one to three pieces");
  return static_cast<char>(type) + lengths + texts;
}

void append_section(std::string& bytes, tts::ppat_language language,
                    const std::vector<std::string>& patterns) {
  require(patterns.size() <= UINT16_MAX, "patterns", "too many");
  std::string body;
  append<uint16_t>(body, patterns.size());
  for (const std::string& pattern : patterns) body += encode(pattern);
  append<uint8_t>(bytes, static_cast<uint8_t>(language));
  // Counts the body alone, without the language byte and this field, so the body has to be
  // complete first.
  append<uint32_t>(bytes, body.size());
  bytes += body;
}

}  // namespace

std::string write_patterns(const std::vector<std::string>& chinese,
                           const std::vector<std::string>& english) {
  std::string bytes;
  append<uint8_t>(bytes, english.empty() ? 1 : 2);
  append_section(bytes, tts::ppat_language::chinese, chinese);
  if (!english.empty()) append_section(bytes, tts::ppat_language::english, english);
  return bytes;
}

}  // namespace pack_writer
