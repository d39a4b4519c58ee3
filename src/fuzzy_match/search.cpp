// Searches in two stages. The posting lists tell cheaply how many phones each item shares with the
// query; only the best few of those items are then converted and aligned with it.
//
// Ties are always broken by item number, so that every platform gives the same results.
#include "fuzzy_match/search.h"

#include <algorithm>
#include <optional>

#include "fuzzy_match/index.h"
#include "fuzzy_match/instance.h"
#include "fuzzy_match/scoring.h"
#include "fuzzy_match/text.h"

namespace fuzzy_match {
namespace {

// Applies to the similar and the covering items separately, so one search can convert up to 100
// items.
constexpr size_t max_scored_candidates = 50;
constexpr double least_coverage = 0.7;
constexpr double alias_factor = 0.99;
constexpr double surplus_penalty = 0.001;  // For each phone or character beyond the query's.
constexpr float fixed_run_score = 0.98F;

// Leaves the best in item order.
void keep_best(std::vector<Candidate>& candidates) {
  // Callers add items in rising order, so a short list is already sorted as `holds` needs it.
  if (candidates.size() <= max_scored_candidates) return;
  std::ranges::partial_sort(candidates, candidates.begin() + max_scored_candidates,
                            [](const Candidate& a, const Candidate& b) {
                              return a.ratio != b.ratio ? a.ratio > b.ratio : a.item < b.item;
                            });
  candidates.resize(max_scored_candidates);
  // partial_sort left the survivors in order of ratio; the binary search in `holds` needs them by
  // item again.
  std::ranges::sort(candidates, {}, &Candidate::item);
}

bool holds(const std::vector<Candidate>& candidates, uint32_t item) {
  return std::ranges::binary_search(candidates, item, {}, &Candidate::item);
}

// Copies as many whole characters as fit with a zero byte behind them, and clears the rest of the
// slot, so nothing of a longer earlier text remains. The slot must not be empty.
const char* fill_slot(std::span<char> slot, std::string_view text) {
  const size_t size = gbk_prefix(text, slot.size() - 1).copy(slot.data(), slot.size());
  std::ranges::fill(slot.subspan(size), '\0');
  return slot.data();
}

// Runs an array search into a local array and appends its records to whatever `results` already
// holds, without merging equal texts. A capacity above the array's size does no harm because
// search_records clamps it.
template <typename ArraySearch>
int append_results(std::vector<ScoredText>& results, int capacity, ArraySearch search) {
  std::array<FuzzyResult, max_result_records> records;
  // Must start at 0: when the query cannot be converted, search_records returns before it sets the
  // count.
  int count = 0;
  const int status = search(ResultArray{records.data(), capacity, count});
  for (int k = 0; k < count; ++k) results.push_back({records[k].score, records[k].text});
  return status;
}

}  // namespace

// One query on its way through an index.
class FuzzyMatchInst::Search {
 public:
  // Keeps references only, so the request and its index must outlive the pass. The calls build on
  // each other: convert_query, then gather_candidates, then score_candidates. The candidate lists
  // and overlaps live in the instance and are overwritten by its next search.
  Search(FuzzyMatchInst& instance, const SearchRequest& request, RunRule rule)
      : instance_(instance), request_(request), index_(request.index), rule_(rule) {}

  bool convert_query() { return instance_.text_to_phones(request_.query, query_) == ok; }

  // Fails when the index has no list for one of the query's codes.
  bool gather_candidates() {
    if (!count_overlaps()) return false;
    gather_similar_items();
    gather_covering_items();
    return true;
  }

  // Only the similar items count here. Without any of them score_candidates returns nothing, even
  // if there are covering items.
  bool has_candidates() const { return !instance_.similar_items_.empty(); }

