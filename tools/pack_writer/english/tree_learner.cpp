/*
 * Splits the examples top-down. grow tallies the answers of a span, lets best_question_about score
 * one feature at a time, reorders the span in place around the winner and recurses into the two
 * parts. Gains are bits summed over the examples, not averages, so a question that touches few
 * examples rarely reaches least_gain. least_gain must not be negative: a gain above 0 is what
 * proves that both parts hold examples and that the recursion ends.
 */
#include "pack_writer/english/tree_learner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

#include "tts/english/word/tree_format.h"

namespace pack_writer {
namespace {

constexpr size_t max_values = 64;

// How often each answer occurs among some examples.
using tally = std::array<uint32_t, 16>;

// Counts of 0 and 1 both give 0, which also keeps log2(0) out of the sums.
double times_log(uint32_t count) { return count > 1 ? count * std::log2(count) : 0; }

// The bits it takes to name all the answers.
double uncertainty(const tally& answers) {
  // This is n log n less the sum of c log c: answers split 3 to 1 take 8 - 4.75 = 3.25 bits, and
  // four equal answers take none.
  double bits = times_log(std::accumulate(answers.begin(), answers.end(), uint32_t{0}));
  for (const uint32_t count : answers) bits -= times_log(count);
  return bits;
}

tally without(tally all, const tally& part) {
  for (size_t i = 0; i < all.size(); ++i) all[i] -= part[i];
  return all;
}

struct question {
  uint8_t feature = 0;
  uint8_t value = 0;
  double gain = 0;
};

question best_question_about(uint8_t feature, bool ordered, std::span<const tree_example> examples,
                             const tally& all) {
  std::array<tally, max_values> by_value{};
  for (const tree_example& example : examples) {
    // The answer needs no check here, since grow has already tallied it with at().
    ++by_value.at(example.features.at(feature))[example.answer];
  }

  const double before = uncertainty(all);
  question best;
  tally above = all;
  for (size_t value = 0; value < max_values; ++value) {
    if (by_value[value] == tally{}) continue;
    // Values come in ascending order, so `above` now counts the examples whose value is greater
    // than this one. At the greatest value it is empty and the gain is 0.
    above = without(above, by_value[value]);
    const tally& yes = ordered ? above : by_value[value];
    const double gain = before - uncertainty(yes) - uncertainty(without(all, yes));
    if (gain > best.gain) best = {feature, static_cast<uint8_t>(value), gain};
  }
  return best;
}

tree_node grow(std::span<const uint32_t> domains, std::span<tree_example> examples,
               double least_gain) {
  tally all{};
  for (const tree_example& example : examples) ++all.at(example.answer);
  const auto is_ordered = [&](size_t feature) {
    return domains[feature] == tts::tree_format::ordered;
  };

  question best;
  if (uncertainty(all) > least_gain) {
    for (size_t feature = 0; feature < domains.size(); ++feature) {
      const question asked = best_question_about(feature, is_ordered(feature), examples, all);
      if (asked.gain > best.gain) best = asked;
    }
  }
  // On a tie the lowest answer wins, and an empty span gives answer 0.
  if (best.gain <= least_gain) return tree_leaf(std::ranges::max_element(all) - all.begin());

  // Must agree with how best_question_about counted `yes`, or the parts would not have the gain
  // that was measured.
  const auto holds = [&](const tree_example& example) {
    const uint8_t value = example.features[best.feature];
    return is_ordered(best.feature) ? value > best.value : value == best.value;
  };
  const auto split = std::partition(examples.begin(), examples.end(), holds);
  tree_node yes = grow(domains, {examples.begin(), split}, least_gain);
  tree_node no = grow(domains, {split, examples.end()}, least_gain);
  // A split of 10 examples into 6:0 and 3:1 can gain bits though both sides give the same answer,
  // so the question is dropped.
  if (yes.is_leaf() && no.is_leaf() && yes.leaf == no.leaf) return yes;
  return tree_question(best.feature, {best.value}, std::move(yes), std::move(no));
}

}  // namespace

tree_node grow_tree(std::span<const uint32_t> domains, std::vector<tree_example> examples,
                    double least_gain) {
  return grow(domains, examples, least_gain);
}

}  // namespace pack_writer
