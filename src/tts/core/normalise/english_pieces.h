// Sends the pieces of English text, with its numbers read out as words.
//
// Nothing is sent once the context has failed, so a caller may send a whole phrase and test once.
#pragma once

#include <cstddef>
#include <string_view>

#include "tts/core/normalise/normaliser_state.h"

namespace tts {

// How digits are read.
enum class entn_reading { digit_by_digit, cardinal, ordinal };

void entn_send(tts_context& ctx, text_normaliser& normaliser, entn_reading reading,
               std::string_view number);

// The same, but the text range and the number strategy may overrule the reading.
void entn_emit_by_type(tts_context& ctx, text_normaliser& normaliser, entn_reading reading,
                       std::string_view number);

// Token k as a year or a decade where it looks like one, else as a cardinal.
void entn_read_number(tts_context& ctx, text_normaliser& normaliser, size_t k);

// The month whose number token k is; nothing for any other value.
void entn_read_month(tts_context& ctx, text_normaliser& normaliser, size_t k);

void entn_spell_token(tts_context& ctx, text_normaliser& normaliser, size_t k);

// Four digits in two pairs, as in nineteen O seven; all else as a cardinal.
void entn_read_year(tts_context& ctx, text_normaliser& normaliser, std::string_view digits);

// The tokens that '90s, 1990s or 1990's covers at token k, or 0.
size_t entn_match_decade(const tn_window& window, size_t k);

constexpr std::string_view entn_month_names[] = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

}  // namespace tts
