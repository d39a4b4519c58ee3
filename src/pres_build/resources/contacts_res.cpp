// Both builds make one line "name;variant;variant" for each contact. The lines are the language
// model's text, or else what the fuzzy index is made of.
#include "pres_build/resources/contacts_res.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "gbk_literal.h"
#include "pres_build/adapters/segmentation_memo.h"
#include "pres_build/expanders/contact_expand.h"
#include "pres_build/expanders/whole_characters.h"
#include "pres_build/log.h"
#include "support/text/conversion.h"
#include "support/text/gbk.h"

namespace pres {
namespace {

constexpr size_t usual_text_size = 40960;

// Up to three ideographs are a bare name, without room for a prefix or suffix.
constexpr size_t longest_bare_name = 6;

enum contacts_list : size_t { names_list, ambiguous_list };
constexpr std::string_view list_names[] = {"LST_contacts", "LST_contacts_ambgt"};

// Where the marks of a contact part its ideographs, as places in the ideographs joined, which its
// forms spell simplified. Most mixed contacts hold digits or letters at an end only, and have no
// edge to look for.
class pieces {
 public:
  pieces(std::string_view name, std::string_view ideographs) {
    size_t at = 0;
    bool open = false;
    for (const std::string_view character : support::gbk_chars(name)) {
      const bool ideograph = is_ideograph(character);
      if (ideograph && !open && at > 0) edges_.push_back(at);
      if (ideograph) at += character.size();
      open = ideograph;
    }
    if (!is_one()) text_ = simplified(ideographs);
  }

  // No mark stands between two ideographs.
  bool is_one() const { return edges_.empty(); }

  // Whether the text spells the form only across an edge, beginning or ending inside a piece.
  bool crossed_by(std::string_view form) const {
    bool crossed = false;
    for (size_t at = text_.find(form); at != std::string::npos; at = text_.find(form, at + 1)) {
      if (at % wide != 0) continue;
      const size_t end = at + form.size();
      const bool across =
          std::ranges::any_of(edges_, [&](size_t edge) { return at < edge && edge < end; });
      if (!across || (is_edge(at) && is_edge(end))) return false;
      crossed = true;
    }
    return crossed;
  }

 private:
  static std::string simplified(std::string_view ideographs) {
    std::string text = support::trad_to_simp(ideographs);
    return text.size() == ideographs.size() ? text : std::string(ideographs);
  }
  bool is_edge(size_t at) const {
    return at == 0 || at == text_.size() || std::ranges::find(edges_, at) != edges_.end();
  }

  std::string text_;
  std::vector<size_t> edges_;
};

// The forms of one contact: those of its name, and those of the ideographs in its name.
class contact {
 public:
  explicit contact(std::string_view name) : name_(name), ideographs_(ideographs_in(name)) {
    expander().expand_contact_items(name, aliases_, second_, third_);
    if (!is_mixed()) return;
    // The cut reads a dotted name and a bracket whole, and the pieces that other marks part; the
    // ideographs joined are read as one name only for what they may add, a second person or a
    // note beside the person (藤森 of 彭世生 藤森, 隐地 of 陈江 隐地). Where the cut found several
    // people, it has read each already; joined, they would only glue pieces of two people into
    // someone else: 齐王 of 王齐/王义彬.
    const mark found = mark_in(name);
    one_text_ = found == mark::none;
    const bool read_whole =
        found == mark::whole ||
        (found == mark::blank && expander().cut_contact(name).persons.size() > 1);
    if (!read_whole && glued_to_a_firm()) {
      one_text_ = false;
      return;
    }
    if (read_whole || !add_joined_reading()) {
      aliases_.insert(ideographs_);
      third_.insert(ideographs_);
    }
  }

  // Whether the name has both ideographs and other characters.
  bool is_mixed() const { return !ideographs_.empty() && ideographs_ != name_; }
  const std::string& ideographs() const { return ideographs_; }

  // Where the ideographs are no one text, an affix taken off them takes a piece of a person:
  // 利森韦思 of 阿利森·韦思先生, 珍王沅澧 of 阿珍 王沅澧, 店武 of 4S店武老师.
  void add_forms_without_affixes() {
    if (ideographs_.size() > longest_bare_name && one_text_) {
      expander().extract_prefix_suffix(ideographs_, aliases_, second_, third_);
    }
  }

  // Appends the contact's line, and passes each variant on it to `take` with the list it is for.
  template <typename Take>
  void append_line(std::string& line, Take take) const {
    const auto append_variants = [&](const support::text_set& variants, contacts_list list) {
      for (std::string variant : variants) {
        support::to_lower_ascii(variant);
        if (variant.empty() || variant == name_) continue;
        line += ';';
        line += variant;
        take(list, std::move(variant));
      }
    };
    line += name_;
    append_variants(aliases_, names_list);
    append_variants(second_, ambiguous_list);
  }

