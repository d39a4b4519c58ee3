// A numeral is cut at its largest unit, and both sides are read in the same way: 三万五千 is 三
// times 万 and 五千. Every cut shortens the text, and entries have at most 64 characters, which
// bounds the depth.
#include "pres_build/expanders/cn_numerals.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>

#include "gbk_literal.h"
#include "pres_build/expanders/character_pattern.h"
#include "pres_build/expanders/whole_characters.h"

namespace pres {
namespace {

constexpr size_t npos = std::string_view::npos;

// The digits come first, and `digit_values` has the value of each.
constexpr std::string_view numeral_characters =
    "零一两二三四五六七八九壹贰叁肆伍陆柒捌玖0123456789十百千万亿佰仟拾点"_gbk;
constexpr std::string_view digit_values = "012234567891234567890123456789";

struct unit {
  std::string_view character;
  std::string_view formal;   // Counts only in a numeral without `character`.
  std::string_view implied;  // The unit of a lone digit that follows: 三万五 is 三万五千.
  size_t zeros;
  int32_t low_limit;  // What follows the unit must be less than this.
};

constexpr unit units[] = {
    {"亿"_gbk, {}, {}, 8, 1'000'000'000},     {"万"_gbk, {}, "千"_gbk, 4, 10'000},
    {"千"_gbk, "仟"_gbk, "百"_gbk, 3, 1'000}, {"百"_gbk, "佰"_gbk, "十"_gbk, 2, 100},
    {"十"_gbk, "拾"_gbk, {}, 1, 10},
};
constexpr const unit& hundred_million = units[0];
constexpr const unit& thousand = units[2];
constexpr const unit& ten = units[4];

bool is_digit_index(int index) { return index >= 0 && index < std::ssize(digit_values); }

bool is_all_digits(std::string_view text) { return std::ranges::all_of(text, support::is_digit); }

// The number with which a text begins, or 0; nothing if it is too large.
std::optional<int32_t> leading_number(std::string_view text) {
  int32_t number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (result.ec == std::errc::result_out_of_range) return std::nullopt;
  return number;
}

// Above 千 the two parts are written side by side, so the whole may pass 31 bits.
std::string join(int32_t high, const unit& by, int32_t low) {
  std::string digits = low == 0 ? "" : std::to_string(low);
  if (digits.size() < by.zeros) digits.insert(0, by.zeros - digits.size(), '0');
  digits.insert(0, std::to_string(high));
  return by.zeros <= thousand.zeros && !leading_number(digits) ? "" : digits;
}

std::string read_low_part(std::string_view part, const unit& after) {
  const int index = cn_numeral_index(part);
  const bool lone_digit = part.size() == wide && is_digit_index(index) && index != 0;
  return cn_numeral_to_digits(std::string(part).append(lone_digit ? after.implied : ""), true);
}

std::string read_around_unit(std::string_view numeral, size_t at, const unit& by) {
  const std::string_view high_part = at == 0 && &by == &ten ? "一"_gbk : numeral.substr(0, at);
  const std::string_view low_part = numeral.substr(at + wide);
  const std::string high = cn_numeral_to_digits(high_part, false);
  const std::string low = read_low_part(low_part, by);
  if (high.empty() || (low.empty() && !low_part.empty())) return {};

  const std::optional<int32_t> high_value = leading_number(high);
  const std::optional<int32_t> low_value = leading_number(low);
  if (!high_value || !low_value) return {};
  // A low part that is no number counts as 0, so this test comes first: 一亿零十 is not 1亿.
  if (*high_value == 0 || !is_all_digits(high) || !is_all_digits(low) ||
      *low_value >= by.low_limit) {
    return std::string(numeral);
  }
  if (*low_value == 0 && &by == &hundred_million) {
    return std::to_string(*high_value).append(by.character);
  }
  return join(*high_value, by, *low_value);
}

std::string read_around_point(std::string_view numeral, size_t at) {
  const std::string_view fraction = numeral.substr(at + wide);
  if (fraction.empty()) return {};
  return cn_numeral_to_digits(numeral.substr(0, at), false) + '.' + cn_digits_to_digits(fraction);
}

bool may_follow_unit(std::string_view digits) {
  if (digits.size() > 2 * wide || gbk_strstr(digits, "幺"_gbk) != npos) return false;
  return digits.size() < 2 * wide || digits.starts_with("零"_gbk);
}

// A numeral character that no other stands by is most often part of a word (大陆, 红十字, 统一),
// so it counts as a number only where one is expected: next to 佰 or 点, which a numeral may hold
// but a run does not, or to the 分之 of a fraction; after 第; before 几, 余 or 多 (十几, 十余);
// or before a word that counts things or counts them off (三个, 五元, 二中). A lone 零 counts
// nothing: 零件, 零食. One that is the whole text is a number too.
constexpr std::string_view inside_numeral[] = {"佰"_gbk, "点"_gbk, "分之"_gbk};
constexpr std::string_view before_ordinal = "第"_gbk;
constexpr std::string_view after_number[] = {"几"_gbk, "余"_gbk, "多"_gbk};
constexpr std::string_view zero = "零"_gbk;
// The words that count things or count them off: those of one character, and longer ones.
constexpr std::string_view measure_characters =
    "个位名只条张本件次遍趟号层楼栋座间户元圆块年月日天岁秒米斤克吨亩尺寸章节页卷集期届级班"
    "组排倍份双对副套台辆架艘棵株朵颗粒片束串批群项杯瓶碗箱盒袋支根首篇幅封场局轮店中院厂队"
    "区所馆"_gbk;
constexpr std::string_view measure_words[] = {"小时"_gbk, "分钟"_gbk, "公里"_gbk, "公斤"_gbk,
                                              "公分"_gbk, "厘米"_gbk, "毫米"_gbk};

bool begins_with_any(std::string_view text, std::span<const std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return text.starts_with(word); });
}

bool begins_with_measure(std::string_view text) {
  if (text.empty()) return false;
  const std::string_view first = support::gbk_char_at(text, 0);
  return (first.size() == wide && find_characters(measure_characters, first) != npos) ||
         begins_with_any(text, measure_words);
}

bool stands_as_number(const character_pattern::match& run, std::string_view whole) {
  if (run.text.size() > wide || run.text.size() == whole.size()) return true;
  const auto ends_with = [&](std::string_view word) {
    return run.before.ends_with(word) &&
           is_character_boundary(run.before, run.before.size() - word.size());
  };
  if (ends_with(before_ordinal) || std::ranges::any_of(inside_numeral, ends_with)) return true;
  if (begins_with_any(run.after, inside_numeral) || begins_with_any(run.after, after_number)) {
    return true;
  }
  return run.text != zero && begins_with_measure(run.after);
}

// 大陆十个 holds no 陆十: a number is written in formal characters or in plain ones, and 零, 万 and
// 亿 serve both.
enum class numeral_style { either, formal, plain };

numeral_style style_of(std::string_view character) {
  if (find_characters("壹贰叁肆伍陆柒捌玖拾仟"_gbk, character) != npos) {
    return numeral_style::formal;
  }
  if (find_characters("一幺二两三四五六七八九十百千"_gbk, character) != npos) {
    return numeral_style::plain;
  }
  return numeral_style::either;
}

// The longest start of a run that keeps to one style.
std::string_view same_style_start(std::string_view run) {
  numeral_style style = numeral_style::either;
  size_t size = 0;
  for (const std::string_view character : support::gbk_chars(run)) {
    const numeral_style own = style_of(character);
    if (own != numeral_style::either) {
      if (style != numeral_style::either && own != style) break;
      style = own;
    }
    size += character.size();
  }
  return run.substr(0, size);
}

}  // namespace

