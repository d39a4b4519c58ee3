// Puts the caller's own characters back into what the engine reports. The engine reads a GBK
// character outside GB 2312 as a common character of the same sound, its stand-in, and reports the
// stand-in; a code that names no character, or none of a known reading, it reports as a blank box.
// The builder must hand back the characters that the contact was written with, each in its place.
//
// Every assigned character of GB 2312 but the full-width forms of ASCII reaches the engine's
// results as it was given, so a text made of them alone is left as it is, and only then is no
// stand-in asked for.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pres {

class given_characters {
 public:
  // The engine's own report of a text: the characters of its words, without the marks between
  // them.
  using lookup = std::string (*)(void* engine, std::string_view text);

  // Whether the engine may report another character for one of the text.
  static bool may_be_replaced(std::string_view text);

  // `words` holds the engine's words of `text`, each ending with '/'. Each character of the text
  // is matched with the next character of the words that the engine reports for it, and a
  // stand-in is replaced by the character given. A run of ASCII, which the engine may read out as
  // other characters (5kg as 五千克), is passed over when the words go on with what the engine
  // makes of the run alone; a character of no match, such as a digit read out, is kept. A text
  // that may_be_replaced denies is left as it is, so the caller that asks that first saves a pass.
  void restore(std::string_view text, std::string& words, lookup ask, void* engine);

  // A piece of the text, and what the engine reports for it: a character, or a run of ASCII. What
  // a character is reported as lies in the text or among the learned stand-ins; a run's report,
  // which is asked for only once every piece is known, is held by the piece.
  struct piece {
    std::string_view given;
    std::string_view as;
    bool is_run = false;
    std::string asked{};
  };

 private:
  // Two bytes, or none for a character that the engine drops. The view lasts as long as the
  // handle.
  std::string_view stand_in(std::string_view character, lookup ask, void* engine);

  std::map<uint16_t, std::string> stand_ins_;  // Learned once for each handle.
  // Kept from one text to the next, so that a handle's texts share their room.
  std::vector<piece> pieces_;
  std::vector<size_t> offsets_;
};

}  // namespace pres
