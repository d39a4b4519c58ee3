// Writes phrase-break models: the templates that both languages have, and the Chinese word list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pack_writer {

// 1000 more for no break than for a break makes a break e times less likely.
struct phrase_delta {
  int against_break = 0;  // added to the score of no break
  bool both = false;      // and taken from that of a break
};

struct phrase_templates {
  phrase_delta bias{};
  std::map<size_t, std::map<int32_t, phrase_delta>> deltas{};  // by directory entry, then by key
};

// Appends the directory, and then the templates, to the start of a model. Both functions throw
// std::invalid_argument.
void append_phrase_templates(std::string& model, const phrase_templates& templates);

// Words of one to four characters. They get the codes from 2 on, the shorter words first.
std::string write_phrase_model(const std::vector<std::string>& words,
                               const phrase_templates& templates);

}  // namespace pack_writer
