// The names under which a user may ask for a contact: its spellings, its digits as they are spoken,
// and the person, title and company that it is made of.
//
// Texts are GBK, and their sizes are in bytes. Results are inserted into the caller's sets, which
// are never cleared:
//
//   aliases   what stands for this contact
//   second    what may stand for several contacts, such as a company or a title
//   third     the spellings and readings, and the main results of the analysis
//   working   what the analysis adds to `third`
//
// Start-up fills the lists; from then on they are only read, by any number of builds at once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gbk_literal.h"
#include "pres_build/adapters/ttsws_inst.h"
#include "pres_build/expanders/whole_characters.h"
#include "pres_build/expanders/word_set.h"
#include "support/counted_singleton.h"
#include "support/text/list_text.h"

namespace pres {

// One word of a segmented text.
struct seg_item {
  std::string word, tag, reading;
};

class contact_expand_impl {
 public:
  using text_set = support::text_set;
  using seg_items = std::vector<seg_item>;
  using list_paths = std::map<std::string, std::string, std::less<>>;
  // As ttsws_inst::segment.
  using segmentation_query = int (*)(std::string_view text, std::string& segmentation);
  using word_set = pres::word_set;

  explicit contact_expand_impl(segmentation_query query = segment_with_pooled_handle)
      : query_(query) {}

  // The lists: name_lists.cpp.

  // Loads the files named under the keys of [title_res]. Returns 0, or -1 at the first failure.
  int init(const list_paths& paths);
  int fini();
  static int load_stopwords(const std::string& path, std::vector<std::string>& stopwords);

  bool is_stopword(std::string_view text) const;
  // Tries each stopword once, in byte order, at the start and else at the end of what is left.
  // `core` is empty unless one was found.
  bool strip_stopword(std::string_view name, std::string& core) const;
  // The first stopword from place `from` on that strip_stopword tries on `name`.
  size_t next_stopword_for(std::string_view name, size_t from) const;
  // What the lookups below use besides the lists as loaded.
  void index_lists();
  void index_stopword_edges();
  // A place in stopwords_ under the key of a stopword's edge: ordered by key, then by place.
  struct keyed_place {
    uint32_t key, place;
    friend bool operator<(const keyed_place& left, const keyed_place& right) {
      return left.key != right.key ? left.key < right.key : left.place < right.place;
    }
  };
  // Removes entries of a sorted list from the start of the text for as long as one is found.
  static bool strip_listed_prefix(const std::vector<std::string>& list, std::string& text);

  // Spellings and readings: contact_expand.cpp.

  // Returns 0, or -1 for an empty name.
  int expand_contact_items(std::string_view name, text_set& aliases, text_set& second,
                           text_set& third) const;
  // Reads digits as characters: 1 as 一 when `reading` is "yi" or 一, and as 幺 otherwise.
  static std::string num_to_read(std::string_view text, std::string_view reading);
  // Drops all ASCII but letters and digits.
  static std::string remove_dbc_punc(std::string_view text);

  // Forms that no build asks for: other_name_forms.cpp.

  // With this set, the Latin word and the swapped name take the place of the digit readings.
  bool expansion_mode = false;

  // remove_dbc_punc, with the digits read and 1 as 幺.
  static std::string remove_num_punc(std::string_view text);
  // Inserts the first run of three letters or more, in lower case.
  static void extract_latin_word(std::string_view text, text_set& forms);
  // Inserts the only run of ideographs; or for "张三 销售", 销售张三 and 销售的张三.
  static void swap_name(std::string_view text, text_set& forms);
  static bool check_separater(char byte);

  // The analysis: person_name.cpp.

