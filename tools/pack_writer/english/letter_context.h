// Writes the letter-context rules of tts/english/latin/letter_context.h.
#pragma once

#include <map>
#include <string>

#include "pack_writer/english/decision_tree.h"

namespace pack_writer {

// A question's feature is an index into the context. The leaves of a letter's tree are below 16,
// and a letter without a tree has its first sound. Throws std::invalid_argument or
// std::length_error.
std::string write_letter_context_rules(const std::map<char, tree_node>& letters,
                                       const tree_node& stress);

}  // namespace pack_writer
