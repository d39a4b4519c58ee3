/*
 * Maps part-of-speech tags to names, ambiguity classes and broad groups, from constant tables
 * alone. A number is a position in its table, so rows cannot be reordered without changing what
 * the numbers mean. Rows of classes and groups are filled up with none, the tag 0.
 * en_class_members cuts this filling off, and ena_pos_in_class relies on that.
 */
#include "tts/english/word/tags.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tts {
namespace {

using namespace en_tag;

// SM_E_NNPS and its closing zero fill the ten bytes exactly, so a longer name would not compile.
constexpr char tag_names[][10] = {
    "PoS_Null", "SM_E_CC",  "SM_E_CD",  "SM_E_DT",  "SM_E_EX",  "SM_E_FW",  "SM_E_IN",
    "SM_E_JJ",  "SM_E_JJR", "SM_E_JJS", "SM_E_MD",  "SM_E_NN",  "SM_E_NNP", "SM_E_NNPS",
    "SM_E_NNS", "SM_E_OF",  "SM_E_PDT", "SM_E_POS", "SM_E_PRP", "SM_E_RB",  "SM_E_RBR",
    "SM_E_RBS", "SM_E_RP",  "SM_E_SYM", "SM_E_TO",  "SM_E_UH",  "SM_E_VB",  "SM_E_VBD",
    "SM_E_VBG", "SM_E_VBN", "SM_E_VBZ", "SM_E_WDT", "SM_E_WP",  "SM_E_WRB", ""};
// Catches a tag without a name or a name without a tag, but not two names in the wrong order.
static_assert(std::size(tag_names) == en_tag::count + 1);

// clang-format off
constexpr uint8_t classes[][max_class_members] = {
    /*   0 */ {}, {nn}, {jj}, {nnp}, {nns}, {vb}, {vbd}, {rb}, {vbg}, {vbz},
    /*  10 */ {nnps}, {vbn}, {vbd, vbn}, {nn, vb}, {nns, vbz}, {jjr}, {nn, vbg}, {jj, nn}, {uh},
              {jj, nnp},
    /*  20 */ {jjs}, {jj, vbn}, {nnp, nns}, {jj, vbg}, {jj, vbd, vbn}, {nnp, nnps}, {in}, {cd},
              {fw}, {prp},
    /*  30 */ {jj, rb}, {cc}, {jj, vb}, {nnp, vb}, {pos}, {jj, vbd}, {jj, nn, vb}, {rbr},
              {jj, nn, vbg}, {nn, nns},
    /*  40 */ {md}, {nnp, vbg}, {jj, nnp, rb}, {jjr, rbr}, {jj, nn, rb}, {nnp, nns, vbz}, {dt},
              {wrb}, {nn, rb}, {nnp, vbz},
    /*  50 */ {nnps, vbz}, {nnp, nnps, vbz}, {sym}, {in, rb}, {in, rp}, {jjr, nnp}, {nnp, rb},
              {nnp, vbn}, {rp}, {wdt},
    /*  60 */ {wp}, {fw, nnp}, {jjr, nn}, {jjs, rbs}, {vb, vbn}, {jj, nnp, vb}, {vb, vbd, vbn},
              {fw, nn}, {in, jj}, {jj, uh},
    /*  70 */ {md, nn}, {rb, rp}, {vb, vbd}, {in, jj, rb}, {in, rb, rp}, {jj, nnp, vbg},
              {jj, rb, vb}, {nn, vbd, vbn}, {nnp, vbd, vbn}, {jj, nn, rb},
    /*  80 */ {jj, nnp, vbd, vbn}, {pdt}, {rbs}, {to}, {cc, in}, {dt, nn}, {jj, nns}, {nn, nnps},
              {nn, uh}, {nn, vbd},
    /*  90 */ {nn, vbz}, {nnp, vbd}, {cc, in, rb}, {jj, nnp, vbn}, {nn, vb, vbd}, {in, jj, nn, rb},
              {jj, nn, vbd, vbn}, {nn, vb, vbd, vbn}, {jj, nn, vb, vbd, vbn}, {ex},
    /* 100 */ {of}, {cc, pdt}, {cc, vb}, {cd, nnp}, {ex, rb}, {fw, nns}, {fw, rb}, {jj, jjr},
              {jjs, nn}, {jjs, nnp},
    /* 110 */ {md, nnp}, {nn, vbn}, {nnp, prp}, {nnp, sym}, {nnp, uh}, {rb, rbr}, {rb, uh},
              {vb, vbg}, {wdt, wp}, {cc, dt, rb},
    /* 120 */ {cc, in, rp}, {cc, nn, wrb}, {cd, nn, vb}, {dt, fw, nnp}, {in, jj, nn}, {in, nn, rp},
              {in, nnp, rb}, {jj, nn, vbd}, {jj, nn, vbn}, {jj, vb, vbd},
    /* 130 */ {jj, vb, vbn}, {jjr, rb, rbr}, {jjr, rbr, vb}, {jjs, rb, rbs}, {md, nn, vb},
              {nn, nns, vbz}, {nnp, vb, vbz}, {nnps, nns, vbz}, {nns, rb, vbz}, {in, nn, rb, rp},
    /* 140 */ {jj, nn, uh, vb}, {jj, nn, vb, vbd}, {jj, nn, vb, vbn},
};
// clang-format on
static_assert(std::size(classes) == en_class::count);

// The rows together hold each tag from cc to wrb once, and the row number is the group. The
// grouping is not purely grammatical: vbz sits with the nouns in group 4, and rbr with cd in group
// 7.
constexpr uint8_t groups[][5] = {{cc, dt, in, of},
                                 {md, to},
                                 {vb, vbd, vbg, vbn},
                                 {wdt, wp, wrb},
                                 {nn, nnp, nnps, nns, vbz},
                                 {pos, rb, rbs},
                                 {ex, fw, rp, uh},
                                 {cd, pdt, rbr},
                                 {sym},
                                 {jj, jjr, jjs, prp}};

}  // namespace

