// Puts the caller's own characters back into what the engine reports. The engine reads a GBK
// character outside GB 2312 as a common character of the same sound, its stand-in, and reports the
// stand-in; the builder must hand back the characters that the contact was written with.
//
// Every character of GB 2312 reaches the engine's results as it was given, so a text made of them
// alone is left as it is, and only then is no stand-in asked for.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace pres {

class given_characters {
 public:
  // The engine's own report of one character: what it makes of a text holding that alone.
  using lookup = std::string (*)(void* engine, std::string_view character);

  // Whether the engine may report another character for one of the text.
  static bool may_be_replaced(std::string_view text);

  // `words` holds the engine's words of `text`, each ending with '/'. A character of the words is
  // matched with the next character of the text that the engine reports as it, and replaced by
  // that one; a character of no match, such as a digit read out, is kept.
  void restore(std::string_view text, std::string& words, lookup ask, void* engine);

 private:
  // Two bytes, or none for a character that the engine drops.
  const std::string& stand_in(std::string_view character, lookup ask, void* engine);

  std::map<uint16_t, std::string> stand_ins_;  // Learned once for each handle.
};

}  // namespace pres
