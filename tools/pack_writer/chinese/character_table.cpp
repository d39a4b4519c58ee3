// Entries are gathered under their first character, the lists of tags and classes are numbered, and
// then each character is written as one run of 16-bit units.
#include "pack_writer/chinese/character_table.h"

#include <algorithm>
#include <map>
#include <span>
#include <string_view>

#include "little_endian.h"
#include "pack_writer/chinese/entry_checks.h"
#include "tts/chinese/lexicon/table_format.h"

namespace pack_writer {
namespace {

using namespace tts::char_table;
using little_endian::append;
using little_endian::store;
using tts::cn_table_kind;
using units = std::vector<uint16_t>;

// An index shares its unit with a weight, whose lowest bit is the index's highest.
constexpr size_t index_limit = 128;
constexpr size_t most_readings = 7;
constexpr size_t longest_list = 0xFFF;

void extend(units& to, const units& more) { to.insert(to.end(), more.begin(), more.end()); }

std::string letters_of(const std::vector<weighted_letter>& list) {
  std::string letters;
  for (const weighted_letter& item : list) letters += item.letter;
  return letters;
}

std::vector<uint8_t> weights_of(const std::vector<weighted_letter>& list) {
  std::vector<uint8_t> weights;
  weights.reserve(list.size());
  for (const weighted_letter& item : list) weights.push_back(item.weight);
  return weights;
}

uint16_t index_unit(size_t index, uint8_t weight) {
  return static_cast<uint16_t>(extra_unit | (weight & 0xFE) << 7 | index);
}

// Two weights to a unit.
units weight_units(std::span<const uint8_t> weights) {
  units result;
  for (size_t i = 0; i < weights.size(); i += 2) {
    result.push_back(index_unit(weights[i] / 2, i + 1 < weights.size() ? weights[i + 1] : 0));
  }
  return result;
}

// Numbers letter lists in the order in which they are first asked for, and writes their table.
class letter_lists {
 public:
  size_t number(const std::string& letters, size_t& next) {
    const auto [place, added] = numbers_.try_emplace(letters, next);
    if (added) ++next;
    return place->second;
  }

  std::string table(size_t count, bool with_count) const {
    std::string bytes;
    if (with_count) append<uint16_t>(bytes, static_cast<uint16_t>(count));
    const size_t offsets = bytes.size();
    bytes.resize(offsets + 2 * count);
    for (const auto& [letters, number] : numbers_) {
      store<uint16_t>(&bytes[offsets + 2 * number], static_cast<uint16_t>(bytes.size()));
      bytes += letters + '\0';
    }
    return bytes;
  }

 private:
  std::map<std::string, size_t> numbers_;
};

struct character {
  const lexicon_entry* entry = nullptr;
  std::vector<uint16_t> readings;
  std::map<std::string_view, const lexicon_entry*> words[longest_word - 1];  // by length - 2
};

// The part of a head that names the tag list, and the units that follow an escape.
struct encoded_tags {
  uint16_t head_bits = 0;
  units escape;
};

class table_writer {
 public:
  explicit table_writer(cn_table_kind kind) : kind_(kind) {}

  void add_character(const lexicon_entry& entry) {
    character& owner = first_character_of(entry);
    require(owner.entry == nullptr, entry.text, "listed twice");
    owner.entry = &entry;
    for (const std::string& reading : entry.readings) reading_index(entry, 0, reading);
  }

  void add_word(const lexicon_entry& entry) {
    const size_t length = entry.text.size() / 2;
    require(entry.text.size() % 2 == 0 && length >= 2 && length <= longest_word, entry.text,
            "not one to four characters");
    require(entry.readings.empty() || entry.readings.size() == length, entry.text,
            "needs a reading for each character");
    require(entry.divides_after < length, entry.text, "divides past its end");
    const bool added =
        first_character_of(entry).words[length - 2].emplace(entry.text, &entry).second;
    require(added, entry.text, "listed twice");
    reading_indexes(entry);
  }

