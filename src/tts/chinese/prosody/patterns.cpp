// Matching goes by text: each piece takes its first occurrence, without going back. Only then are
// the places found turned into units, which is all that differs between the languages.
#include "tts/chinese/prosody/patterns.h"

#include <algorithm>
#include <array>

#include "tts/chinese/lexicon/pack_cursor.h"
#include "tts/core/output/result_sink.h"
#include "tts/core/runtime/instance.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

constexpr size_t nowhere = std::string_view::npos;

// A longer sentence matches no pattern.
constexpr size_t longest_text = 256;
using text_buffer = std::array<char, longest_text>;

// An entry, and where its pieces begin in the sentence's text.
struct text_match {
  ppat_found entry;
  size_t starts[ppat_most_pieces] = {};
};

// No Chinese character of an analysed sentence has a second byte that looks like a letter.
std::string_view in_lower_case(std::span<char> text) {
  std::ranges::transform(text, text.begin(), to_ascii_lower);
  return {text.data(), text.size()};
}

// Leaves the cursor at the first entry of the language's section, and answers how many there are.
size_t open_section(pack_cursor& cursor, ppat_language language) {
  for (size_t left = cursor.u8() == 1 ? 1 : 2; left > 0; --left) {
    const bool fits = cursor.u8() == static_cast<uint8_t>(language);
    const uint32_t size = cursor.u32();
    if (fits) return cursor.u16();
    cursor.skip(size);
  }
  return 0;
}

bool cuts_a_word(std::string_view text, size_t start, size_t end) {
  return (end < text.size() && is_ascii_letter(text[end])) ||
         (start > 0 && is_ascii_letter(text[start - 1]));
}

// `pieces` is the entry's texts, one after the other.
bool place_pieces(text_match& match, std::string_view pieces, std::string_view text,
                  ppat_language language) {
  const bool english = language == ppat_language::english;
  const uint8_t type = match.entry.type;
  const size_t count = ppat_piece_count(type);
  size_t from = ppat_anchored_start(type) ? 0 : 1;
  size_t end = 0;
  for (size_t i = 0; i < count; ++i) {
    const std::string_view piece = str_slice(pieces, 0, match.entry.pieces[i].length);
    pieces.remove_prefix(piece.size());
    if (i + 1 == count && ppat_anchored_end(type)) {
      from = std::max(from, text.size() - piece.size());
    }
    const size_t start = piece.empty() ? nowhere : text.find(piece, from);
    end = start + piece.size();
    if (start == nowhere || (english && cuts_a_word(text, start, end))) return false;
    match.starts[i] = start;
    from = end + (english ? 2 : 1);  // A gap is never empty.
  }
  return ppat_type_of(count, match.starts[0] == 0, end == text.size()) == type;
}

// Reads the lengths of an entry's pieces, moves on to the next entry and answers their sum.
size_t read_pieces(pack_cursor& cursor, ppat_found& entry, uint32_t& next_prompt) {
  const std::span pieces(entry.pieces, ppat_piece_count(entry.type));
  for (ppat_piece& piece : pieces) piece.length = cursor.u8();
  for (ppat_piece& piece : pieces) {
    piece.prompt = next_prompt++;
    piece.text_offset = cursor.offset();
    cursor.skip(piece.length);
  }
  return cursor.offset() - pieces.front().text_offset;
}

std::optional<text_match> find_entry(tts_context& ctx, pack_stream& stream, std::string_view text,
                                     ppat_language language) {
  pack_cursor cursor(ctx, stream, 0);
  uint32_t next_prompt = 0;
  text_buffer pieces;
  for (size_t left = open_section(cursor, language); left > 0 && ctx.ok(); --left) {
    text_match match;
    match.entry.type = cursor.u8();
    if (match.entry.type >= std::size(ppat_type_table)) break;
    const size_t length = read_pieces(cursor, match.entry, next_prompt);
    if (length > text.size()) continue;
    stream.seek(match.entry.pieces[0].text_offset);
    if (!ctx.ok() || !pack_read_bytes(ctx, stream, pieces.data(), length)) break;
    if (place_pieces(match, {pieces.data(), length}, text, language)) return match;
  }
  return std::nullopt;
}

