// Words are kept in full-width form, in which none of their bytes can be taken for a separator.
#include "pres_build/adapters/ttsws_results.h"

#include <array>

#include "support/text/gbk.h"
#include "tts/tts.h"

namespace pres {
namespace {

// In bytes as the engine sends them. A piece of 255 ASCII characters doubles to 510 bytes in full
// width, which a word's 512-byte buffer still holds.
constexpr size_t longest_piece = 255;

// Whatever is neither a sound pair nor printable ASCII becomes a full-width blank.
std::array<char, 2> full_width(std::string_view character) {
  constexpr char ascii_row = '\xA3';
  constexpr std::array<char, 2> blank = {ascii_row, '\xA0'};
  const auto last = static_cast<uint8_t>(character.back());
  if (character.size() == 2) {
    // A second byte of 0x40 or more cannot be '/', which is 0x2F, so a pair kept as it is never
    // splits an entry.
    const bool sound = last >= 0x40 && last != 0x7F && last != 0xFF;
    return sound ? std::array{character[0], character[1]} : blank;
  }
  // 'A' (0x41) becomes A3 C1, and '/' becomes A3 AF.
  return last >= ' ' && last <= '~' ? std::array{ascii_row, static_cast<char>(last | 0x80)} : blank;
}

// The engine puts in parentheses what is no pronunciation.
bool is_pronunciation(std::string_view reading) {
  return !reading.starts_with('(') && !reading.ends_with(')');
}

std::string_view view_of(const char* text, uint64_t length) {
  return text == nullptr ? "" : std::string_view(text, static_cast<size_t>(length));
}

}  // namespace

void ttsws_results::clear() {
  words_.clear();
  readings_.clear();
  tags_.clear();
  clear_word();
}

void ttsws_results::clear_word() {
  word_.clear();
  reading_.clear();
  tag_.clear();
  word_fits_ = true;
}

void ttsws_results::add_piece(std::string_view word, std::string_view reading,
                              std::string_view tag) {
  // Once false, this stays false until the word ends, so one piece that does not fit drops the
  // whole word, not just its own part.
  word_fits_ &= word.size() <= longest_piece;
  for (size_t at = 0; at < word.size();) {
    const size_t size = word[at] == '\x80' ? 1 : support::gbk_char_size(word, at);
    const std::array<char, 2> character = full_width(word.substr(at, size));
    word_fits_ &= word_.append({character.data(), character.size()});
    at += size;
  }
  // A word whose readings are all skipped still gets an entry, an empty one, so the lists stay in
  // step.
  if (is_pronunciation(reading)) word_fits_ &= reading_.append(reading);
  // Tags join piece by piece: two pieces tagged "ngp" give "ngpngp".
  word_fits_ &= tag_.append(tag);
}

// Room for the entry and its '/' is checked in all three lists before any is changed. A mark with
// no piece before it adds an empty entry to each.
void ttsws_results::end_word() {
  const auto takes = [](const auto& list, const auto& entry) {
    return list.has_room(entry.view().size() + 1);
  };
  const auto add = [](auto& list, const auto& entry) {
    list.append(entry.view());
    list.append("/");
  };
  if (word_fits_ && takes(words_, word_) && takes(readings_, reading_) && takes(tags_, tag_)) {
    add(words_, word_);
    add(readings_, reading_);
    add(tags_, tag_);
  }
  clear_word();
}

void ttsws_results::finish() {
  // Without this test, a text that ended with a mark would gain an empty entry.
  if (!word_.view().empty()) end_word();
}

int ttsws_on_result(void* results, int32_t type, const char* word, uint64_t word_length,
                    const char* reading, uint64_t reading_length, const char* tag) noexcept {
  auto& collected = *static_cast<ttsws_results*>(results);
  switch (type) {
    case tts::result_chinese:
    case tts::result_latin:
      // Only the tag's first letter counts. A missing tag stays empty, while an unknown letter
      // becomes "n".
      collected.add_piece(view_of(word, word_length), view_of(reading, reading_length),
                          tag == nullptr || *tag == '\0' ? "" : ttsws_map_tag(*tag));
      break;
    case tts::result_pause_mark:
    case tts::result_phrase_mark:
    case tts::result_word_mark:
      collected.end_word();
      break;
    default:
      break;
  }
  return 0;
}

std::string_view ttsws_map_tag(char letter) {
  constexpr std::string_view kept = "acdfhkmnopqrtuvy";
  if (letter == 's') return "ns";   // A place.
  if (letter == '}') return "ngp";  // A person's name.
  const size_t at = kept.find(letter);
  // The view is into a string literal, so it outlives the call.
  return at == std::string_view::npos ? "n" : kept.substr(at, 1);
}

}  // namespace pres
