// Grows the letter trees and the stress tree from the words of a dictionary.
#pragma once

#include <span>

#include "pack_writer/english/dictionary.h"
#include "pack_writer/pack.h"

namespace english_pack {

// Both throw std::length_error when a tree outgrows its jumps.
void add_letter_trees(std::span<const pack_writer::english_word> words, pack_writer::pack& pack);
void add_stress_tree(std::span<const pack_writer::english_word> words, pack_writer::pack& pack);

}  // namespace english_pack
