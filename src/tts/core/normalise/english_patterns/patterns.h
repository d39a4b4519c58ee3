// Reads English dates, times, amounts, scores, abbreviations and web addresses by their shape.
//
// The run loop does not call these: it reads by the rule sets alone. Each handler looks at the
// window from its current token. It sends the reading and answers the number of tokens that this
// covers, or sends nothing and answers 0. Consuming the tokens is left to the caller.
#pragma once

#include <cstddef>

#include "tts/core/normalise/normaliser_state.h"

namespace tts {

// Tries the handlers below in their order; 0 when the context fails. Where none matches, a token
// that is no symbol, number, word or Chinese text is covered without a reading.
size_t entn_normalise(tts_context& ctx, text_normaliser& normaliser);

// The handlers only ever send through this, and only ever read its window.
struct entn_speaker {
  tts_context& ctx;
  text_normaliser& normaliser;
  const tn_window& window;
};

size_t entn_years_and_dates(const entn_speaker& to);
size_t entn_currency(const entn_speaker& to);
size_t entn_decades(const entn_speaker& to);
size_t entn_ordinal(const entn_speaker& to);
size_t entn_date(const entn_speaker& to);
size_t entn_time_range(const entn_speaker& to);
size_t entn_abbreviations(const entn_speaker& to);
size_t entn_scores_and_ranges(const entn_speaker& to);
size_t entn_units(const entn_speaker& to);
size_t entn_web_address(const entn_speaker& to);
size_t entn_year_after_word(const entn_speaker& to);

// Whether the digits at token k are followed by the st, nd, rd or th that belongs to them.
bool entn_ordinal_suffix_fits(const tn_window& window, size_t k);

}  // namespace tts
