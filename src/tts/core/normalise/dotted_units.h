// Recognises runs of tokens whose full stops end no sentence. Each function answers how many tokens
// the unit that begins at token k covers, or 0.
#pragma once

#include <cstddef>

#include "tts/core/normalise/token_window.h"

namespace tts {

size_t tn_match_url(const tn_window& window, size_t k);
size_t tn_match_email(const tn_window& window, size_t k);
size_t tn_match_abbrev(const tn_window& window, size_t k);

// A web address, or else an e-mail address.
size_t tn_match_address(const tn_window& window, size_t k);

// How many times a single letter and a full stop follow each other from token k on.
size_t tn_count_initials(const tn_window& window, size_t k);

}  // namespace tts
