// Entries are views into the text until they are stored, so the forms that drop repeated entries
// need memory only for the distinct ones, however long the text is.
#include "support/text/list_text.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "support/files.h"
#include "support/text/ascii.h"
#include "support/text/conversion.h"
#include "support/text/gbk.h"
#include "support/text/strings.h"

namespace support {
namespace {

// These part the fields of the texts that are made from entries.
bool is_separator(char byte) { return byte == ';' || is_control(byte); }

// Steps by character, so that no second byte of a pair is taken for a separator.
std::string_view without_separators(std::string_view line, std::string& scratch) {
  scratch.clear();
  for (const std::string_view character : gbk_chars(line)) {
    if (!is_separator(character.back())) scratch += character;
  }
  return scratch;
}

// Empty when the line gives none. The entry lies in the line or, if bytes had to go, in `scratch`.
// A zero byte is no character of GBK text.
std::string_view entry_of(std::string_view line, std::string& scratch, list_tally& tally) {
  if (line.starts_with('#')) return {};
  if (!is_valid_gbk(line) || line.find('\0') != line.npos) {
    ++tally.not_gbk;
    return {};
  }
  if (std::ranges::any_of(line, is_separator)) line = without_separators(line, scratch);
  line = trimmed(line);
  if (line.size() <= max_list_entry) return line;
  ++tally.too_long;
  return {};
}

// What a zero byte inside the text means: the end of the text, as for a file that C reads, or a
// fault of its line alone, so that what follows is not lost with it.
enum class zero_byte { ends_text, spoils_line };

template <typename Take>
void for_each_entry(std::string_view text, bool utf8, Take take, list_tally* tally = nullptr,
                    zero_byte zero = zero_byte::ends_text) {
  list_tally unreported;
  if (tally == nullptr) tally = &unreported;
  if (utf8) text = without_bom(text);
  text = zero == zero_byte::ends_text ? up_to_zero(text) : without_trailing_zeros(text);
  std::string converted;
  std::string scratch;
  while (!text.empty()) {
    std::string_view line = take_line(text);
    if (utf8) {
      converted = utf8_to_gbk(line);
      line = converted;
    }
    if (const std::string_view entry = entry_of(line, scratch, *tally); !entry.empty()) take(entry);
  }
}

// Appends to a vector the texts that it does not hold yet. The set holds positions rather than
// views, since short strings move with the vector.
class distinct_appender {
 public:
  explicit distinct_appender(std::vector<std::string>& texts)
      : texts_(texts), seen_(0, by_text{&texts}, by_text{&texts}) {}

  void add(std::string_view text) {
    texts_.emplace_back(text);
    if (!seen_.insert(texts_.size() - 1).second) texts_.pop_back();
  }

 private:
  struct by_text {
    const std::vector<std::string>* texts;
    size_t operator()(size_t at) const { return std::hash<std::string>()((*texts)[at]); }
    bool operator()(size_t a, size_t b) const { return (*texts)[a] == (*texts)[b]; }
  };

  std::vector<std::string>& texts_;
  std::unordered_set<size_t, by_text, by_text> seen_;
};

}  // namespace

int parse_list_set(std::string_view text, bool utf8, text_set& entries) {
  if (text.data() == nullptr) return -1;
  for_each_entry(text, utf8, [&](std::string_view entry) {
    const auto place = entries.lower_bound(entry);
    if (place == entries.end() || *place != entry) entries.emplace_hint(place, entry);
  });
  return 0;
}

int parse_list_vector(std::string_view text, bool utf8, std::vector<std::string>& entries) {
  if (text.data() == nullptr) return -1;
  std::vector<std::string> distinct;
  distinct_appender appender(distinct);
  for (const std::string& entry : entries) appender.add(entry);
  for_each_entry(text, utf8, [&](std::string_view entry) { appender.add(entry); });
  entries = std::move(distinct);
  return 0;
}

int parse_list_entries(std::string_view text, bool utf8, std::vector<std::string>& entries,
                       list_tally* tally) {
  if (text.data() == nullptr) return -1;
  for_each_entry(
      text, utf8, [&](std::string_view entry) { entries.emplace_back(entry); }, tally,
      zero_byte::spoils_line);
  return 0;
}

int load_list_set(const std::string& path, bool utf8, text_set& entries) {
  const auto text = read_bytes(path);
  return text ? parse_list_set(*text, utf8, entries) : -1;
}

int load_list_vector(const std::string& path, bool utf8, std::vector<std::string>& entries) {
  const auto text = read_bytes(path);
  return text ? parse_list_vector(*text, utf8, entries) : -1;
}

}  // namespace support