  std::string write() {
    std::string bytes(index_offset + 4 * slot_count, '\0');
    for (const auto& [slot, owner] : characters_) {
      store<uint32_t>(&bytes[index_offset + 4 * slot], static_cast<uint32_t>(bytes.size()));
      if (fits_in_slot(owner)) {
        store<uint32_t>(&bytes[index_offset + 4 * slot], inline_slot | owner.readings[0]);
      } else {
        for (const uint16_t unit : character_units(owner)) append<uint16_t>(bytes, unit);
      }
    }
    require(bytes.size() / 2 <= reference_position_mask, "the character table", "too large");
    store<uint32_t>(&bytes[0], static_cast<uint32_t>(bytes.size()));
    bytes += tag_lists_.table(next_escaped_tags_, true);
    store<uint32_t>(&bytes[4], static_cast<uint32_t>(bytes.size()));
    return bytes + class_lists_.table(next_classes_, false);
  }

 private:
  character& first_character_of(const lexicon_entry& entry) {
    require(entry.text.size() >= 2 && has_slot(entry.text.data()), entry.text,
            "does not begin with a GB2312 character");
    return characters_[slot_of(entry.text.data())];
  }

  // Which of its readings character `position` of the entry has; a new one is added.
  size_t reading_index(const lexicon_entry& entry, size_t position, const std::string& reading) {
    const char* text = &entry.text[2 * position];
    if (!has_slot(text)) return 0;
    std::vector<uint16_t>& readings = characters_[slot_of(text)].readings;
    const uint16_t code = syllable_code(kind_, entry.text, reading);
    const auto index = static_cast<size_t>(std::ranges::find(readings, code) - readings.begin());
    if (index == readings.size()) readings.push_back(code);
    require(index < most_readings, entry.text, "gives a character an eighth reading");
    return index;
  }

  unsigned reading_indexes(const lexicon_entry& word) {
    unsigned bits = 0;
    for (size_t i = 0; i < word.readings.size(); ++i) {
      bits |= reading_index(word, i, word.readings[i]) << (3 * i);
    }
    return bits;
  }

  static bool fits_in_slot(const character& owner) {
    const lexicon_entry* entry = owner.entry;
    return entry != nullptr && owner.readings.size() == 1 && entry->cost == inline_slot_cost &&
           entry->tags.empty() && entry->classes.empty() &&
           std::ranges::all_of(owner.words, [](const auto& words) { return words.empty(); });
  }

  // The format fixes the first weight of most lists, so the tags are put in an order in which that
  // is right once all weights have moved by the same amount.
  std::vector<weighted_letter> normalised_tags(const lexicon_entry& entry) const {
    std::vector<weighted_letter> tags = entry.tags;
    if (tags.empty()) tags.push_back({'n'});
    require(tags.size() <= most_tags, entry.text, "has too many tags");
    const bool cantonese = kind_ == cn_table_kind::cantonese;
    std::ranges::stable_sort(tags, [&](const weighted_letter& a, const weighted_letter& b) {
      return cantonese ? a.weight > b.weight : a.weight < b.weight;
    });
    const int shift = (cantonese ? cantonese_first_weight : 0) - tags[0].weight;
    for (weighted_letter& tag : tags) {
      tag.weight = static_cast<uint8_t>(std::clamp(tag.weight + shift, 0, cantonese ? 127 : 255));
    }
    return tags;
  }

  encoded_tags encode_tags(const lexicon_entry& entry) {
    const std::vector<weighted_letter> tags = normalised_tags(entry);
    const bool short_index = tags.size() == 1 && next_short_tags_ < tag_escape;
    const size_t index =
        tag_lists_.number(letters_of(tags), short_index ? next_short_tags_ : next_escaped_tags_);
    if (index < tag_escape) return {static_cast<uint16_t>(index << 8), {}};

    require(index - tag_escape < index_limit, entry.text, "needs one tag list too many");
    std::vector<uint8_t> weights = weights_of(tags);
    if (kind_ == cn_table_kind::cantonese) {
      weights.erase(weights.begin());
      for (uint8_t& weight : weights) weight *= 2;
    } else if (weights.size() % 2 == 0) {
      weights.erase(weights.begin());
    }
    if (weights.empty()) weights.push_back(0);
    encoded_tags encoded{tag_escape << 8, {index_unit(index - tag_escape, weights[0])}};
    extend(encoded.escape, weight_units(std::span(weights).subspan(1)));
    return encoded;
  }

  size_t class_index(const lexicon_entry& entry) {
    if (entry.classes.empty()) return 0;
    require(entry.classes.size() <= most_classes, entry.text, "has too many classes");
    const size_t index = class_lists_.number(letters_of(entry.classes), next_classes_);
    require(index < index_limit, entry.text, "needs one class list too many");
    return index;
  }

