// Cuts a run of characters into words by lowest total cost. The run is scanned backwards, so the
// best cost of the remainder is known when each word is tried: one lookup a character. A second
// scan, forwards, writes the chosen words and their readings.
#include <algorithm>

#include "gbk_literal.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/chinese/tables/phones.h"
#include "tts/chinese/words/readings.h"
#include "tts/chinese/words/unset_array.h"
#include "tts/chinese/words/word_pass.h"
#include "tts/core/numbers/chinese_numbers.h"

namespace tts {
namespace {

constexpr uint32_t word_cost = 110;
constexpr uint32_t single_character_cost = 32;

constexpr size_t longest_run = cn_text_capacity / 2;

// A first byte above 0x80 and a second below it spell out a syllable code.
constexpr bool is_syllable_code(uint16_t character) {
  return character > 0x80FF && (character & 0x80) == 0;
}

constexpr uint16_t syllable_code_in(uint16_t character) {
  return static_cast<uint16_t>(((character >> 8) - 0x81) * 128 + (character & 0x7F));
}

constexpr bool is_ideograph(uint16_t character) {
  return character >= 0xB000 && character <= 0xF7FF && !is_syllable_code(character);
}

// The best word that begins at one character.
struct choice {
  uint32_t total = 0;  // the cost from here to the end of the run
  uint8_t length = 1;
  uint8_t pos = pos_none;
  cn_word_match word;
  pdict* dictionary = nullptr;  // of a domain word

  // Of the character itself, whichever word it ends up in.
  cn_reading_list readings = {};
  uint8_t own_reading = 0;
};

class segmenter {
 public:
  segmenter(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area)
      : ctx_(ctx),
        lexicon_(lexicon),
        area_(area),
        text_(area.text + area.run_start),
        first_(area.syllable_count),
        count_(std::min({area.run().size() / 2, area.syllable_room(), area.phone_room() / 2})) {
    choices_[count_] = {};
  }

  void run() {
    add_syllables();
    for (size_t i = count_; i-- > 0 && ctx_.ok();) choose_word(i);
    for (size_t i = 0; i < count_ && ctx_.ok(); i += choices_[i].length) write_word(i);
    for (size_t i = 0; i < count_ && ctx_.ok(); ++i) finish_character(i);
  }

 private:
  uint16_t character(size_t i) const { return gbk_code({text_ + 2 * i, 2}); }
  std::string_view text_from(size_t i) const { return {text_ + 2 * i, 2 * (count_ - i)}; }

  // Tones and phones are left alone, since input may have put a reading there.
  void add_syllables() {
    for (size_t i = 0; i <= count_; ++i) {
      cn_syllable& syllable = area_.syllables[first_ + i];
      syllable.text_offset = static_cast<uint8_t>(area_.run_start + 2 * i);
      syllable.first_unit = static_cast<uint16_t>(area_.phone_total + 2 * i);
      if (i == count_) break;
      syllable.kind = cn_kind_chinese;
      syllable.character_class = cn_class_chinese;
      syllable.pos = pos_none;
      std::fill_n(area_.phone_syllables + syllable.first_unit, 2, static_cast<uint8_t>(first_ + i));
      area_.break_bytes[first_ + i] = cn_break_chinese;
    }
    area_.syllable_count = static_cast<uint8_t>(first_ + count_);
    area_.phone_total = static_cast<uint16_t>(area_.phone_total + 2 * count_);
  }

  // In a number such as 三百五十, the 百五 is no word.
  bool is_inside_number(size_t i) const {
    if (i == 0 || count_ - i < 3 || !num_is_zh_unit(character(i))) return false;
    return num_is_zh_digit(character(i + 1)) && num_is_zh_unit(character(i + 2)) &&
           (num_is_zh_digit(character(i - 1)) || num_is_zh_unit(character(i - 1)));
  }

  void choose_word(size_t i) {
    // What the lexicon does not know stands alone, as a noun.
    choices_[i] = {
        .total = choices_[i + 1].total + word_cost, .pos = pos_noun, .word = {.code = 1}};
    if (!is_ideograph(character(i))) return;
    choose_lexicon_word(i);
    if (lexicon_.is_mandarin()) choose_domain_word(i);
  }

  void choose_lexicon_word(size_t i) {
    const std::string_view text =
        is_inside_number(i) ? std::string_view(text_ + 2 * i, 2) : text_from(i);
    const cn_char_match match = cnlex_char_entry(ctx_, lexicon_.characters, text);
    choice& best = choices_[i];
    best.readings = match.readings;
    best.own_reading = static_cast<uint8_t>(match.words[0].reading_index(0));

    for (uint8_t length = 1; length <= char_table::longest_word; ++length) {
      const cn_word_match& word = match.words[length - 1];
      if (word.code == 0) continue;
      const uint32_t total = word.cost + word_cost + choices_[i + length].total +
                             (length == 1 ? single_character_cost : 0);
      if (length > 1 && total > best.total) continue;
      best.total = total;
      best.length = length;
      best.pos = pos_none;
      best.word = word;
    }
  }