  void extract_person_name(std::string_view name, text_set& aliases, text_set& second,
                           text_set& working) const;
  // Analyses what is left of a name without its listed prefixes, and then its suffixes too.
  void extract_prefix_suffix(std::string_view name, text_set& aliases, text_set& second,
                             text_set& working) const;
  // Whether the first `prefix` bytes of a name come off it without a piece of the person's firm.
  bool prefix_stands_apart(std::string_view name, size_t prefix) const;
  // Whether the last of several persons is a surname alone, whose title a suffix may be.
  bool titles_last_of_several(std::string_view name) const;
  // Whether a word of three is a listed relation or word after 前, or after 老 one that is no
  // title or is put before names too: 前同事, 老号码, 老同学.
  bool is_aged_relation(std::string_view word) const;
  // Whether the cut reads a suffix of `suffix` bytes that ends a name with what is before it, as
  // 前同事 of 王伟前同事, so that the name without the suffix ends in a piece of the cut's.
  bool cut_reads_longer_suffix(std::string_view name, size_t suffix) const;
  // Inserts the last two or three characters of a long name if they begin with a surname, unless
  // that surname would cut a word: a person's name that the engine found, a listed title or
  // relation, a company's suffix, or a surname of two.
  void extract_family_wildcard(std::string_view name, text_set& forms) const;
  // Whether the name begins with one surname of two characters, or with two of one and a given
  // name.
  bool split_four_char_name(std::string_view name, text_set& forms, text_set& working) const;
  // The forms of a person's name: by itself, or with a title.
  void expand_title(std::string_view person, std::optional<std::string_view> title, text_set& forms,
                    text_set& working) const;
  // The surname, the given name and the whole name, each followed by the title. A given name of
  // one character is left out: 欧阳经理 and 欧阳锋经理.
  void add_title_forms(std::string_view person, std::string_view title, text_set& forms,
                       text_set& working) const;
  // The forms with a title of a name of two or three that begins with no surname or prefix.
  // Unlike add_title_forms, they do not call it by its first character.
  void add_headless_title_forms(std::string_view person, std::string_view title, text_set& forms,
                                text_set& working) const;
  // The forms of what may be a bare name, once a 的 at either end is gone.
  void expand_de_form(std::string_view text, text_set& forms, text_set& working) const;

  // A contact cut into its pieces, from which all of its forms are made: contact_cut.cpp.
  struct person_piece {
    std::string name;    // As written, with the dots of a transliterated name.
    size_t surname = 0;  // The bytes of its surname, after any 小 or 老; 0 for a name without one.
    bool alone = false;   // A surname before a title, without a given name: 王医生.
    bool called = false;  // 小 or 老 before its surname calls the person by it: 小王.
    // A foreign name without a dot, which no form parts: 迈克尔.
    bool transliterated = false;
    // The title of a surname alone among several persons, which names nobody without it: 王经理 of
    // 王经理、李经理. The only person's title is the cut's.
    std::optional<std::string> title;
  };
  struct contact_cut {
    std::vector<person_piece> persons;
    std::optional<std::string> title;  // Of the only person.
    std::string before, after;         // A firm, body, place or word beside the only person.
    bool before_names = true;          // Whether it is a firm or place, not a label such as
    bool after_names = true;           // a relation, a stopword or a bare 公司.
    std::vector<std::string> notes;    // The other runs of ideographs.
    std::vector<std::string> firms;    // What is beside each of several persons.
    // The given name of a bare name of three that the engine reads whole where the lists read a
    // name of two and an address (云姐 of 汪云姐, 振家 of 李振家), or where they hold the given
    // name as a city (太原 of 杜太原).
    std::optional<std::string> given_name_too;
  };
  contact_cut cut_contact(std::string_view name) const;

  // Reading a segmentation: segmented_name.cpp.

  // Replaces the items. A field that is missing at the end of the text is empty.
  static void parse_segmentation(std::string_view segmentation, seg_items& items);
  // The first of the longest words that are a person's name.
  std::string find_longest_ngp(const seg_items& items) const;

  // Taking names apart and putting forms together, by whole characters: name_forms.cpp.

  // Where a word stands in a text, and its size.
  struct span {
    size_t at, size;
  };

