// Numbers are read into characters, which then go the way of any other Chinese text.
#include <algorithm>

#include "tts/chinese/stage/text_runs.h"
#include "tts/core/audio/audio_sink.h"
#include "tts/core/numbers/chinese_numbers.h"
#include "tts/core/numbers/telephone_groups.h"

namespace tts {
namespace {

// How many digits fill a sentence when read one by one, and when read as a number.
constexpr size_t most_digits = cn_text_capacity / 2;
// This allows four bytes of reading for each character of the number, where most_digits allows two
// for each digit.
constexpr size_t longest_decimal = cn_text_capacity / 4;

constexpr size_t shortest_telephone_number = 7;
constexpr unsigned pause_between_groups_ms = 50;

// The digit_strategy setting is cast straight to this type, so the order of the names is part of
// the setting's meaning: 0 is automatic and 3 is call_signs.
enum class digit_mode : uint8_t { automatic, digits, number, call_signs };

constexpr uint32_t text_range_digits = 0x10001;
constexpr uint32_t text_range_number = 0x10002;

// A text range that asks for digits or for a number outranks the digit strategy.
digit_mode digit_mode_of(const cn_module& module) {
  if (module.text_range == text_range_digits) return digit_mode::digits;
  if (module.text_range == text_range_number) return digit_mode::number;
  return static_cast<digit_mode>(module.digit_strategy);
}

// Reads one number piece. The mode and the reading of 1 may change on the way, so a reader must
// not be used for a second piece.
class number_reader {
 public:
  number_reader(tts_context& ctx, cn_processor& processor)
      : ctx_(ctx),
        processor_(processor),
        mode_(digit_mode_of(*processor.module)),
        one_as_yao_(processor.lexicon.is_mandarin() && processor.module->one_reading == 0) {}

  void add(piece_kind kind, std::string_view digits) {
    const bool by_digit = mode_ == digit_mode::digits || mode_ == digit_mode::call_signs;
    // A digit string says 幺 for 1 only when the mode asks for digits outright; the other kinds
    // keep what the constructor chose.
    if (kind == piece_kind::digit_string && mode_ != digit_mode::digits) one_as_yao_ = false;

    if (mode_ == digit_mode::number || (kind == piece_kind::number && !by_digit)) {
      cnm_add_decimal(digits);
    } else if (kind == piece_kind::code && !by_digit) {
      add_code(digits);
    } else {
      cnm_add_digit_string(digits);
    }
  }

 private:
  size_t pending_bytes() const { return processor_.sentence->area.pending_bytes; }

  void end_sentence() {
    if (ctx_.ok()) cnm_run_sentence(ctx_, processor_);
  }

  // The answer points into reading_, which the next reading overwrites, so it has to be used
  // before anything else is read.
  std::string_view read_digits(std::string_view digits) {
    return {reading_, mode_ == digit_mode::call_signs
                          ? num_read_digits_zh_spoken(digits, reading_)
                          : num_read_digits_zh(digits, reading_, one_as_yao_)};
  }

  void add_reading(std::string_view reading) {
    if (ctx_.ok()) cnm_add_text_run(ctx_, processor_, cn_run_kind::chinese, reading);
  }

  // Reads up to `count` digits from the front.
  void add_digits(std::string_view& digits, size_t count) {
    count = std::min(count, digits.size());
    add_reading(read_digits({digits.data(), count}));
    digits.remove_prefix(count);
  }

  // One zero stands for all the leading ones.
  void add_code(std::string_view digits) {
    // "007" gives one zero and then the decimal 7. "000" gives one zero and nothing more: the
    // search finds no other digit, and the minimum turns its npos into the whole remaining length.
    if (digits.front() == '0') add_digits(digits, 1);
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (!digits.empty()) cnm_add_decimal(digits);
  }

  // Each group but the last becomes a sentence of its own with a short silence after it. Groups of
  // 3, 4 and 4 would give two finished sentences, while the last four digits stay pending so that
  // the following text can join them. The groups are copied out before any digits are read again,
  // because that reading reuses the buffer they were worked out from.
  void add_telephone_number(std::string_view digits) {
    audio_sink* audio = processor_.module->audio;
    uint8_t groups[most_digits];
    const size_t count = num_group_phone_digits(read_digits(digits), groups);
    end_sentence();
    for (size_t i = 0; i + 1 < count && ctx_.ok(); ++i) {
      add_digits(digits, groups[i]);
      end_sentence();
      if (ctx_.ok() && audio != nullptr) audio_write_silence(ctx_, *audio, pause_between_groups_ms);
    }
    add_digits(digits, digits.size());
  }

  void cnm_add_digit_string(std::string_view digits) {
    if (digits.size() >= shortest_telephone_number && digits.size() <= most_digits) {
      add_telephone_number(digits);
      return;
    }
    // If the pending bytes p and the digits n satisfy p + n <= capacity / 2, then p + 2n also fits
    // the capacity, at two bytes for each digit.
    if (pending_bytes() + digits.size() > most_digits) end_sentence();
    // The strict comparison leaves between one and most_digits digits for the last call. Digits
    // are removed even after a failure, so the loop ends in any case.
    while (digits.size() > most_digits) {
      add_digits(digits, most_digits);
      end_sentence();
    }
    add_digits(digits, digits.size());
  }

  void cnm_add_decimal(std::string_view number) {
    // With 30 bytes left, 30 / 4 allows a number of 7 characters; one of 8 ends the sentence first
    // and starts in an empty area.
    if (number.size() > (cn_text_capacity - pending_bytes()) / 4) end_sentence();
    if (number.size() > longest_decimal) {
      mode_ = digit_mode::digits;
      cnm_add_digit_string(number);
    } else {
      add_reading({reading_, num_read_decimal_zh(number, reading_)});
    }
  }

  tts_context& ctx_;
  cn_processor& processor_;
  digit_mode mode_;
  bool one_as_yao_;
  char reading_[cn_text_capacity] = {};
};

}  // namespace

void cnm_add_number(tts_context& ctx, cn_processor& processor, piece_kind kind,
                    std::string_view digits) {
  number_reader(ctx, processor).add(kind, digits);
}

}  // namespace tts
