// A map already holds its keys in the order in which the engine searches them.
#include "pack_writer/chinese/phrase_model.h"

#include <cstdlib>
#include <utility>

#include "little_endian.h"
#include "pack_writer/chinese/entry_checks.h"
#include "tts/chinese/prosody/phrase_model_format.h"

namespace pack_writer {
namespace {

using little_endian::append;
using little_endian::store;

// Builds a model in one growing string: the place of the directory, a head with an offset and a
// count for each word length, the word list, the directory and its templates. write_phrase_model
// does the first part and hands the string to append_phrase_templates, which goes on at its end.
// All stored offsets count from the start of that string, so whatever belongs before the directory
// must already be in it.
constexpr std::string_view subject = "phrase model";

void append_delta(std::string& model, const phrase_delta& delta) {
  const int magnitude = std::abs(delta.against_break);
  require(magnitude <= tts::pbrk_delta_mask, subject, "a delta is too large");
  const int bits = magnitude | (delta.against_break < 0 ? tts::pbrk_delta_negative : 0) |
                   (delta.both ? tts::pbrk_delta_both : 0);
  // The high byte goes first, unlike in the little-endian numbers around it, so one 16-bit append
  // would swap the two.
  append<uint8_t>(model, bits >> 8);
  append<uint8_t>(model, bits & 0xFF);
}

template <typename Key>
void append_template(std::string& model, const std::map<int32_t, phrase_delta>& deltas) {
  // The place of the deltas, behind this field and the keys. With 100 bytes written and three
  // 16-bit keys it is 100 + 4 + 6 = 110. Keys and deltas are written in the same map order, so the
  // nth delta belongs to the nth key.
  append<uint32_t>(model, model.size() + sizeof(uint32_t) + deltas.size() * sizeof(Key));
  for (const auto& [key, delta] : deltas) {
    require(std::in_range<Key>(key), subject, "a key does not fit its template");
    append<Key>(model, key);
  }
  for (const auto& [key, delta] : deltas) append_delta(model, delta);
}

}  // namespace

void append_phrase_templates(std::string& model, const phrase_templates& templates) {
  // A copy, from which each written template is taken out. Indexing it makes an empty template for
  // an entry that the caller left out. Whatever remains at the end has no place in the directory,
  // or sits at the bias entry, which is skipped before the erase.
  auto unwritten = templates.deltas;
  const size_t directory = model.size();
  model.append(tts::pbrk_directory_size * sizeof(uint32_t), '\0');
  for (size_t entry = 0; entry < tts::pbrk_directory_size; ++entry) {
    store<uint32_t>(&model[directory + entry * sizeof(uint32_t)], model.size());
    if (entry == tts::pbrk_bias_entry) {
      append_delta(model, templates.bias);
      continue;
    }
    const tts::pbrk_key_kind kind = tts::pbrk_key_kind_of(entry);
    if (kind == tts::pbrk_key_kind::i8) append_template<int8_t>(model, unwritten[entry]);
    if (kind == tts::pbrk_key_kind::u16) append_template<uint16_t>(model, unwritten[entry]);
    if (kind == tts::pbrk_key_kind::i32) append_template<int32_t>(model, unwritten[entry]);
    unwritten.erase(entry);
  }
  require(unwritten.empty(), subject, "no such template");
}

std::string write_phrase_model(const std::vector<std::string>& words,
                               const phrase_templates& templates) {
  std::string head;
  std::string list;
  size_t listed = 0;
  for (size_t length = 1; length <= tts::pbrk_longest_listed_word; ++length) {
    append<uint16_t>(head, tts::pbrk_word_list_offset + list.size());
    for (const std::string& word : words) {
      if (word.size() != 2 * length) continue;
      list += word;
      ++listed;
    }
    // A running total, not the count of this length: three words of one character and two of two
    // give 3, then 5.
    append<uint16_t>(head, listed);
  }
  // A word of any other size is picked up by no pass, which leaves the total short.
  require(listed == words.size(), subject, "a word is not of one to four characters");
  // The list only grows, so this one check at the end also covers the 16-bit offsets and totals
  // already put in the head.
  require(tts::pbrk_word_list_offset + list.size() <= UINT16_MAX, subject, "too many words");

  std::string model;
  append<uint32_t>(model, tts::pbrk_word_list_offset + list.size());
  model += head + list;
  append_phrase_templates(model, templates);
  return model;
}

}  // namespace pack_writer
