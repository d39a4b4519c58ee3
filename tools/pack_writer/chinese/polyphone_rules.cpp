// One sorted key array and one array of entries for each word length.
#include "pack_writer/chinese/polyphone_rules.h"

#include <algorithm>

#include "little_endian.h"
#include "pack_writer/chinese/entry_checks.h"

namespace pack_writer {
namespace {

using little_endian::append;
using little_endian::store;

// Lays out a head, then one section for words of one character and one for words of two, and last
// the tag letters. A section is a run of sorted texts, a table of offsets and the entries
// themselves. write_polyphone_rules checks the shape of all entries first, since the helpers index
// by it; sorted_entries then orders a section, and entry_bytes encodes each entry with its rules
// and their conditions. Offsets count from the start of the result and are filled in as it grows,
// so the order of the steps is the layout.
constexpr size_t section_head_size = 10;
// Each section head is a 16-bit count and two 32-bit offsets; the 5 further bytes are the number
// of tags and the offset of their letters, 25 in all.
constexpr size_t head_size = 2 * section_head_size + 5;
// Keeps counts and indexes within four bits, and an index clear of `no_candidate`.
constexpr size_t most_candidates = 6;
constexpr size_t most_tags = 20;
// Stands where the test of a second condition would, and differs from all tests, which run from 0
// to 7.
constexpr char end_of_conditions = 9;

// Indexes that the engine has no score for.
constexpr size_t no_candidate = 0xF;
constexpr size_t no_tag = 0xFF;

void append_counted(std::string& bytes, const std::string& part, const polyphone_entry& entry) {
  require(part.size() <= 0xFFFF, entry.text, "has too long a rule");
  append<uint16_t>(bytes, static_cast<uint16_t>(part.size()));
  bytes += part;
}

std::string condition_bytes(const polyphone_condition& condition, const polyphone_entry& entry) {
  using enum polyphone_test;
  std::string bytes{static_cast<char>(condition.test), static_cast<char>(condition.position),
                    static_cast<char>(condition.span)};
  // These two tests take no operands, and not even an operand size follows them.
  if (condition.test == no_word || condition.test == some_word) return bytes;

  std::string operands;
  for (const std::string& operand : condition.operands) {
    // Whole words vary in length, so each gets a length byte of its own. Tag letters and
    // characters are joined without one.
    if (condition.test == some_text || condition.test == no_text) {
      require(operand.size() <= 0xFF, entry.text, "asks for too long a word");
      operands += static_cast<char>(operand.size());
    }
    operands += operand;
  }
  append_counted(bytes, operands, entry);
  return bytes;
}

size_t candidate_index(const polyphone_entry& entry, const polyphone_rule& rule, size_t character) {
  // This test must come before the candidates are touched: for a word of one character,
  // `character` 1 is past their end. rule_bytes has made sure that there are no more readings than
  // characters, so an index that gets by is in range.
  if (character >= rule.readings.size() || rule.readings[character].empty()) return no_candidate;
  const std::vector<std::string>& candidates = entry.candidates[character];
  const auto found = std::ranges::find(candidates, rule.readings[character]);
  require(found != candidates.end(), entry.text, "has a rule for a reading that it lacks");
  return static_cast<size_t>(found - candidates.begin());
}

std::string rule_bytes(const polyphone_entry& entry, const polyphone_rule& rule,
                       const std::string& tags) {
  require(rule.conditions.size() == 1 || rule.conditions.size() == 2, entry.text,
          "has a rule without one or two conditions");
  require(rule.readings.size() <= entry.candidates.size(), entry.text,
          "has a rule with too many readings");
  // A rule for no tag gets 0xFF, which differs from npos and so passes the check below. Without
  // listed tags, a rule that names one is refused.
  const size_t tag = rule.tag == 0 ? no_tag : tags.find(rule.tag);
  require(tag != std::string::npos, entry.text, "has a rule for a tag that is not listed");

  std::string bytes;
  for (const auto& condition : rule.conditions) bytes += condition_bytes(condition, entry);
  if (rule.conditions.size() == 1) bytes += end_of_conditions;
  append<int16_t>(bytes, rule.weight);
  bytes += static_cast<char>(tag);
  // The first character's index is in the low four bits and the second's in the high four. Index 2
  // for the first and no reading for the second give 0xF2.
  bytes +=
      static_cast<char>(candidate_index(entry, rule, 0) | candidate_index(entry, rule, 1) << 4);
  return bytes;
}

std::string entry_bytes(const polyphone_entry& entry, const std::string& tags,
                        tts::cn_table_kind kind) {
  std::string readings;
  size_t counts = 0;
  for (size_t character = 0; character < entry.candidates.size(); ++character) {
    const std::vector<std::string>& candidates = entry.candidates[character];
    require(candidates.size() <= most_candidates, entry.text, "has too many candidates");
    // One byte for both counts, the first character's in the low half: 3 and 2 candidates give
    // 0x23.
    counts |= candidates.size() << (4 * character);
    for (const std::string& reading : candidates) {
      append<uint16_t>(readings, syllable_code(kind, entry.text, reading));
    }
  }
  std::string bytes;
  append<uint16_t>(bytes, entry.bonus);
  bytes += static_cast<char>(counts) + readings;
  // The number of rules is not written. They run to the end of the entry, which the next offset in
  // the section's table marks.
  for (const auto& rule : entry.rules) append_counted(bytes, rule_bytes(entry, rule, tags), entry);
  return bytes;
}

// The entries of one length, in the order of their texts as signed bytes.
std::vector<const polyphone_entry*> sorted_entries(const std::vector<polyphone_entry>& entries,
                                                   size_t length) {
  std::vector<const polyphone_entry*> sorted;
  for (const polyphone_entry& entry : entries) {
    if (entry.candidates.size() == length) sorted.push_back(&entry);
  }
  // As signed bytes, those from 0x80 on are negative and come before ASCII: 0xB0 0xA1 sorts before
  // 0xB0 0x41. A plain string comparison would put them the other way round.
  std::ranges::sort(sorted, [](const polyphone_entry* a, const polyphone_entry* b) {
    return std::ranges::lexicographical_compare(a->text, b->text, std::less<int8_t>());
  });
  // Sorting has put equal texts side by side, so comparing neighbours finds every duplicate. Texts
  // of different lengths cannot be equal.
  for (size_t i = 1; i < sorted.size(); ++i) {
    require(sorted[i - 1]->text != sorted[i]->text, sorted[i]->text, "listed twice");
  }
  require(sorted.size() <= 0xFFFF, "the polyphone rules", "too many");
  return sorted;
}

}  // namespace

std::string write_polyphone_rules(const std::vector<polyphone_entry>& entries,
                                  const std::string& tags, tts::cn_table_kind kind) {
  require(tags.size() <= most_tags, tags, "too many tags");
  for (const polyphone_entry& entry : entries) {
    const size_t length = entry.candidates.size();
    require((length == 1 || length == 2) && entry.text.size() == 2 * length, entry.text,
            "needs candidates for each of its one or two characters");
  }

  std::string bytes(head_size, '\0');
  // Stores the present end of `bytes`, so it has to be called just before the part it points to is
  // appended. It takes an index because growth can move the buffer.
  const auto point_here = [&bytes](size_t at) {
    store<uint32_t>(&bytes[at], static_cast<uint32_t>(bytes.size()));
  };
  for (const size_t length : {1, 2}) {
    const auto sorted = sorted_entries(entries, length);
    const size_t head = (length - 1) * section_head_size;
    store<uint16_t>(&bytes[head], static_cast<uint16_t>(sorted.size()));
    point_here(head + 2);
    for (const polyphone_entry* entry : sorted) bytes += entry->text;

    point_here(head + 6);
    const size_t offsets = bytes.size();
    // One offset more than there are entries, so that the last entry has an end too: three entries
    // take 16 bytes.
    bytes.resize(offsets + 4 * (sorted.size() + 1));
    for (size_t i = 0; i < sorted.size(); ++i) {
      point_here(offsets + 4 * i);
      bytes += entry_bytes(*sorted[i], tags, kind);
    }
    point_here(offsets + 4 * sorted.size());
  }
  bytes[2 * section_head_size] = static_cast<char>(tags.size());
  point_here(2 * section_head_size + 1);
  return bytes + tags;
}

}  // namespace pack_writer