  struct remainder {
    std::string text;
    bool one_piece = false;  // Nothing was joined, and something is left.
  };
  static remainder remove_word(std::string_view text, std::string_view word);
  // Whole characters at either end. They are tried for every listed word on many names, and a
  // first or last byte that differs settles most of them without comparing or stepping the text.
  static bool starts_with(std::string_view text, std::string_view word) {
    if (!word.empty() && (text.empty() || text.front() != word.front())) return false;
    return text.starts_with(word) && is_character_boundary(text, word.size());
  }
  static bool ends_with(std::string_view text, std::string_view word) {
    if (!word.empty() && (text.empty() || text.back() != word.back())) return false;
    return text.ends_with(word) && is_character_boundary(text, text.size() - word.size());
  }
  static bool is_all_double_byte(std::string_view text);
  static void add_to_both(std::string_view text, text_set& forms, text_set& working);
  static void drop_aliases_from(text_set& second, const text_set& aliases);
  // The candidate, and what is left of it without 公司, 分公司 or 子公司, where what is left
  // keeps its words whole.
  void add_company_forms(std::string_view candidate, text_set& forms, text_set& working) const;
  // The words that end a company's name, each before those that it ends.
  static constexpr std::array company_suffixes = {"分公司"_gbk, "子公司"_gbk, "公司"_gbk};
  // What joins a firm or place to its person (电力公司的王小明), and what parts the names of a
  // transliterated one (约翰·史密斯).
  static constexpr std::string_view de = "的"_gbk;
  static constexpr std::string_view name_dot = "·"_gbk;
  // What parts two people in a contact: 王齐/王义彬, 潘人木、马跃.
  static constexpr std::array people_separators = {"/"_gbk,  "|"_gbk, ","_gbk,
                                                   "、"_gbk, "&"_gbk, "+"_gbk};
  // The last words of the names of firms, bodies and places. One character ends many (商会 and
  // 协会, 崇明县); those that end given names as often (国, 华) are not among them. A workplace
  // names a department as well as 部 does: 前台, 仓库; and a school its level, as 大学 does:
  // 实验小学.
  static constexpr std::array body_endings = {
      "公司"_gbk, "集团"_gbk, "中心"_gbk, "大学"_gbk, "中学"_gbk, "小学"_gbk, "学院"_gbk,
      "银行"_gbk, "医院"_gbk, "学校"_gbk, "政府"_gbk, "超市"_gbk, "前台"_gbk, "仓库"_gbk,
      "车间"_gbk, "食堂"_gbk, "门卫"_gbk, "工地"_gbk, "电台"_gbk, "局"_gbk,   "厂"_gbk,
      "院"_gbk,   "所"_gbk,   "部"_gbk,   "处"_gbk,   "会"_gbk,   "社"_gbk,   "团"_gbk,
      "馆"_gbk,   "站"_gbk,   "室"_gbk,   "店"_gbk,   "厅"_gbk,   "署"_gbk,   "办"_gbk,
      "组"_gbk,   "队"_gbk,   "系"_gbk,   "科"_gbk,   "校"_gbk,   "行"_gbk,   "司"_gbk,
      "委"_gbk,   "党"_gbk,   "班"_gbk,   "县"_gbk,   "省"_gbk,   "市"_gbk,   "区"_gbk,
      "镇"_gbk,   "乡"_gbk,   "村"_gbk,   "园"_gbk};
  // Whether a text ends in one of body_endings that ends few given names: 林安行 and 文三省 are
  // names.
  static bool ends_as_body(std::string_view text);
  // Whether a text ends in one of body_endings.
  static bool ends_firm(std::string_view text);

 private:
  enum class word_kind { person, title, place_or_body, other };

  std::optional<seg_items> segment(std::string_view text) const;
  bool is_listed_suffix(std::string_view word) const;
  static bool is_person_tag(std::string_view tag);
  word_kind kind_of(const seg_item& item) const;
  bool is_no_name(const seg_item& item) const;
  bool is_listed_title(std::string_view word) const;