  // The best hit for each main text, best first.
  std::vector<SearchHit> score_candidates() {
    std::vector<SearchHit> hits;
    if (!has_candidates()) return hits;

    for (const Candidate& similar : instance_.similar_items_) {
      if (!convert_candidate(similar.item)) continue;
      const auto run =
          holds(instance_.covering_items_, similar.item) ? run_hit(similar.item) : std::nullopt;
      // Goes in before the aligned hit, so at equal scores the run's hit stays.
      if (run) add_best_hit(hits, *run);
      if (auto aligned = alignment_hit(similar.item)) {
        // An aligned hit calls itself whole by default; the run knows whether the entry has
        // characters beyond the query's.
        if (run && !run->matched_text.empty()) aligned->whole = run->whole;
        add_best_hit(hits, *aligned);
      }
    }
    for (const Candidate& covering : instance_.covering_items_) {
      // Items in both lists were dealt with above. Those left share too few phones for their
      // length to be aligned, so they are only tested for a run.
      if (holds(instance_.similar_items_, covering.item)) continue;
      if (!convert_candidate(covering.item)) continue;
      if (const auto run = run_hit(covering.item)) add_best_hit(hits, *run);
    }

    std::ranges::stable_sort(hits, [](const SearchHit& a, const SearchHit& b) {
      return a.score != b.score ? a.score > b.score : a.item < b.item;
    });
    return hits;
  }

 private:
  // How often the query holds each code of the vocabulary.
  std::vector<uint32_t> unit_weights() const {
    std::vector<uint32_t> weights(instance_.state_.vocabulary());
    for (const Character& character : query_.characters) {
      for (const PhoneCode code : character.syllable.codes()) {
        // The cast turns a negative code into a huge number, so this one comparison drops negative
        // codes as well as those past the vocabulary.
        if (static_cast<size_t>(code) < weights.size()) ++weights[code];
      }
    }
    return weights;
  }

  // An item's overlap counts each code as often as both it and the query hold it.
  bool count_overlaps() {
    std::vector<uint32_t>& overlaps = instance_.overlaps_;
    // Resets the counts of the previous search and fits them to this index, whose item numbers are
    // used as subscripts.
    overlaps.assign(index_.item_count(), 0);
    const std::vector<uint32_t> weights = unit_weights();
    for (size_t code = 0; code < weights.size(); ++code) {
      const uint32_t weight = weights[code];
      // Codes the query lacks are skipped, so a missing list matters only for codes it holds.
      if (weight == 0) continue;
      Words postings;
      if (index_.posting_list(code, postings) != ok) return false;
      for (size_t k = 0; k < postings.size(); ++k) {
        // If the query holds a code twice and the item three times, 2 is added.
        overlaps[posting_item(postings[k])] += std::min(posting_count(postings[k]), weight);
      }
    }
    return true;
  }

  // Items whose overlap, counted for both sides, is at least half of all their phones together.
  void gather_similar_items() {
    std::vector<Candidate>& similar = instance_.similar_items_;
    similar.clear();
    const std::span<const uint32_t> overlaps = instance_.overlaps_;
    const Words phone_counts = index_.phone_counts();
    for (uint32_t item = 0; item < overlaps.size(); ++item) {
      const uint64_t shared = uint64_t{overlaps[item]} * 2;
      const uint64_t total = uint64_t{phone_counts[item]} + query_.code_total;
      // With 3 shared phones, 5 in the item and 4 in the query, shared is 6 and total 9; 12 >= 9
      // keeps the item with a ratio of 0.67. The test for zero keeps an empty item and an empty
      // query from dividing 0 by 0.
      if (shared * 2 < total || shared == 0) continue;
      similar.push_back({item, static_cast<float>(shared) / static_cast<float>(total)});
    }
    keep_best(similar);
  }