// Class 13 gives nn and vb, the first two of its five places. Class 98 fills all five, so the
// search for none runs to the end of the row. Classes 44 and 79 hold the same tags, so a set of
// tags does not identify one class.
std::span<const uint8_t> en_class_members(uint8_t word_class) {
  if (word_class >= en_class::count) return {};
  const auto& members = classes[word_class];
  return {std::begin(members), std::ranges::find(members, en_tag::none)};
}

// The tag none is in no class, since the filling of a row is not among its members. A class number
// beyond the table also gives false.
bool ena_pos_in_class(uint8_t word_class, uint8_t tag) {
  const auto members = en_class_members(word_class);
  return std::ranges::find(members, tag) != members.end();
}

uint8_t en_tag_group(uint8_t tag) {
  // Without the test for none, the filling of the first row would match it and put it in group 0.
  for (size_t group = 0; group < std::size(groups) && tag != en_tag::none; ++group) {
    if (std::ranges::count(groups[group], tag) != 0) return group;
  }
  return UINT8_MAX;
}

uint8_t ena_tag_number(const char* name) {
  if (name == nullptr) return en_tag::none;
  // The range leaves out both ends of the table, so PoS_Null and an empty name give 0, just as an
  // unknown name does. Upper and lower case must match.
  for (uint8_t tag = cc; tag <= wrb; ++tag) {
    if (std::string_view(name) == tag_names[tag]) return tag;
  }
  return en_tag::none;
}

const char* ena_tag_name(uint8_t tag) {
  // The bound counts the extra row: 33 gives SM_E_WRB, 34 the empty name and 35 null.
  return tag < std::size(tag_names) ? tag_names[tag] : nullptr;
}

}  // namespace tts