  // Cutting a contact into its pieces: contact_cut.cpp.

  struct placed_word {
    span place;
    word_kind kind;
    bool listed = false;         // Found by the lists, not by the engine.
    bool tagged_person = false;  // The engine's tag says person, whatever its kind.
    bool noun = false;           // Tagged as the persons of its dictionary are.
    bool short_firm = false;     // A firm's short name that no list holds: 人保.
  };
  struct cut_run;
  struct cut_input;
  struct cut_choice;
  static cut_input read_runs(std::string_view name);
  void place_on_runs(std::string_view name, cut_input& input) const;
  void read_crossed_runs_alone(cut_input& input) const;
  void place_listed_edges(cut_input& input, const cut_run& run) const;
  void read_after_class(cut_input& input, const cut_run& run, size_t class_end) const;
  static bool cuts_two_in_half(const cut_input& input, size_t at);
  static bool ends_in_de(const cut_input& input, size_t at);
  bool halves_doubled_name(const cut_input& input, const cut_run& run, size_t at) const;
  bool reads_as_department(std::string_view department) const;
  void read_bare_name(std::string_view name, cut_input& input) const;
  void read_place_as_given_name(cut_input& input) const;
  bool begins_prefixed_person(const cut_input& input) const;
  std::optional<word_kind> one_word_kind(std::string_view text) const;
  bool reads_word_across(std::string_view text, size_t at) const;
  std::optional<size_t> count_words_of_nobody(std::string_view text) const;
  size_t find_second_titled_surname(const cut_input& input, const cut_run& run, size_t at) const;
  void part_at_conjunctions(cut_input& input) const;
  bool reads_name_in_pieces(const cut_input& input, const placed_word& person) const;
  bool follows_firm_and_name(const cut_input& input, const placed_word& person) const;
  void place_short_firm(cut_input& input, const cut_run& run) const;
  bool place_firm_before_nickname(cut_input& input, const cut_run& run) const;
  bool place_firm_before_addressed(cut_input& input, const cut_run& run) const;
  static void place_firm_heading(cut_input& input, const cut_run& run, size_t end);
  bool place_name_before_short_firm(cut_input& input, const cut_run& run) const;
  bool place_name_ending_at(cut_input& input, const cut_run& run, size_t name_end) const;
  bool heads_with_firm(const cut_input& input, const cut_run& run) const;
  bool reads_firm_before_name(std::string_view text, bool apart) const;
  bool may_end_name_before_firm(const cut_input& input, const cut_run& run, size_t name_end) const;
  bool reads_name_before_firm(const cut_input& input, const cut_run& run, size_t name_end) const;
  bool tells_firm_after_bare_name(const cut_input& input, const cut_run& run,
                                  size_t name_end) const;
  bool may_head_name_as_firm(std::string_view firm) const;
  bool may_be_short_firm(std::string_view firm) const;
  bool may_head_nickname(std::string_view firm, std::string_view character) const;
  placed_word* word_across_surname(cut_input& input, const cut_run& run) const;
  void read_firm_after_place(cut_input& input, const cut_run& run) const;
  void read_firm_after_title(cut_input& input, const cut_run& run) const;
  bool unsaid_name_begins(std::string_view head, std::string_view surname, bool by_kind) const;
  bool is_rarer_before(std::string_view pair, std::string_view next,
                       const word_set& surnames) const;
  bool heads_a_stranger(const cut_input& input, const cut_run& run) const;
  void place_caller(cut_input& input, const cut_run& run) const;
  void read_caller_before_person(cut_input& input, const cut_run& run) const;
  void read_counter_after_digits(cut_input& input, const cut_run& run) const;
  bool names_place_or_firm(std::string_view word) const;
  void measure_run(const cut_input& input, cut_run& run) const;
  size_t find_place_end(const cut_input& input, const cut_run& run) const;
  bool begins_with_province(const cut_input& input, const cut_run& run) const;
  size_t find_name_end(const cut_input& input, const cut_run& run) const;
  size_t label_start(std::string_view text, size_t earliest, size_t at) const;
  bool is_joined_label(std::string_view text) const;
  bool ends_short_firm(const cut_input& input, const cut_run& run, size_t end) const;
  size_t unread_place_end(const cut_input& input, const cut_run& run, size_t end) const;
  std::vector<placed_word> place_words(std::string_view text, const seg_items& items) const;
  size_t surname_size(std::string_view person) const;
  std::optional<std::string> title_at(const cut_input& input, size_t at, const cut_run& run) const;
  bool ends_in_title(const cut_input& input, const cut_run& run, size_t end) const;
  std::optional<size_t> title_after_word(const cut_input& input, const cut_run& run,
                                         size_t at) const;
  void take_title_beside(const cut_input& input, const cut_run& run, const cut_choice& choice,
                         contact_cut& cut) const;
  int score_before(const cut_input& input, const cut_run& run, size_t at, bool alone) const;
  int score_after(const cut_input& input, const cut_run& run, cut_choice& choice) const;
  bool is_tagged_title(const cut_input& input, size_t at, size_t size) const;
  bool heads_a_firm(const cut_input& input, size_t at, const cut_run& run) const;
  bool may_be_given_name(std::string_view given, bool in_engine_person) const;
  bool ends_in_stopword(std::string_view person) const;
  bool is_listed_prefix(std::string_view word) const;
  bool beside_a_note(const cut_input& input, const cut_run& run) const;
  bool is_told(const cut_input& input, const cut_run& run, std::string_view before) const;
  bool explained_around(const cut_input& input, const cut_run& run, const cut_choice& choice,
                        std::string_view before, bool listed_place_only = false) const;
  bool address_agrees(std::string_view person, size_t surname,
                      const std::optional<std::string>& title) const;
  // `word` is the engine's word at [at, end), or null.
  cut_choice score_person(const cut_input& input, const cut_run& run, size_t at, size_t end,
                          const placed_word* word) const;
  cut_choice read_transliterated(const cut_input& input, const cut_run& run) const;
  cut_choice best_person(const cut_input& input, const cut_run& run) const;