 private:
  static const contact_expand_impl& expander() { return *get_contact_expand(); }
  enum class mark { none, blank, whole };
  static mark mark_in(std::string_view name) {
    constexpr std::string_view whole_marks[] = {contact_expand_impl::name_dot, "("_gbk, "（"_gbk,
                                                "["_gbk, "【"_gbk};
    constexpr std::string_view blanks[] = {" "_gbk, "　"_gbk};
    const auto is_in = [](const auto& marks, std::string_view character) {
      return std::ranges::find(marks, character) != std::end(marks);
    };
    // The cut reads full-width separators as their ASCII forms.
    const std::string folded = folded_to_ascii(std::string(name));
    mark found = mark::none;
    for (const std::string_view character : support::gbk_chars(folded)) {
      if (is_in(whole_marks, character)) return mark::whole;
      if (is_in(blanks, character) || is_in(contact_expand_impl::people_separators, character)) {
        found = mark::blank;
      }
    }
    return found;
  }
  // Letters or digits begin a firm, which may end in ideographs: 店 of 4S店靳尚 and of 王伟4S店, 天
  // of 7天王居信. Where the cut reads such an end beside the person, before it where the firm
  // begins the contact or after it where the ideographs after the letters end the contact, the
  // ideographs joined are that end glued to the person (店靳尚, 天王居信, 天王, 王伟店, 李娜号 of
  // 李娜1号), and no form of them is sound; the cut has read the person already. Only such
  // contacts pay for the second cut.
  bool glued_to_a_firm() const {
    // A ';' that begins the contact folds to nothing.
    const std::string first = folded_to_ascii(std::string(*support::gbk_chars(name_).begin()));
    const bool begins = !first.empty() && is_ascii_letter_or_digit(first);
    const std::string folded = folded_to_ascii(std::string(name_));
    bool ends = false;  // The last run of ideographs follows a letter or digit.
    bool after_letter = false;
    bool open = false;
    for (const std::string_view character : support::gbk_chars(folded)) {
      const bool ideograph = is_ideograph(character);
      if (ideograph && !open) ends = after_letter;
      after_letter = is_ascii_letter_or_digit(character);
      open = ideograph;
    }
    if (!begins && !ends) return false;
    const contact_expand_impl::contact_cut cut = expander().cut_contact(folded);
    if (cut.persons.size() != 1) return false;
    return (begins && !cut.before.empty() && ideographs_.starts_with(cut.before)) ||
           (ends && !cut.notes.empty() && ideographs_.ends_with(cut.notes.back()));
  }
  // Takes the forms of the ideographs read as one name, unless one of them begins or ends inside
  // a piece that a mark parted and runs across the mark: the engine or the lists then read a
  // person across it (德蔡 of 里查德 蔡方柏, 伟家 of 张伟 家, 明让 of 黄春明/让切克, 蓉号 of
  // 区金蓉1号), and every form of that reading is suspect. A form that holds the pieces whole, or
  // that the text does not spell as it stands (藤森彭世生), keeps to them.
  bool add_joined_reading() {
    const pieces parted(name_, ideographs_);
    if (parted.is_one()) {
      expander().expand_contact_items(ideographs_, aliases_, second_, third_);
      return true;
    }
    support::text_set aliases, second, third;
    expander().expand_contact_items(ideographs_, aliases, second, third);
    const auto crosses = [&](const std::string& form) { return parted.crossed_by(form); };
    if (std::ranges::any_of(aliases, crosses) || std::ranges::any_of(second, crosses)) {
      return false;
    }
    aliases_.merge(aliases);
    second_.merge(second);
    third_.merge(third);
    contact_expand_impl::drop_aliases_from(second_, aliases_);
    return true;
  }

  static std::string ideographs_in(std::string_view name) {
    std::string kept;
    return std::string(ideographs_of(name, kept));
  }

  std::string_view name_;
  std::string ideographs_;
  // No mark or blank parts its ideographs, and no firm that letters or digits begin ends in them.
  bool one_text_ = true;
  support::text_set aliases_, second_, third_;
};

// Fills the two lists and returns the lines.
std::vector<std::string> expand_contacts(word_list names, std::vector<word_list>& lists) {
  sort_and_drop_repeats(names);
  std::vector<std::string> lines;
  lines.reserve(names.size());
  for (const std::string& name : names) {
    const contact forms(name);
    lists[names_list].push_back(name);
    if (forms.is_mixed()) lists[names_list].push_back(forms.ideographs());
    forms.append_line(lines.emplace_back(), [&](contacts_list list, std::string&& variant) {
      lists[list].push_back(std::move(variant));
    });
  }
  return lines;
}

}  // namespace

personal_contacts_res::personal_contacts_res() { text_.reserve(usual_text_size); }

int personal_contacts_res::build(const pres_infile* infile) {
  if (infile == nullptr) {
    log_error(the_log, "personal_contacts_res::build | Input infile error: null pointer!\n");
    return -1;
  }
  std::optional<word_list> names = parse_entries(infile);
  if (!names) return -1;

  std::vector<word_list> lists(std::size(list_names));
  std::string text;
  int status = 0;
  {
    segmentation_memo::scope memo;  // The expander and the index ask for the same texts.
    std::vector<std::string> lines = expand_contacts(std::move(*names), lists);
    if (says_nothing(lists)) return -1;
    if (write_lists(std::move(lists), list_names, text) != 0) return -1;
    // Each variant of a contact begins with its person wherever it holds one.
    status = begin_image(std::move(lines), memo.memo(), text_kind::person_first);
  }
  if (status != 0) {
    log_error(the_log, "build_fuzzy_index error");
    return -1;
  }
  return end_image(std::move(text));
}

// Without a name there is no text, as there is no image for the other types.
int personal_contacts_res::build_lm_text(const pres_infile* infile) {
  const std::optional<word_list> names = parse_entries(infile);
  if (!names) return -1;

  // No memo: the text asks the engine about each contact, and apart about its ideographs, which
  // read otherwise. Only a contact stored twice is asked again, and keying every answer by its
  // reading costs more than those runs.
  std::string text;
  text.reserve(usual_text_size);
  for (const std::string& name : *names) {
    contact forms(name);
    forms.add_forms_without_affixes();
    forms.append_line(text, [](contacts_list, std::string&&) {});
    text += '\n';
  }
  if (says_nothing(text)) return -1;
  text_.append(text);
  add_output(PRES_OUTPUT_TEXT, text_);
  return 0;
}

void personal_contacts_res::reset() noexcept {
  personal_res::reset();
  text_.clear();
}

}  // namespace pres
