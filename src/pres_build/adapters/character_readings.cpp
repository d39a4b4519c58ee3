/*
 * Keeps a flat table with a slot for each two-byte character, holding the two bytes it was read
 * as, and assembles whole readings from it. learn fills the slots from readings whose runs cover
 * their text exactly, as runs_of checks; the first one accepted also fixes the class and the tail
 * that later ones must share. predict answers only when every slot it needs is filled, and refuses
 * everything again after forget.
 */
#include "pres_build/adapters/character_readings.h"

#include "support/text/gbk.h"

namespace pres {
namespace {

constexpr uint8_t first_lead = 0x81, last_lead = 0xFE;
constexpr uint8_t first_trail = 0x40, last_trail = 0xFE;
constexpr size_t trails = last_trail - first_trail + 1;
// 126 leads times 191 trails make 24066 slots; trail 0x7F has one too, which keeps the numbering a
// plain product.
constexpr size_t character_count = (last_lead - first_lead + 1) * trails;

// The engine puts at most this many bytes in a run.
constexpr size_t longest_run = 254;

// Reads two bytes unchecked, so the view must hold them. B0 A1 gives (0xB0 - 0x81) * 191 + (0xA1 -
// 0x40) = 47 * 191 + 97 = 9074.
std::optional<size_t> number_of(std::string_view character) {
  const auto lead = static_cast<uint8_t>(character[0]);
  const auto trail = static_cast<uint8_t>(character[1]);
  if (lead < first_lead || lead > last_lead || trail < first_trail || trail > last_trail) {
    return std::nullopt;
  }
  return (lead - first_lead) * trails + (trail - first_trail);
}

// The characters before the closing '.', when there are some and all are of two bytes.
std::optional<std::string_view> characters_of(std::string_view sentence) {
  if (!sentence.ends_with('.')) return std::nullopt;
  const std::string_view text = sentence.substr(0, sentence.size() - 1);
  if (text.empty() || text.size() % 2 != 0) return std::nullopt;
  for (size_t at = 0; at < text.size(); at += 2) {
    if (!number_of(text.substr(at, 2))) return std::nullopt;
  }
  return text;
}

}  // namespace

bool character_readings::predict(std::string_view sentence, std::string& reading) const {
  // The '.' is checked before the size, so the subtraction cannot wrap; a longer text would not
  // fit the single size byte written below.
  if (!class_ || !sentence.ends_with('.') || sentence.size() - 1 > longest_run) return false;
  const std::string_view text = sentence.substr(0, sentence.size() - 1);
  if (text.empty() || text.size() % 2 != 0) return false;
  reading.resize(2 + text.size() + dot_.size());
  char* const bytes = reading.data() + 2;
  for (size_t at = 0; at < text.size(); at += 2) {
    const std::optional<size_t> number = number_of(text.substr(at, 2));
    const uint16_t code = number ? read_as_[*number] : 0;
    if (code == 0) return false;
    bytes[at] = static_cast<char>(code >> 8);
    bytes[at + 1] = static_cast<char>(code);
  }
  reading[0] = *class_;
  reading[1] = static_cast<char>(text.size());
  dot_.copy(bytes + text.size(), dot_.size());
  return true;
}

// A run of the class holds whole characters; what follows the runs is of another class, so that
// after a shorter run it would still stand apart.
std::optional<std::string_view> character_readings::runs_of(std::string_view text,
                                                            std::string_view reading,
                                                            std::vector<run>& runs) const {
  runs.clear();
  // Until a class is learned, the first run sets it and the others must repeat it. The text must
  // not be empty, since the check after the loop reads this value.
  std::optional<char> run_class = class_;
  for (size_t at = 0; at < text.size();) {
    if (reading.size() < 2) return std::nullopt;
    const size_t size = static_cast<uint8_t>(reading[1]);
    if ((run_class && reading[0] != *run_class) || size == 0 || size % 2 != 0 ||
        reading.size() < 2 + size || at + size > text.size()) {
      return std::nullopt;
    }
    run_class = reading[0];
    runs.push_back({at, reading.substr(2, size)});
    at += size;
    reading.remove_prefix(2 + size);
  }
  if (reading.empty() || reading[0] == *run_class) return std::nullopt;
  return reading;
}

void character_readings::learn(std::string_view sentence, std::string_view reading) {
  const std::optional<std::string_view> text = characters_of(sentence);
  if (!text) return;
  const std::optional<std::string_view> dot = runs_of(*text, reading, runs_);
  if (!dot || (class_ && *dot != dot_)) return;
  // The class is set last because predict takes it as the sign that table and tail are there: if
  // either allocation throws, predict still refuses.
  if (!class_) {
    read_as_.assign(character_count, 0);
    dot_ = *dot;
    class_ = reading[0];
  }
  for (const run& each : runs_) {
    for (size_t at = 0; at < each.bytes.size(); at += 2) {
      // The number is there without a check: characters_of has tested every pair, and runs of even
      // size start on a pair.
      read_as_[*number_of(text->substr(each.at + at, 2))] =
          support::gbk_code(each.bytes.substr(at, 2));
    }
  }
}

void character_readings::forget() {
  class_.reset();
  dot_.clear();
  std::vector<uint16_t>().swap(read_as_);
}

}  // namespace pres
