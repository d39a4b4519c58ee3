// Turns item lines into the items of an index.
#include <algorithm>
#include <cstdio>

#include "fuzzy_match/index.h"
#include "fuzzy_match/instance.h"
#include "fuzzy_match/messages.h"
#include "fuzzy_match/text.h"

namespace fuzzy_match {
namespace {

constexpr size_t max_indexed_form_size = 3000;
constexpr size_t max_file_line_size = 4095;

bool holds_usable_pairs(const std::vector<std::string_view>& fields) {
  for (size_t k = 0; k < fields.size(); k += 2) {
    if (fields[k].size() > max_indexed_form_size) return false;
  }
  return fields.size() % 2 == 0;
}

// Lines are long and their separators few, so each is found by a search rather than byte by byte.
size_t count_of(std::string_view text, char separator) {
  size_t count = 0;
  for (size_t at = text.find(separator); at != text.npos; at = text.find(separator, at + 1)) {
    ++count;
  }
  return count;
}

size_t most_pairs_in(const std::vector<std::string_view>& lines) {
  size_t pairs = 0;
  for (const std::string_view line : lines) pairs += (count_of(line, '\t') + 1) / 2;
  return pairs;
}

// The bytes of a form's words: a form is words, each followed by '/', its reading and ';'. A ';'
// in a word does not end it.
size_t word_bytes_in(std::string_view form) {
  size_t bytes = 0;
  for (size_t at = 0; at < form.size();) {
    const size_t slash = std::min(form.find('/', at), form.size());
    bytes += slash - at - count_of(form.substr(at, slash - at), ';');
    const size_t reading_end = slash < form.size() ? form.find(';', slash + 1) : form.npos;
    if (reading_end == form.npos) break;
    at = reading_end + 1;
  }
  return bytes;
}

// A form gives a character for every two bytes of its words, and a character at most two codes, so
// that the bytes of the words bound the codes of a form of whole characters. Reserved at once, the
// codes of a large index are not copied as they grow, which would leave the blocks that they grew
// out of to the process beside the image.
size_t most_codes_in(const std::vector<std::string_view>& lines) {
  size_t bytes = 0;
  for (const std::string_view line : lines) {
    // Fields alternate: a form, then its text.
    bool in_form = true;
    for (size_t at = 0; at <= line.size(); in_form = !in_form) {
      const size_t end = std::min(line.find('\t', at), line.size());
      if (in_form) bytes += word_bytes_in(line.substr(at, end - at));
      at = end + 1;
    }
  }
  return bytes + lines.size();
}

// Returns how many were appended.
uint32_t append_codes(const PhoneItem& item, std::vector<PhoneCode>& codes) {
  const size_t before = codes.size();
  for (const Character& character : item.characters) {
    for (const PhoneCode code : character.syllable.codes()) codes.push_back(code);
  }
  return codes.size() - before;
}

}  // namespace

IndexItems FuzzyMatchInst::items_of(const std::vector<std::string_view>& lines) const {
  IndexItems source;
  source.items.reserve(most_pairs_in(lines));
  source.codes.reserve(most_codes_in(lines));
  std::vector<std::string_view> fields;
  PhoneItem phones;
  for (const std::string_view line : lines) {
    fields.clear();
    split_by(line, fields, "\t");
    if (!holds_usable_pairs(fields)) continue;

    const auto main_entry = static_cast<uint32_t>(source.items.size());
    for (size_t k = 0; k < fields.size(); k += 2) {
      const bool converted = text_to_phones(fields[k], phones) == ok;
      const uint32_t phone_count = converted ? append_codes(phones, source.codes) : 0;
      source.items.push_back({fields[k], fields[k + 1], main_entry, phone_count});
    }
  }
  return source;
}

int FuzzyMatchInst::build_index(const std::vector<std::string_view>& lines,
                                FuzzyIndex& index) const {
  return index.build(items_of(lines), state_.vocabulary());
}

int FuzzyMatchInst::build_index_image(std::vector<std::string_view> lines,
                                      const ImageStorage& storage) const {
  const IndexItems source = items_of(lines);
  std::vector<std::string_view>().swap(lines);  // The items point into the texts, not into this.
  return write_index_image(source, state_.vocabulary(), storage);
}

int FuzzyMatchInst::build_index_to_stream(const std::vector<std::string_view>& lines,
                                          std::ostream& output) const {
  FuzzyIndex index;
  const int status = build_index(lines, index);
  return status != ok ? status : index.write(output);
}

int build_index_from_file(const FuzzyMatchInst& instance, const char* path, FuzzyIndex& index) {
  const auto lines = read_trimmed_lines(path, max_file_line_size);
  if (!lines) {
    report(message_error, "Error !");
    return input_unreadable;
  }
  return instance.build_index({lines->begin(), lines->end()}, index);
}

}  // namespace fuzzy_match
