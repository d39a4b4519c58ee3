// The steps that every image build takes: parse, index, write the lists, compile them, assemble.
#include "pres_build/resources/personal_res.h"

#include <algorithm>
#include <utility>

#include "gbk_literal.h"
#include "pres_build/adapters/build_dict.h"
#include "pres_build/adapters/build_fuzzy_index.h"
#include "pres_build/configuration.h"
#include "pres_build/log.h"
#include "pres_build/resources/resource_image.h"
#include "support/text/ascii.h"
#include "support/text/conversion.h"
#include "support/text/gbk.h"
#include "support/text/strings.h"

namespace pres {
namespace {

constexpr bool is_within(uint16_t code, uint16_t first, uint16_t last) {
  return code >= first && code <= last;
}

// What a user can say: a letter, a digit, or an ideograph, also in the full-width forms. Marks and
// symbols alone leave a word that nobody can say, and an index without pronunciations.
bool can_be_said(std::string_view word) {
  // Walks whole GBK characters, not bytes: the second byte of an ideograph can have the value of
  // an ASCII letter, and would otherwise count as one.
  for (const std::string_view character : support::gbk_chars(word)) {
    if (character.size() == 1) {
      if (support::is_letter(character[0]) || support::is_digit(character[0])) return true;
      continue;
    }
    const uint16_t code = support::gbk_code(character);
    if (is_within(code, u'０'_gbk, u'９'_gbk) || is_within(code, u'Ａ'_gbk, u'Ｚ'_gbk) ||
        is_within(code, u'ａ'_gbk, u'ｚ'_gbk) || !support::keep_ideographs(character).empty()) {
      return true;
    }
  }
  return false;
}

// Takes whether something can be said and returns the opposite, so that both forms of says_nothing
// can return it as it is.
bool reported_unsaid(bool said) {
  if (!said) {
    log_error(the_log, "personal_res::build | no entry holds a letter, a digit or an ideograph");
  }
  return !said;
}

}  // namespace

int personal_res::init(std::string_view type) {
  if (type.empty()) return -1;
  type_ = type;
  // Not checked here: a type without a word_id passes init, and only build_one_list refuses it.
  word_id_ = setting(type, "word_id");
  the_conf->get_bool(type, "need_fuzzy", need_fuzzy_);
  return 0;
}

void personal_res::reset() noexcept {
  type_.clear();
  word_id_.clear();
  // The next init hands this member to get_bool, so it must not still hold the setting of the type
  // before.
  need_fuzzy_ = true;
}

// The records in outputs_ point into image_ without owning its bytes, so the two are emptied
// together. The function reset leaves both alone, which is why outputs can still be read after it.
void personal_res::clear_outputs() {
  outputs_.clear();
  image_.reset();
}

// The exports have refused data that is null for a size above zero.
std::optional<word_list> personal_res::parse_entries(const pres_infile* infile) {
  if (infile == nullptr) return std::nullopt;
  // Must come before the cast to size_t below, which would turn a size of -1 into an enormous
  // length.
  if (infile->size < 0) {
    log_error(the_log, "personal_res::parse_entries | the input size %d is negative", infile->size);
    return std::nullopt;
  }
  if (infile->size == 0 || infile->data == nullptr) {
    log_error(the_log, "personal_res::parse_entries | the input is empty");
    return std::nullopt;
  }
  const std::string_view text(infile->data, static_cast<size_t>(infile->size));
  word_list entries;
  support::list_tally passed_over;
  support::parse_list_entries(text, false, entries, &passed_over);
  // Reported before the test for no entries, so that a wholly unusable input still logs what was
  // passed over.
  report_input(text, entries, passed_over);
  if (entries.empty()) return std::nullopt;
  return entries;
}

// Once a build, so that a file of the wrong kind says so without a line for each of its lines.
void personal_res::report_input(std::string_view text, const word_list& entries,
                                const support::list_tally& passed_over) {
  if (passed_over.not_gbk + passed_over.too_long != 0) {
    log_warning(the_log,
                "personal_res::parse_entries | passed over %zu lines that are not GBK and %zu "
                "longer than %zu bytes",
                passed_over.not_gbk, passed_over.too_long, support::max_list_entry);
  }
  // Only a warning: the build goes on with whatever entries were parsed.
  if (support::reads_as_utf8(text)) {
    log_warning(the_log, "personal_res::parse_entries | the input reads as UTF-8, not as GBK");
  }
  if (entries.empty()) log_error(the_log, "personal_res::parse_entries | no usable entry");
}

bool personal_res::says_nothing(std::span<const word_list> lists) {
  return reported_unsaid(std::ranges::any_of(
      lists, [](const word_list& list) { return std::ranges::any_of(list, can_be_said); }));
}

// The text needs no splitting into lines, since line ends and ASCII separators do not count as
// sayable.
bool personal_res::says_nothing(std::string_view lines) {
  return reported_unsaid(can_be_said(lines));
}

int personal_res::build_one_list(const pres_infile* infile, const variant_maker& make_variants) {
  if (word_id_.empty()) {
    log_error(the_log, "personal_res::build | [%s] has no word_id", printable(type_).c_str());
    return -1;
  }
  std::optional<word_list> entries = parse_entries(infile);
  if (!entries) return -1;
  // With repeats gone, each distinct entry is expanded once and has one line in the fuzzy index.
  sort_and_drop_repeats(*entries);

  std::vector<word_list> lists(1);
  word_list& list = lists.front();
  // Copied after the sort, so that line i belongs to entry i. Each line starts as the entry itself
  // and make_variants appends to it: entry A with variants B and C gives the line A;B;C, and the
  // words A, B and C in the list.
  std::vector<std::string> fuzzy_lines = *entries;
  const std::string_view names[] = {word_id_};
  std::string text;
  {
    // The scope spans both the expansion and the index, which share its memo, and closes before
    // end_image compiles the text.
    segmentation_memo::scope memo;
    for (size_t i = 0; i < entries->size(); ++i) {
      support::text_set variants;
      make_variants((*entries)[i], variants, fuzzy_lines[i]);
      // The entry may be moved away only now, after make_variants has read it.
      list.push_back(std::move((*entries)[i]));
      list.insert(list.end(), variants.begin(), variants.end());
    }
    // Only moved-from strings are left here, so their storage goes before the lists are turned
    // into text.
    entries.reset();
    // Has to look at the lists before the next step moves them away.
    if (says_nothing(lists)) return -1;
    if (write_lists(std::move(lists), names, text) != 0) return -1;
    if (begin_image(std::move(fuzzy_lines), memo.memo()) != 0) return -1;
  }
  return end_image(std::move(text));
}

int personal_res::write_lists(std::vector<word_list> lists,
                              std::span<const std::string_view> list_names, std::string& text) {
  // Variants were added behind their entries, and one may equal another entry or its variant, so
  // even a list made from sorted entries needs this.
  for (word_list& list : lists) sort_and_drop_repeats(list);
  return write_dictionary_text(lists, list_names, text);
}

// The matcher's index goes straight behind the header, so that the image is its only copy.
int personal_res::begin_image(std::vector<std::string> fuzzy_lines, segmentation_memo& memo,
                              text_kind kind) {
  // The header is written even for a type without a fuzzy index; its dictionary then follows at
  // once.
  begin_resource_image(type_, image_);
  if (!need_fuzzy_) return 0;
  if (const int status = build_fuzzy_index(std::move(fuzzy_lines), image_, &memo, kind);
      status != 0) {
    return status;
  }
  place_fuzzy_index(image_);
  return 0;
}

int personal_res::end_image(std::string dictionary_text) {
  int status = namexp_imp::build_and_write_nlp_dict(std::move(dictionary_text), image_);
  if (status == 0) status = end_resource_image(image_);
  // Comes last because the record keeps a raw pointer: bytes appended to the image later could
  // move the buffer. A failed build adds no image to the outputs.
  if (status == 0) add_output(PRES_OUTPUT_IMAGE, image_);
  return status;
}

void personal_res::add_output(pres_output_kind kind, const support::AutoBuffer& bytes) {
  // The bytes are not copied, so the buffer must stay unchanged while the record is in use. For
  // the image the cast cannot overflow, as end_resource_image has refused anything above
  // INT32_MAX.
  outputs_.push_back({kind, bytes.data(), static_cast<int32_t>(bytes.size())});
}

}  // namespace pres
