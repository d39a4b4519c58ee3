#include "pres_build/adapters/given_characters.h"

#include <vector>

#include "support/text/gbk.h"

namespace pres {
namespace {

using piece_of_text = given_characters::piece;

constexpr uint8_t fullwidth_ascii_row = 0xA3;

// Rows A1 to A9 hold the symbols, with gaps that GB 2312 leaves unassigned, and the ideographs
// from B0 on leave only the end of row D7; rows AA to AF are left to the user.
bool is_gb2312(std::string_view character) {
  const auto lead = static_cast<uint8_t>(character[0]);
  const auto trail = static_cast<uint8_t>(character[1]);
  if (lead < 0xA1 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE) return false;
  return (lead >= 0xB0 && lead != 0xD7) ||
         !support::names_no_character(support::gbk_code(character));
}

// The engine reads these as ASCII: digits and letters, which it may read out.
constexpr bool is_read_as_ascii(std::string_view character) {
  return character.size() == 1 || static_cast<uint8_t>(character[0]) == fullwidth_ascii_row;
}

// The offsets of the characters of the words, without the marks between them.
void character_offsets(std::string_view words, std::vector<size_t>& offsets) {
  offsets.clear();
  for (size_t at = 0; at < words.size(); at += support::gbk_char_size(words, at)) {
    if (words[at] != '/') offsets.push_back(at);
  }
}

// Only a run before a stand-in needs to be known.
void ask_for_runs_before_stand_ins(std::vector<piece_of_text>& pieces, given_characters::lookup ask,
                                   void* engine) {
  bool stand_in_after = false;
  for (size_t i = pieces.size(); i-- > 0;) {
    piece_of_text& piece = pieces[i];
    if (!piece.is_run) {
      stand_in_after |= piece.as != piece.given;
    } else if (stand_in_after) {
      piece.asked = ask(engine, piece.given);
      piece.as = piece.asked;
    }
  }
}

// Where the words go on with all that a run is read as, it is passed over.
size_t past_run(std::string_view words, const std::vector<size_t>& offsets, size_t next,
                std::string_view run) {
  for (size_t end = next; !run.empty() && end < offsets.size(); ++end) {
    const std::string_view reported = support::gbk_char_at(words, offsets[end]);
    if (!run.starts_with(reported)) break;
    run.remove_prefix(reported.size());
    if (run.empty()) return end + 1;
  }
  return next;
}

void put_back(const std::vector<piece_of_text>& pieces, std::string& words,
              std::vector<size_t>& offsets) {
  character_offsets(words, offsets);
  size_t next = 0;
  for (const piece_of_text& piece : pieces) {
    if (piece.as.empty()) continue;
    if (piece.is_run) {
      next = past_run(words, offsets, next, piece.as);
      continue;
    }
    for (size_t i = next; i < offsets.size(); ++i) {
      if (support::gbk_char_at(words, offsets[i]) != piece.as) continue;
      if (piece.as != piece.given) words.replace(offsets[i], 2, piece.given);
      next = i + 1;
      break;
    }
  }
}

}  // namespace

bool given_characters::may_be_replaced(std::string_view text) {
  for (const std::string_view character : support::gbk_chars(text)) {
    if (!is_read_as_ascii(character) && !is_gb2312(character)) return true;
  }
  return false;
}

std::string_view given_characters::stand_in(std::string_view character, lookup ask, void* engine) {
  const uint16_t code = support::gbk_code(character);
  auto found = stand_ins_.find(code);
  if (found == stand_ins_.end()) {
    std::string reported = ask(engine, character);
    if (reported.size() != 2) reported.clear();
    found = stand_ins_.emplace(code, std::move(reported)).first;
  }
  return found->second;
}

void given_characters::restore(std::string_view text, std::string& words, lookup ask,
                               void* engine) {
  std::vector<piece_of_text>& pieces = pieces_;
  pieces.clear();
  for (const std::string_view character : support::gbk_chars(text)) {
    if (is_read_as_ascii(character)) {
      if (pieces.empty() || !pieces.back().is_run) pieces.push_back({{}, {}, true});
      piece_of_text& run = pieces.back();
      run.given = {run.given.empty() ? character.data() : run.given.data(),
                   run.given.size() + character.size()};
    } else if (is_gb2312(character)) {
      pieces.push_back({character, character});
    } else {
      pieces.push_back({character, stand_in(character, ask, engine)});
    }
  }
  ask_for_runs_before_stand_ins(pieces, ask, engine);
  put_back(pieces, words, offsets_);
}

}  // namespace pres
