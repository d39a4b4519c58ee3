// What the engine reads each two-byte character as, learned from what it read. Each character is
// read by itself, as at most two bytes, so a sentence that read as runs of one class holding as
// many bytes as it has shows what every character of it reads as; a later sentence of known
// characters, short enough for one run, then reads as their bytes and the '.' after them without
// being read. A build meets the same characters again and again: a name's, its traditional form's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pres {

class character_readings {
 public:
  // Replaces `reading` with that of a sentence that ends with '.' and is otherwise made of known
  // characters; false, and `reading` in no particular state, for any other.
  bool predict(std::string_view sentence, std::string& reading) const;

  // Takes in what the engine read a sentence as. Throws std::bad_alloc for lack of memory, and
  // then knows what it knew.
  void learn(std::string_view sentence, std::string_view reading);

  void forget();

 private:
  struct run {
    size_t at;
    std::string_view bytes;
  };

  // The runs of a reading of `text` that shows each character's bytes, then what follows them.
  std::optional<std::string_view> runs_of(std::string_view text, std::string_view reading,
                                          std::vector<run>& runs) const;

  std::optional<char> class_;      // Of the runs; none until one was learned.
  std::string dot_;                // What the closing '.' reads as after them.
  std::vector<uint16_t> read_as_;  // By character, 0 while unknown.
  std::vector<run> runs_;
};

}  // namespace pres