size_t gbk_strstr(std::string_view text, std::string_view needle) {
  return needle.empty() ? npos : find_characters(text, needle);
}

int cn_numeral_index(std::string_view text) {
  int index = 0;
  for (const std::string_view character : support::gbk_chars(numeral_characters)) {
    if (text.starts_with(character)) return index;
    ++index;
  }
  return -1;
}

std::string cn_digits_to_digits(std::string_view text) {
  std::string digits;
  for (const std::string_view character : support::gbk_chars(text)) {
    const int index = cn_numeral_index(character == "幺"_gbk ? "一"_gbk : character);
    if (!is_digit_index(index)) return {};
    digits += digit_values[index];
  }
  return digits;
}

std::string cn_numeral_to_digits(std::string_view numeral, bool lower) {
  if (const size_t at = gbk_strstr(numeral, "点"_gbk); at != npos) {
    return read_around_point(numeral, at);
  }
  for (const unit& by : units) {
    size_t at = gbk_strstr(numeral, by.character);
    if (at == npos) at = gbk_strstr(numeral, by.formal);
    if (at != npos) return read_around_unit(numeral, at, by);
  }
  return lower && !may_follow_unit(numeral) ? "" : cn_digits_to_digits(numeral);
}

std::string convert_cn_numerals(std::string_view text) {
  static const character_pattern run(
      "[零壹贰叁肆伍陆柒捌玖拾一幺二两三四五六七八九十千仟百万亿]+"_gbk);
  const std::string_view whole = text;
  std::string result;
  while (auto found = run.find(text)) {
    found->text = same_style_start(found->text);
    found->after = text.substr(found->before.size() + found->text.size());
    const std::string digits =
        stands_as_number(*found, whole) ? cn_numeral_to_digits(found->text, false) : "";
    result += found->before;
    result += digits.empty() ? found->text : digits;
    text = found->after;
  }
  return result += text;
}

}  // namespace pres