  // Main entries that hold most of the query's phones, however long they are.
  void gather_covering_items() {
    std::vector<Candidate>& covering = instance_.covering_items_;
    // Cleared before the early return, or score_candidates would find the covering items of an
    // earlier search.
    covering.clear();
    const bool wants_runs =
        rule_.check_mode == check_head_or_tail || rule_.check_mode == check_word_run;
    if (!wants_runs || query_.characters.size() < 2) return;

    const std::span<const uint32_t> overlaps = instance_.overlaps_;
    // A cheap integer test ahead of the index lookup and the division: half of the query's phones
    // or fewer cannot reach least_coverage.
    const auto surely_too_few = static_cast<uint32_t>(query_.code_total / 2);
    for (uint32_t item = 0; item < overlaps.size(); ++item) {
      if (overlaps[item] <= surely_too_few || !index_.is_main_entry(item)) continue;
      float coverage = static_cast<float>(overlaps[item]) / static_cast<float>(query_.code_total);
      if (rule_.prefers_short_entries) {
        // A query of 10 phones that shares 9 with an item of 30 gets 0.9 - 21 * 0.001 = 0.879, so
        // among long entries the shorter ones survive keep_best.
        const double surplus = static_cast<double>(index_.phone_counts()[item]) - overlaps[item];
        coverage = static_cast<float>(coverage - surplus * surplus_penalty);
      }
      // The float is compared with a double, and 7 / 10 as a float lies just below 0.7, so exactly
      // 7 of 10 phones does not pass. Changing either type would move this limit.
      if (coverage >= least_coverage) covering.push_back({item, coverage});
    }
    keep_best(covering);
  }

  // Overwrites candidate_, which run_hit and alignment_hit then read. It must have succeeded for
  // an item before either is called with that item.
  bool convert_candidate(uint32_t item) {
    std::string_view form;
    return index_.seg_form(item, form) == ok && instance_.text_to_phones(form, candidate_) == ok;
  }

  std::string_view text_of(uint32_t item) const {
    std::string_view text;
    index_.item_text(item, text);
    return text;
  }

  // Gives the item's own text as the main text too, which holds because covering items are main
  // entries.
  std::optional<SearchHit> run_hit(uint32_t item) const {
    const bool found = rule_.check_mode == check_word_run
                           ? same_word_run(query_, candidate_)
                           : head_tail_match(query_, candidate_) != RunGrade::none;
    if (!found) return std::nullopt;
    // Cannot wrap: a run was found, so the candidate has at least as many characters as the query.
    const size_t surplus = candidate_.characters.size() - query_.characters.size();
    // Three characters more than the query give 0.997 when short entries are preferred, and 0.98
    // like any other run when they are not.
    const float score = rule_.prefers_short_entries
                            ? static_cast<float>(1 - static_cast<double>(surplus) * surplus_penalty)
                            : fixed_run_score;
    return SearchHit{text_of(item), text_of(item), score, surplus == 0, item};
  }

  float threshold_for_length(size_t characters) const {
    const FuzzyMatchState& state = instance_.state_;
    // Zero characters must be caught here, as the subscript below subtracts 1.
    if (characters < 1 || characters > state.highest_factor_index) return request_.threshold;
    // A threshold of 0.8 with a factor of 0.5 becomes 1 - 0.2 * 0.5 = 0.9. Factors below 1 make
    // the search stricter, those above 1 more lenient.
    return 1 - (1 - request_.threshold) * state.threshold_factors[characters - 1];
  }

  std::optional<SearchHit> alignment_hit(uint32_t item) {
    std::string discarded;
    float score = 1 - instance_.align_score(query_, candidate_,
                                            request_.want_alignment ? &discarded : nullptr,
                                            instance_.state_.cost_type);
    // The threshold is tested before the alias factor, so an alias that scores 0.8 passes a
    // threshold of 0.8 and is returned with 0.792.
    if (score < threshold_for_length(candidate_.characters.size())) return std::nullopt;
    if (!index_.is_main_entry(item)) score = static_cast<float>(score * alias_factor);
    // An alias is reported under its main entry's text, by which add_best_hit merges it with the
    // entry's other hits.
    return SearchHit{text_of(item), text_of(index_.main_entry(item)), score, true, item};
  }

