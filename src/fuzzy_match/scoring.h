// Tests of whether a query stands unbroken inside a candidate. Characters count as alike when they
// are equal or sound the same, tones and the two most confusable pairs of phones aside.
#pragma once

#include <cstddef>

#include "fuzzy_match/phone_item.h"

namespace fuzzy_match {

enum class RunGrade { none = 0, alike = 1, equal = 2 };

// Anywhere in the candidate.
bool same_word_run(const PhoneItem& query, const PhoneItem& candidate);

// At the candidate's head or at its tail, whichever is better.
RunGrade head_tail_match(const PhoneItem& query, const PhoneItem& candidate);

// The number of words that end at or before a character; -1 when there is no such character.
int word_of_char(size_t character, const PhoneItem& item);

}  // namespace fuzzy_match
