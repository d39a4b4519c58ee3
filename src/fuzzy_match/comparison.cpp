// Compares a query with texts that the caller supplies, without an index.
#include "fuzzy_match/instance.h"

namespace fuzzy_match {
namespace {

void set_bit(int* words, size_t bit, bool value) {
  // Bit 37, for example, is bit 5 of words[1]. The shift is unsigned so that bit 31 is well
  // defined.
  const auto mask = static_cast<int>(1U << bit % 32);
  words[bit / 32] = value ? words[bit / 32] | mask : words[bit / 32] & ~mask;
}

}  // namespace

// The result is 1 minus the alignment score. An empty text gives 0, while one that cannot be
// turned into phones gives not_comparable.
float FuzzyMatchInst::compare(std::string_view query, std::string_view other,
                              std::string* alignment, unsigned cost_type) {
  if (query.empty() || other.empty()) return 0;
  PhoneItem query_phones;
  PhoneItem other_phones;
  if (text_to_phones(query, query_phones) != ok || text_to_phones(other, other_phones) != ok) {
    return not_comparable;
  }
  return 1 - align_score(query_phones, other_phones, alignment, cost_type);
}

// A false return leaves scores and fail_bits untouched. Otherwise scores needs one element a text
// and fail_bits one int for every 32 texts begun; bits past the last text keep their values.
bool FuzzyMatchInst::compare_list(std::string_view query, const std::vector<std::string>& texts,
                                  float* scores, int* fail_bits, float threshold,
                                  std::string* alignment, unsigned cost_type) {
  PhoneItem query_phones;
  if (query.empty() || text_to_phones(query, query_phones) != ok) return false;

  PhoneItem text_phones;
  for (size_t i = 0; i < texts.size(); ++i) {
    const bool usable = !texts[i].empty() && text_to_phones(texts[i], text_phones) == ok;
    scores[i] = usable ? 1 - align_score(query_phones, text_phones, alignment, cost_type) : 0;
    // A score equal to the threshold fails. An unusable text fails even when the threshold is
    // negative, though its score is 0.
    const bool passed = usable && scores[i] > threshold;
    set_bit(fail_bits, i, !passed);
  }
  return true;
}

}  // namespace fuzzy_match
