// Every row gets a weight list of its own, which names only the classes that have a weight.
#include "pack_writer/chinese/tagger_model.h"

#include <algorithm>

#include "little_endian.h"
#include "pack_writer/chinese/entry_checks.h"

namespace pack_writer {
namespace {

using little_endian::append;
using little_endian::store;

// Writes a head with the character list and the Latin references, then a directory of offsets, the
// bias and the templates. write_tagger_model calls write_head first, because the directory must
// start right behind the character list. append_weights encodes both the bias and the rows of
// append_template. Offsets in the head and the directory count from the start of the model, but
// those in a row count from the first weight list of its template.
constexpr std::string_view subject = "tagger model";
// Directory entry 0 is the bias, so templates are numbered from 1 up to and including this.
constexpr size_t last_template = tts::ctag_fields * std::size(tts::ctag_window_starts);

void append_weights(std::string& bytes, const class_weights& weights) {
  // The number of pairs of class and weight that follow. Weights of 0, 120, 0 and -40 become 2,
  // then 1 with 120 and 3 with -40; a row of zeros is a single 0 byte.
  append<uint8_t>(bytes, weights.size() - std::ranges::count(weights, 0));
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] == 0) continue;
    append<uint8_t>(bytes, i);
    append<int16_t>(bytes, weights[i]);
  }
}

void append_template(std::string& bytes, const tagger_template& rows) {
  const size_t width = rows.empty() ? 0 : rows.begin()->first.size();
  // A row is its key and the 16-bit offset of its weight list: three values make 8 bytes. A
  // template without rows has width 0.
  const size_t row_size = (width + 1) * sizeof(uint16_t);
  require(row_size <= UINT8_MAX, subject, "a key is too long");
  const size_t start = bytes.size();
  append<uint32_t>(bytes, 0);
  append<uint8_t>(bytes, width);
  append<uint16_t>(bytes, 0);
  append<uint8_t>(bytes, row_size);

  std::string lists;
  for (const auto& [key, weights] : rows) {
    require(key.size() == width, subject, "the keys of a template differ in length");
    // Only the start of a list has to fit 16 bits, so the check comes before each row's list is
    // added, and the last may run past the limit.
    require(lists.size() <= UINT16_MAX, subject, "a template has too many rows");
    for (const uint16_t part : key) append<uint16_t>(bytes, part);
    append<uint16_t>(bytes, lists.size());
    append_weights(lists, weights);
  }
  // Fills in the place of the lists, known only now that all rows are written.
  store<uint32_t>(&bytes[start], bytes.size());
  bytes += lists;
}

std::string write_head(const tagger_model& model) {
  const size_t list_size = model.characters.size();
  require(list_size % 2 == 0 && list_size <= UINT16_MAX, subject, "not a list of characters");
  std::string bytes;
  append<uint32_t>(bytes, 0);
  append<uint32_t>(bytes, list_size / 2);
  append<uint32_t>(bytes,
                   tts::ctag_references_offset + model.latin_references.size() * sizeof(uint32_t));
  for (const uint32_t reference : model.latin_references) append<uint32_t>(bytes, reference);

  const size_t list_block = bytes.size();
  bytes.append(5 * sizeof(uint32_t), '\0');
  bytes += model.characters;
  // The end of the character list, which is where the caller puts the directory. Nothing may be
  // appended in between.
  store<uint32_t>(&bytes[list_block], bytes.size());
  // In bytes, whereas the head's second field counts characters, at two bytes each.
  store<uint32_t>(&bytes[list_block + 2 * sizeof(uint32_t)], list_size);
  return bytes;
}

}  // namespace

std::string write_tagger_model(const tagger_model& model) {
  std::string bytes = write_head(model);
  const size_t directory = bytes.size();
  bytes.append(tts::ctag_directory_size * sizeof(uint32_t), '\0');
  store<uint32_t>(&bytes[directory], bytes.size());
  append_weights(bytes, model.bias);

  // Entries that the caller left out are written as empty templates. One under 0 or past the last
  // is never erased, and is refused below.
  auto unwritten = model.templates;
  for (size_t entry = 1; entry <= last_template; ++entry) {
    store<uint32_t>(&bytes[directory + entry * sizeof(uint32_t)], bytes.size());
    append_template(bytes, unwritten[entry]);
    unwritten.erase(entry);
  }
  require(unwritten.empty(), subject, "no such template");
  return bytes;
}

}  // namespace pack_writer
