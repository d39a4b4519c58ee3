#include "default_pack/lexicon.h"

#include <algorithm>
#include <cmath>

#include "default_pack/names.h"

namespace default_pack {
namespace {

// Rarer words are mostly accidents of the corpus: segmentation is better without them.
constexpr uint32_t least_word_count = 4;

// Rarer words of three or four characters mostly read the same in parts, and in a contact they take
// a surname out of the name beside them: 花旗国际周博 is 国际|周博, not 国际周|博. Without them the
// whole pack fits the builder's page cache of 1 MiB with room to spare.
constexpr uint32_t least_phrase_count = 20;

// The grammar finds rarer names by itself, and is not misled by the many false ones among them.
constexpr uint32_t least_name_count = 30;

// In a contact list titles and the like are common, and must not lose a character to the name
// beside them: 曾|经理, not 曾经|理.
constexpr uint32_t least_neighbour_count = 30000;

// The engine adds these to each cost. With them taken off, its cheapest cut is the likeliest one.
constexpr int word_surcharge = 110;
constexpr int character_surcharge = 142;
constexpr double cost_per_unit = 20;

uint8_t cost_of(std::string_view text, double log_probability) {
  const int surcharge = text.size() == wide ? character_surcharge : word_surcharge;
  const auto cost = static_cast<int>(std::lround(-cost_per_unit * log_probability));
  return static_cast<uint8_t>(std::clamp(cost - surcharge, 0, UINT8_MAX));
}

// The dictionary's tags mostly begin with the engine's letter.
char engine_tag(std::string_view tag) {
  constexpr struct {
    std::string_view theirs;
    char ours;
  } exceptions[] = {{"ns", 's'}, {"s", 'f'}, {"b", 'a'}, {"z", 'a'}, {"e", 'y'}};
  for (const auto& row : exceptions) {
    if (tag == row.theirs) return row.ours;
  }
  return tag.find_first_of("acdfhkmopqrtuvy") == 0 ? tag[0] : 'n';
}

bool is_common_enough(std::string_view text, const counted_word& word, const name_model& names) {
  if (text.size() == wide) return true;
  if (text.size() > 2 * wide && names.looks_like_name(text, word))
    return word.count >= least_name_count;
  return word.count >= (text.size() >= 3 * wide ? least_phrase_count : least_word_count);
}

by_text<counted_word> chosen_words(const sources& from, const name_model& names) {
  by_text<counted_word> chosen;
  const auto include = [&](const std::string& text, uint32_t least_count) {
    counted_word& word = chosen[text];
    if (const auto found = from.words.find(text); word.count == 0 && found != from.words.end())
      word = found->second;
    word.count = std::max(word.count, least_count);
  };
  for (const auto& [text, word] : from.words) {
    if (is_common_enough(text, word, names)) include(text, least_word_count);
  }
  for (const std::string& text : from.names.surnames) include(text, least_name_count);
  for (const std::string& text : from.names.before_names) include(text, least_neighbour_count);
  for (const std::string& text : from.names.after_names) include(text, least_neighbour_count);
  return chosen;
}

// None means that each character is read as it is alone.
std::vector<std::string> readings_of(const sources& from, const std::string& text) {
  const auto found = from.readings.find(text);
  return found != from.readings.end() ? found->second : std::vector<std::string>();
}

}  // namespace

std::vector<pack_writer::lexicon_entry> make_lexicon(const sources& from) {
  const name_model names(from);
  std::vector<pack_writer::lexicon_entry> entries;
  for (const auto& [text, word] : chosen_words(from, names)) {
    const double as_word = std::log(word.count / static_cast<double>(from.corpus_size));

    entries.push_back({.text = text,
                       .readings = readings_of(from, text),
                       .cost = cost_of(text, as_word),
                       .tags = {{names.is_person(text, word) ? '}' : engine_tag(word.tag)}},
                       .classes = names.classes_of(text, word, as_word)});
  }
  return entries;
}

}  // namespace default_pack
