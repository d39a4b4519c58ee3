// What symbols are called when they are read out. Blanks separate the words of a name.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "gbk_literal.h"
#include "tts/core/input/single_bytes.h"

namespace tts {

// One row of the name tables: a symbol and how it is read in either language. Both names view
// string literals, so rows can be copied freely.
struct symbol_name {
  // The two GBK bytes as one number, lead byte high: "、" is 0xA1A2.
  uint16_t code;
  // GBK text, but not always Chinese characters: "∑", "∏" and "＠" have Latin names here too.
  std::string_view chinese;
  std::string_view english;
};

// Names are not unique, so a name cannot be turned back into its symbol: "〔" and "（" are both
// "left bracket", and "、" and "，" are both "comma" in English though their Chinese names differ.
// No code here appears in sign_names as well.
inline constexpr symbol_name punctuation_names[] = {
    {u'、'_gbk, "顿号"_gbk, "comma"},
    {u'。'_gbk, "句号"_gbk, "full stop"},
    {u'·'_gbk, "间隔号"_gbk, "break mark"},
    {u'—'_gbk, "破折号"_gbk, "dash"},
    {u'…'_gbk, "省略号"_gbk, "ellipsis"},
    {u'‘'_gbk, "左单引号"_gbk, "left single quotation mark"},
    {u'’'_gbk, "右单引号"_gbk, "right single quotation mark"},
    {u'“'_gbk, "左双引号"_gbk, "left double quotation mark"},
    {u'”'_gbk, "右双引号"_gbk, "right double quotation mark"},
    {u'〔'_gbk, "左括号"_gbk, "left bracket"},
    {u'〕'_gbk, "右括号"_gbk, "right bracket"},
    {u'〈'_gbk, "左尖括号"_gbk, "left angular bracket"},
    {u'〉'_gbk, "右尖括号"_gbk, "right angular bracket"},
    {u'《'_gbk, "左书名号"_gbk, "left French quote"},
    {u'》'_gbk, "右书名号"_gbk, "right French quote"},
    {u'「'_gbk, "前单引号"_gbk, "left single quotation mark"},
    {u'」'_gbk, "后单引号"_gbk, "right single quotation mark"},
    {u'『'_gbk, "前双引号"_gbk, "left double quotation mark"},
    {u'』'_gbk, "后双引号"_gbk, "right double quotation mark"},
    {u'〖'_gbk, "左空心括号"_gbk, "left hollow bracket"},
    {u'〗'_gbk, "右空心括号"_gbk, "right hollow bracket"},
    {u'【'_gbk, "左实心括号"_gbk, "left solid bracket"},
    {u'】'_gbk, "右实心括号"_gbk, "right solid bracket"},
    {u'！'_gbk, "感叹号"_gbk, "exclamation mark"},
    {u'＂'_gbk, "双引号"_gbk, "double quotation mark"},
    {u'＇'_gbk, "单引号"_gbk, "single quotation mark"},
    {u'（'_gbk, "左括号"_gbk, "left bracket"},
    {u'）'_gbk, "右括号"_gbk, "right bracket"},
    {u'，'_gbk, "逗号"_gbk, "comma"},
    {u'－'_gbk, "杠"_gbk, "minus"},
    {u'．'_gbk, "点"_gbk, "dot"},
    {u'／'_gbk, "斜杠"_gbk, "slash"},
    {u'：'_gbk, "冒号"_gbk, "colon"},
    {u'；'_gbk, "分号"_gbk, "semicolon"},
    {u'？'_gbk, "问号"_gbk, "question mark"},
    {u'［'_gbk, "左中括号"_gbk, "left square bracket"},
    {u'］'_gbk, "右中括号"_gbk, "right square bracket"},
    {u'｛'_gbk, "左花括号"_gbk, "left brace"},
    {u'｝'_gbk, "右花括号"_gbk, "right brace"},
};
// A binary search by code needs this order. It is GBK order, not Unicode order: "·" (0xA1A4)
// follows "。" (0xA1A3), though its Unicode value is far lower. A misplaced row stops the build,
// but a repeated code passes, since equal neighbours count as sorted.
static_assert(std::ranges::is_sorted(punctuation_names, {}, &symbol_name::code));

// Symbols read as words or units rather than as punctuation; "～", for instance, is read as "to".
// Related signs can lie far apart, because rows follow their codes: "＄" is 0xA1E7 and stands
// between "℃" and "￠", while "￥" is 0xA3A4 and comes after "＃".
inline constexpr symbol_name sign_names[] = {
    {u'～'_gbk, "至"_gbk, "to"},
    {u'‖'_gbk, "双竖线"_gbk, "double vertical line"},
    {u'±'_gbk, "正负"_gbk, "plus or minus"},
    {u'×'_gbk, "乘"_gbk, "multiply by"},
    {u'÷'_gbk, "除以"_gbk, "is divided by"},
    {u'∧'_gbk, "与"_gbk, "and"},
    {u'∨'_gbk, "或"_gbk, "or"},
    {u'∑'_gbk, "sigma"_gbk, "sigma"},
    {u'∏'_gbk, "pi"_gbk, "pi"},
    {u'∪'_gbk, "并"_gbk, "union of"},
    {u'∩'_gbk, "交"_gbk, "intersection of"},
    {u'∈'_gbk, "属于"_gbk, "element of"},
    {u'√'_gbk, "正确"_gbk, "right"},
    {u'⊥'_gbk, "垂直于"_gbk, "perpendicular to"},
    {u'∥'_gbk, "平行于"_gbk, "is parallel with"},
    {u'∠'_gbk, "角"_gbk, "angle"},
    {u'⌒'_gbk, "弧"_gbk, "arc"},
    {u'∫'_gbk, "积分"_gbk, "integral"},
    {u'∮'_gbk, "围道积分"_gbk, "contor integral"},
    {u'≡'_gbk, "恒等于"_gbk, "identically equal to"},
    {u'≌'_gbk, "全等于"_gbk, "approximately equal to"},
    {u'≈'_gbk, "约等于"_gbk, "is approximately equal to"},
    {u'∽'_gbk, "相似于"_gbk, "on the order of"},
    {u'∝'_gbk, "正比于"_gbk, "varies as"},
    {u'≠'_gbk, "不等于"_gbk, "is not equal to"},
    {u'≮'_gbk, "不小于"_gbk, "is not less than"},
    {u'≯'_gbk, "不大于"_gbk, "is not more than"},
    {u'≤'_gbk, "小于等于"_gbk, "is less than or equal to"},
    {u'≥'_gbk, "大于等于"_gbk, "is more than or equal to"},
    {u'∞'_gbk, "无穷大"_gbk, "infinity"},
    {u'∵'_gbk, "因为"_gbk, "since"},
    {u'∴'_gbk, "所以"_gbk, "hence"},
    {u'♂'_gbk, "雄性"_gbk, "male"},
    {u'♀'_gbk, "雌性"_gbk, "female"},
    {u'°'_gbk, "度"_gbk, "degree"},
    {u'′'_gbk, "分"_gbk, "minute"},
    {u'″'_gbk, "秒"_gbk, "second"},
    {u'℃'_gbk, "摄氏度"_gbk, "degree centigrade"},
    {u'＄'_gbk, "美元"_gbk, "dollor"},
    {u'￠'_gbk, "分"_gbk, "cent"},
    {u'￡'_gbk, "英镑"_gbk, "pound"},
    {u'‰'_gbk, "千分号"_gbk, "per mill"},
    {u'§'_gbk, "节"_gbk, "section"},
    {u'№'_gbk, "第"_gbk, "number"},
    {u'○'_gbk, "零"_gbk, "zero"},
    {u'△'_gbk, "三角形"_gbk, "triangle"},
    {euro_sign, "欧元"_gbk, "Eurodollar"},
    {u'＃'_gbk, "井号"_gbk, "sharp"},
    {u'￥'_gbk, "金额"_gbk, "yuan"},
    {u'％'_gbk, "百分号"_gbk, "per cent"},
    {u'＆'_gbk, "和"_gbk, "and"},
    {u'＊'_gbk, "星号"_gbk, "asterisk"},
    {u'＋'_gbk, "加"_gbk, "plus"},
    {u'＜'_gbk, "小于"_gbk, "is less than"},
    {u'＝'_gbk, "等于"_gbk, "is equal to"},
    {u'＞'_gbk, "大于"_gbk, "is more than"},
    {u'＠'_gbk, "at"_gbk, "at"},
    {u'＼'_gbk, "反斜杠"_gbk, "backslash"},
    {u'＿'_gbk, "下划线"_gbk, "underline"},
    {u'｜'_gbk, "竖线"_gbk, "vertical line"},
    {u'℉'_gbk, "华氏摄氏度"_gbk, "degree fahrenheit"},
};
// This also checks the euro's row, whose code is a named constant: its value has to lie between
// those of "△" (0xA1F7) and "＃" (0xA3A3).
static_assert(std::ranges::is_sorted(sign_names, {}, &symbol_name::code));

// Counted from zero, so the ordinal of n is at n - 1: "first" is at 0 and "twentieth" at 19. There
// is no entry for 0 or for anything above 20, so an index needs checking first.
inline constexpr std::string_view numeral_ordinals[] = {
    "first",     "second",    "third",       "fourth",     "fifth",      "sixth",      "seventh",
    "eighth",    "ninth",     "tenth",       "eleventh",   "twelfth",    "thirteenth", "fourteenth",
    "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth", "twentieth"};

// The 24 letters in alphabet order, with one name for both cases. GBK codes the capitals without a
// gap from 0xA6A1, so a letter's distance from "Α" is its index: "Σ" is 0xA6B2, 17 further on, and
// entry 17 is "Sigma". Unicode leaves a gap after "Ρ", so the same sum on Unicode values would be
// one too high from "Σ" onwards.
inline constexpr std::string_view greek_letter_names[] = {
    "Alpha", "Beta",  "Gamma", "Delta",   "Epsilon", "Zeta", "Eta",     "Theta",
    "Iota",  "Kappa", "Lamda", "Mu",      "Nu",      "Xi",   "Omicron", "Pi",
    "Rho",   "Sigma", "Tau",   "Upsilon", "Phi",     "Chi",  "Psi",     "Omega"};

}  // namespace tts