// `map(piece, start in the text)` sets the piece's units and answers whether it could.
template <typename Map>
std::optional<ppat_found> match_text(tts_context& ctx, pack_stream* stream, std::span<char> text,
                                     ppat_language language, Map map) {
  if (stream == nullptr) return std::nullopt;
  std::optional<text_match> match = find_entry(ctx, *stream, in_lower_case(text), language);
  if (!match) return std::nullopt;
  for (size_t i = 0; i < ppat_piece_count(match->entry.type); ++i) {
    if (!map(match->entry.pieces[i], match->starts[i])) return std::nullopt;
  }
  return match->entry;
}

// A piece must be whole syllables of two bytes each.
bool map_to_syllables(const cn_sentence& sentence, ppat_piece& piece, size_t start) {
  const cn_syllable* begin = sentence.syllables + cn_margin;
  const cn_syllable* end = sentence.syllables + sentence.syllable_count - 1;
  const cn_syllable* first = std::ranges::find(begin, end, start, &cn_syllable::text_offset);
  const cn_syllable* after =
      std::ranges::find(first, end, start + piece.length, &cn_syllable::text_offset);
  if (after == end || 2 * (after - first) != piece.length) return false;
  piece.first_unit = first->first_unit;
  piece.last_unit = static_cast<uint16_t>(after->first_unit - 1);
  return true;
}

// The word that a byte of the joined text belongs to. A blank counts to the word after it.
size_t word_at(std::span<const ppat_word> words, size_t offset) {
  size_t index = 0;
  for (size_t end = words[0].text.size(); end <= offset; end += 1 + words[index].text.size()) {
    ++index;
  }
  return index;
}

}  // namespace

std::optional<ppat_found> ppat_match(tts_context& ctx, pack_stream* stream,
                                     const cn_sentence& sentence) {
  text_buffer text;
  std::copy_n(sentence.text, sentence.text_length, text.begin());
  return match_text(
      ctx, stream, {text.data(), sentence.text_length}, ppat_language::chinese,
      [&](ppat_piece& piece, size_t start) { return map_to_syllables(sentence, piece, start); });
}

std::optional<ppat_found> ppat_match(tts_context& ctx, pack_stream* stream,
                                     std::span<const ppat_word> words, uint16_t end_unit) {
  text_buffer text;
  size_t length = 0;
  for (const ppat_word& word : words) {
    const bool after_blank = &word != words.data();
    if (word.text.size() + (after_blank ? 1 : 0) > text.size() - length) return std::nullopt;
    if (after_blank) text[length++] = ' ';
    mem_copy(text.data() + length, word.text.data(), word.text.size());
    length += word.text.size();
  }
  const auto map_to_words = [&](ppat_piece& piece, size_t start) {
    const size_t after = word_at(words, start + piece.length - 1) + 1;
    piece.first_unit = words[word_at(words, start)].first_unit;
    piece.last_unit =
        static_cast<uint16_t>((after < words.size() ? words[after].first_unit : end_unit) - 1);
    return true;
  };
  return match_text(ctx, stream, {text.data(), length}, ppat_language::english, map_to_words);
}

void ppat_apply_prosody(tts_context& ctx, prompt_list& player, const ppat_piece& piece,
                        pack_stream& stream) {
  text_buffer text;
  stream.seek(piece.text_offset);
  if (!pack_read_bytes(ctx, stream, text.data(), piece.length)) return;
  result_put_word(ctx, ctx.instance->results, result_prompt, {text.data(), piece.length});
  result_segment_end(ctx, ctx.instance->results, false);
  player.play(ctx, player, piece.prompt);
}

}  // namespace tts
