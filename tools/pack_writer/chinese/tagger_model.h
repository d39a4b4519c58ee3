// Writes the model of the prosodic word tagger.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tts/chinese/prosody/tagger_format.h"

namespace pack_writer {

// For the classes inside, last, first and single.
using class_weights = std::array<int16_t, tts::ctag_classes>;

// The keys of a template are the values of its window, and all of one length.
using tagger_template = std::map<std::vector<uint16_t>, class_weights>;

struct tagger_model {
  std::string characters{};               // they get the codes from 2 on
  std::set<uint32_t> latin_references{};  // and these the codes after them
  class_weights bias{};
  std::map<size_t, tagger_template> templates{};  // by directory entry
};

// Throws std::invalid_argument.
std::string write_tagger_model(const tagger_model& model);

}  // namespace pack_writer