  // A word of the fixed dictionary always wins, and takes over the cost of the one that it
  // displaces.
  void choose_domain_word(size_t i) {
    choice& best = choices_[i];
    if (pdict_longest_match(ctx_, lexicon_.fixed_domain, text_from(i))) {
      best.dictionary = &lexicon_.fixed_domain;
    } else if (pdict_longest_match(ctx_, lexicon_.domain, text_from(i))) {
      const pdict_match& match = lexicon_.domain.match;
      const uint32_t total = match.weight + word_cost + choices_[i + match.length].total;
      if (total >= best.total) return;
      best.total = total;
      best.dictionary = &lexicon_.domain;
    } else {
      return;
    }
    const pdict_match& match = best.dictionary->match;
    best.length = match.length;
    best.pos = match.pos;
    best.word = {.cost = match.weight};
  }

  void write_word(size_t i) {
    const choice& chosen = choices_[i];
    const size_t at = first_ + i;
    area_.syllables[at].pos = chosen.pos;
    area_.score_bytes[at] = chosen.word.cost;
    area_.entry_references[at] = chosen.word.reference;
    cn_write_word(area_.word_lengths, at, chosen.length, chosen.length);
    if (chosen.dictionary != nullptr) {
      write_domain_word(i, *chosen.dictionary);
      return;
    }
    cn_write_word(area_.word_codes, at, chosen.length, chosen.word.code);
    for (size_t k = 0; k < chosen.length; ++k) {
      cn_offer_reading(area_, at + k, lexicon_reading(i + k, chosen.word.reading_index(k)));
    }
  }

  cn_reading lexicon_reading(size_t i, unsigned index) const {
    if (is_syllable_code(character(i))) {
      return py_decode_as(lexicon_.characters.kind, syllable_code_in(character(i)));
    }
    constexpr uint8_t io = phn_find(mandarin_finals, "io");
    constexpr uint8_t iou = phn_find(mandarin_finals, "iou");
    cn_reading reading =
        cnlex_syllable_parts(ctx_, lexicon_.characters, choices_[i].readings, index);
    if (reading.initial == phone_none && reading.final == io) reading.final = iou;
    return reading;
  }

  void write_domain_word(size_t i, pdict& dictionary) {
    // The dictionary remembers only its last match.
    if (!pdict_longest_match(ctx_, dictionary, text_from(i))) return;
    const size_t at = first_ + i;
    const size_t length = choices_[i].length;
    area_.syllables[at].starts_domain_word = true;
    for (size_t k = 0; k < length; ++k) {
      if (cn_is_wholly_fixed(area_, at + k)) continue;
      cn_offer_reading(area_, at + k, domain_reading(i + k, dictionary, k));
      area_.flags[at + k] &= ~cn_flag_tone_open;
      area_.flags[at + k] |= cn_flag_reading_fixed | cn_flag_table_reading;
    }
    for (size_t part = 0, done = 0; done < length; ++part) {
      const size_t size =
          std::min<size_t>(pdict_segment_length(ctx_, dictionary, part), length - done);
      cn_write_word(area_.word_codes, at + done, size, static_cast<int>(size));
      if (done > 0) area_.flags[at + done] |= cn_flag_domain_part;
      done += size;
    }
  }

  cn_reading domain_reading(size_t i, const pdict& dictionary, size_t place_in_word) const {
    char spelling[longest_syllable_name + 1];
    const int length = pdict_char_reading(ctx_, dictionary, place_in_word, spelling);
    const uint16_t code =
        length > 0 ? py_parse(cn_table_kind::mandarin, {spelling, static_cast<size_t>(length)}) : 0;
    return code != 0 ? py_decode(code) : lexicon_reading(i, choices_[i].own_reading);
  }

  // Codes that only the engine understands give way to text that the caller can show.
  void finish_character(size_t i) {
    const size_t at = first_ + i;
    const uint16_t code = character(i);
    if (is_syllable_code(code)) {
      if (!cn_has_flag(area_, at, cn_flag_reading_fixed)) area_.flags[at] |= cn_flag_coded_reading;
      std::ranges::copy("□"_gbk, text_ + 2 * i);
    } else if ((code & 0xFF) == private_character_mark) {
      cnlex_reveal_private_character(text_ + 2 * i);
    } else if (lexicon_.regional_rules && lexicon_.is_mandarin()) {
      read_regionally(at, cnlex_regional_reading(code));
    }
  }

  void read_regionally(size_t at, uint16_t compact_code) {
    if (compact_code == no_fixed_reading) return;
    cn_offer_reading(area_, at, cn_decode_compact(compact_code));
    if (!cn_has_flag(area_, at, cn_flag_reading_fixed)) {
      area_.flags[at] |= cn_flag_reading_fixed | cn_flag_table_reading;
    }
    area_.flags[at] &= ~cn_flag_tone_open;
  }

  tts_context& ctx_;
  cn_lexicon& lexicon_;
  cn_word_area& area_;
  char* text_;
  size_t first_;
  size_t count_;
  // The run is chosen from its end, so each choice is written before it is read, and only the one
  // after the run's last character needs a value to begin with. The rest are left unset, since
  // clearing the whole room would cost more than most runs.
  unset_array<choice, longest_run + 1> choices_;
};

}  // namespace

void cnlex_segment_run(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area) {
  segmenter(ctx, lexicon, area).run();
}

}  // namespace tts