  FuzzyMatchInst& instance_;
  const SearchRequest& request_;
  const FuzzyIndex& index_;
  RunRule rule_;
  PhoneItem query_;
  PhoneItem candidate_;
};

void add_best_pair(std::vector<ScoredText>& pairs, float score, std::string_view text) {
  const auto known = std::ranges::find(pairs, text, &ScoredText::text);
  if (known == pairs.end()) {
    pairs.push_back({score, std::string(text)});
  } else {
    // Raises the score but leaves the pair in its place, so the list has to be sorted afterwards,
    // as `search` does.
    known->score = std::max(known->score, score);
  }
}

void add_best_hit(std::vector<SearchHit>& hits, const SearchHit& hit) {
  const auto known = std::ranges::find(hits, hit.main_text, &SearchHit::main_text);
  if (known == hits.end()) {
    hits.push_back(hit);
  } else if (hit.score > known->score) {
    *known = hit;
  }
}

// Merges its hits into the pairs that `results` already holds, so several searches can build up
// one list. A failure leaves the list as it was. The empty rule asks for no runs, so hits come
// from alignment alone.
int FuzzyMatchInst::search(const SearchRequest& request, std::vector<ScoredText>& results,
                           unsigned max_results) {
  Search pass(*this, request, {});
  if (!pass.convert_query() || !pass.gather_candidates()) return search_failed;
  // A search without similar items also discards what earlier searches left in the list.
  if (!pass.has_candidates()) results.clear();

  for (const SearchHit& hit : pass.score_candidates()) {
    add_best_pair(results, hit.score, hit.main_text);
  }
  std::ranges::stable_sort(results, std::greater(), &ScoredText::score);
  // The limit covers the merged list, so earlier pairs can be pushed out by better new ones.
  if (results.size() > max_results) results.resize(max_results);
  return ok;
}

// The records point into text slots of this instance, so the next array search on it overwrites
// their texts. If the query cannot be converted, the count keeps the caller's value; after a later
// failure it is 0.
int FuzzyMatchInst::search_records(const SearchRequest& request, RunRule rule,
                                   ResultArray results) {
  Search pass(*this, request, rule);
  if (!pass.convert_query()) return search_failed;
  results.count = 0;
  if (!pass.gather_candidates()) return search_failed;

  const std::vector<SearchHit> hits = pass.score_candidates();
  // A negative capacity counts as 0, and one above max_result_records is cut to it.
  results.count =
      std::min(static_cast<int>(hits.size()), std::clamp(results.capacity, 0, max_result_records));
  for (int k = 0; k < results.count; ++k) {
    results.records[k] = {hits[k].score, fill_slot(main_texts_[k], hits[k].main_text),
                          fill_slot(matched_texts_[k], hits[k].matched_text), hits[k].whole};
  }
  return ok;
}

int FuzzyMatchInst::search_array(const SearchRequest& request, ResultArray results) {
  return search_records(request, {}, results);
}

int FuzzyMatchInst::search_array_main(const SearchRequest& request, ResultArray results) {
  return search_records(request, {.check_mode = check_head_or_tail}, results);
}

// A mode other than check_head_or_tail and check_word_run finds no runs, and the preference for
// short entries then has no effect.
int FuzzyMatchInst::search_array_ex(const SearchRequest& request, ResultArray results,
                                    int check_mode) {
  return search_records(request, {.check_mode = check_mode, .prefers_short_entries = true},
                        results);
}

int FuzzyMatchInst::search_list_main(const SearchRequest& request, std::vector<ScoredText>& results,
                                     int capacity) {
  return append_results(results, capacity,
                        [&](ResultArray array) { return search_array_main(request, array); });
}

int FuzzyMatchInst::search_list_ex(const SearchRequest& request, std::vector<ScoredText>& results,
                                   int capacity, int check_mode) {
  return append_results(results, capacity, [&](ResultArray array) {
    return search_array_ex(request, array, check_mode);
  });
}

}  // namespace fuzzy_match
