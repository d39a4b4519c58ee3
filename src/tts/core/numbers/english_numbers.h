// Reads ASCII digits aloud as British English, one word at a time.
//
// Every reader stops as soon as a word leaves the context failed.
#pragma once

#include <string_view>

#include "tts/core/runtime/context.h"

namespace tts {

struct num_word_sink {
  // `opens_group` marks the words before which a long string of digits may take a breath.
  void (*on_word)(tts_context& ctx, void* user, std::string_view word, bool opens_group);
  void* user;
};

enum class num_form { cardinal, ordinal };

// 105 is one hundred and five. An ordinal differs in its last word only.
void num_read_cardinal_en(tts_context& ctx, std::string_view digits, num_word_sink sink,
                          num_form form = num_form::cardinal);
void num_read_ordinal_en(tts_context& ctx, std::string_view digits, num_word_sink sink);

// One word a digit; 0 is "zero" with `zero_as_zero`, and "O" without.
void num_read_digits_en(tts_context& ctx, std::string_view digits, bool zero_as_zero,
                        num_word_sink sink);

// A cardinal, then "point" and single digits if there is a fraction.
void num_read_number_en(tts_context& ctx, std::string_view number, num_word_sink sink);

}  // namespace tts