  // The forms of a cut: person_name.cpp.

  void add_person_forms(const person_piece& person, text_set& aliases, text_set& working) const;
  void add_given_name_forms(const person_piece& person, text_set& aliases, text_set& working) const;
  void add_surname_title_forms(std::string_view surname, std::string_view title, text_set& forms,
                               text_set& working) const;
  void add_around_forms(const contact_cut& cut, text_set& aliases, text_set& second,
                        text_set& working) const;
  // 诸葛亮 is 诸葛 and 亮, whose last two characters are nobody's name.
  std::optional<std::string_view> double_surname_of(std::string_view name) const;

  segmentation_query query_;
  word_set family_;              // Relation words.
  word_set title_;               // Job titles.
  word_set comp_name_;           // Surnames of two characters.
  word_set family_name_;         // Surnames of one.
  word_set commonest_surnames_;  // The first of family_name_, which most people bear.
  word_set common_surnames_;     // More of the first, commonest_surnames_ among them.
  // These three are sorted. A suffix is stored with its bytes reversed, to be found as a prefix.
  std::vector<std::string> stopwords_;
  // The places of the stopwords that are not empty, under the first and under the last bytes of
  // each: see next_stopword_for.
  std::vector<keyed_place> stopwords_by_start_, stopwords_by_end_;
  std::vector<std::string> prefixes_;
  std::vector<std::string> suffixes_;
  word_set titles_and_relations_;  // family_ and title_.
  word_set stopword_set_;          // stopwords_.
  word_set prefix_set_;            // prefixes_, asked of every span of a contact.
  word_set suffix_set_;            // suffixes_, as they are written.
};

inline constinit support::counted_singleton<contact_expand_impl> the_contact_expand;
inline contact_expand_impl* get_contact_expand() { return the_contact_expand.get(); }

}  // namespace pres
