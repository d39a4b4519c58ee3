// The order of the handlers decides between patterns that begin alike.
#include "tts/core/normalise/english_patterns/patterns.h"

namespace tts {
namespace {

// The first handler that answers more than 0 wins. entn_years_and_dates must precede entn_date,
// which would take only May 3 out of May 3-5, 1998. entn_date must precede entn_abbreviations,
// which would read Jan. 5 as January and leave the day behind.
constexpr size_t (*entn_handler_table[])(const entn_speaker&) = {entn_years_and_dates,
                                                                 entn_currency,
                                                                 entn_decades,
                                                                 entn_ordinal,
                                                                 entn_date,
                                                                 entn_time_range,
                                                                 entn_abbreviations,
                                                                 entn_scores_and_ranges,
                                                                 entn_units,
                                                                 entn_web_address,
                                                                 entn_year_after_word};

}  // namespace

size_t entn_normalise(tts_context& ctx, text_normaliser& normaliser) {
  const tn_window& window = normaliser.window;
  for (const auto handler : entn_handler_table) {
    const size_t covered = handler({ctx, normaliser, window});
    // Tested before the count, since a handler may answer a count although its sends failed. An
    // answer of 0 therefore means either no match or a failure, and the context tells which.
    if (!ctx.ok()) return 0;
    if (covered != 0) return covered;
  }
  const token_class kind = class_at(window, 0);
  // Depends on the order of token_class: every kind from symbol to chinese answers 0, as does an
  // empty window.
  return window.count > 0 && (kind < token_class::symbol || kind > token_class::chinese) ? 1 : 0;
}

}  // namespace tts