  static uint16_t cost_bits(const lexicon_entry& word) {
    if (word.text.size() == 4) return word.cost;
    return static_cast<uint16_t>(std::min((word.cost + 2) / 4, 0x3F) | word.divides_after << 6);
  }

  // What follows a word's characters and escape: its reading indexes and its classes.
  static units word_tail(const lexicon_entry& word, unsigned readings, size_t classes) {
    const std::vector<uint8_t> weights = weights_of(word.classes);
    units tail;
    if (word.text.size() == 4) {
      if (readings != 0 || classes != 0) tail.push_back(extra_unit | readings << 8 | classes);
      extend(tail, weight_units(weights));
      return tail;
    }
    if (readings != 0) tail.push_back(extra_unit | readings);
    if (classes != 0) {
      tail.push_back(index_unit(classes, weights[0]));
      extend(tail, weight_units(std::span(weights).subspan(1)));
    }
    return tail;
  }

  void add_word_units(units& list, const lexicon_entry& word) {
    const encoded_tags tags = encode_tags(word);
    const unsigned readings = reading_indexes(word);
    const size_t classes = class_index(word);
    list.push_back(cost_bits(word) | tags.head_bits | (classes != 0 ? word_has_classes : 0) |
                   (readings != 0 ? word_has_readings : 0));
    for (size_t at = 2; at < word.text.size(); at += 2) {
      list.push_back(little_endian::load<uint16_t>(&word.text[at]));
      require((list.back() & extra_unit) != 0, word.text, "has a second byte below 0x80");
    }
    extend(list, tags.escape);
    extend(list, word_tail(word, readings, classes));
    require(list.size() <= longest_list, word.text, "overfills its first character's list");
  }

  // The count bits of the counts unit, followed by the units that hold the rest of the sizes.
  static units list_sizes(size_t two, size_t three, size_t four) {
    const auto counts = [](count_format format, size_t count) {
      return static_cast<uint16_t>(static_cast<unsigned>(format) << 14 | count << 8);
    };
    const auto unit = [](size_t bits) { return static_cast<uint16_t>(bits); };
    if (two + three + four == 0) return {counts(count_format::no_words, 0)};
    if (three + four == 0 && two <= 0x3F) return {counts(count_format::pairs_only, two)};
    if (two <= 0xFF && three <= 0x3F && four <= 0xFF) {
      return {counts(count_format::bytes, three), unit(two | four << 8)};
    }
    return {counts(count_format::wide, three & 0xF), unit(two | (three >> 4 & 0xF) << 12),
            unit(four | (three >> 8) << 12)};
  }

  units character_units(const character& owner) {
    static const lexicon_entry unlisted{.text = "an unlisted character", .cost = 255};
    const lexicon_entry& entry = owner.entry != nullptr ? *owner.entry : unlisted;
    const encoded_tags tags = encode_tags(entry);

    units lists[longest_word - 1];
    for (size_t i = 0; i < std::size(lists); ++i) {
      for (const auto& [text, word] : owner.words[i]) add_word_units(lists[i], *word);
    }
    const units sizes = list_sizes(lists[0].size(), lists[1].size(), lists[2].size());

    units result{static_cast<uint16_t>(entry.cost | tags.head_bits | owner.readings.size() << 12)};
    extend(result, tags.escape);
    result.push_back(static_cast<uint16_t>(sizes[0] | class_index(entry)));
    extend(result, weight_units(weights_of(entry.classes)));
    result.insert(result.end(), sizes.begin() + 1, sizes.end());
    extend(result, owner.readings);
    for (const units& list : lists) extend(result, list);
    return result;
  }

  cn_table_kind kind_;
  std::map<size_t, character> characters_;  // by slot
  letter_lists tag_lists_;
  size_t next_short_tags_ = 0;
  size_t next_escaped_tags_ = tag_escape;
  letter_lists class_lists_;
  size_t next_classes_ = 1;
};

}  // namespace

std::string write_character_table(const std::vector<lexicon_entry>& entries, cn_table_kind kind) {
  table_writer writer(kind);
  // Characters go first, so that their own readings come before those that words add.
  for (const lexicon_entry& entry : entries) {
    if (entry.text.size() == 2) writer.add_character(entry);
  }
  for (const lexicon_entry& entry : entries) {
    if (entry.text.size() != 2) writer.add_word(entry);
  }
  return writer.write();
}

}  // namespace pack_writer
