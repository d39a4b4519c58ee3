// Where a contact is cut into its pieces: the person, as surname and given name, and what is around
// it (a firm, body, place, department or class before it; a title, relation, word or firm after it;
// notes after a blank, a bracket or digits). Every form of a contact is made from this one cut.
//
// Each run of ideographs is tried at every span of one to four characters that may be a person,
// and the best span is kept. A span may be a person when it begins with a surname, when it is 小
// or 老 and a surname (小王, called by the surname), or when the engine read it as a person; it may
// not begin or end inside a word that the engine read whole, other than a person (the engine's
// person may take a character of a shop: 华馨孙 of 华馨孙婉), or a word across a firm's short name
// and the surname after it (行李 of 交行李必) or across a name and the firm's short name after it
// (明人保 of 曹志明人保律师), which no list holds and place_short_firm and
// place_name_before_short_firm read before the spans are tried, or a word across what digits count
// and the surname after it (区段 of 5区段卫东), which read_counter_after_digits reads.
// Inside the span, a word may be cut only between the surname and the given name (王朝 of 王朝佑),
// and two same characters after a surname are one given name (春春 of 李春春恒大). Among the spans
// that may be a person, the engine's own person goes first; a span that cuts a word or is a place
// loses to one that does not, and one that leaves an unexplained end loses to either. A foreign
// name without a dot is known by its characters instead, which the engine reads as nouns or as
// persons of three, and is one name that nothing parts (read_transliterated). That is a dozen
// lookups for each character of a contact, and one run of the engine (two for a bare word of three
// that may be a name, three where a rarer surname begins it, a bare surname and a listed place, a
// department that the engine reads across, a class that it reads a person across, 小 or 老 before a
// person of three, a firm's short name that it reads into a surname before a title, one that it
// reads into a nickname with 哥 or 姐 or before a surname and 先生 or a relation, or one that ends
// the contact after a name that it reads apart from it; three for a name that it reads into a
// firm's short name after it or for a person of its that ends as a body does between a word and a
// title, asked with its given name, four or five where that name may be a firm's short name and a
// surname: see read_bare_name, place_listed_edges, place_caller, word_across_surname,
// place_firm_before_nickname, place_firm_before_addressed, reads_name_before_firm and
// heads_with_firm), and one more for each run that it reads into another across a mark
// (read_crossed_runs_alone).
#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "gbk_literal.h"
#include "pres_build/expanders/contact_expand.h"
#include "pres_build/expanders/whole_characters.h"
#include "support/text/gbk.h"

namespace pres {
namespace {

constexpr size_t longest_person = 4 * wide;
constexpr size_t longest_given_name = 2 * wide;
constexpr size_t longest_title = 4 * wide;

// What makes one cut better than another. Only their order matters.
constexpr int read_as_person = 2;  // The engine read the span as a person.
constexpr int begins_with_surname = 1;
constexpr int cuts_a_word = -1;  // 王朝 of 王朝佑, 党委 of 党委何.
constexpr int is_a_place = -1;   // 宁波 may be a name, but is a place first.
constexpr int holds_a_word = -1;
constexpr int inside_a_person = -1;  // The span ends inside the engine's person.
constexpr int leaves_a_stray = -2;   // What is beside it is no title, relation, word or firm.
constexpr int no_person = -100;
// A run after a blank or bracket is a note unless it is surely somebody; one after '/', '、' or
// 和 is one of a list of people.
constexpr int surely_a_person = read_as_person + begins_with_surname;
constexpr int listed_person = begins_with_surname;
// The most that a span scores unless the engine read it as a person: a surname, or what is around
// it, and a start that what is before tells, or the 小 or 老 that begins it. Every other term
// takes away. The search for the best span leans on it, and follows any new term that adds.
constexpr int most_for_a_guess = begins_with_surname + begins_with_surname;

// The words that end firms and bodies, each before those that it ends.
constexpr std::array firm_words = {"分公司"_gbk, "子公司"_gbk, "公司"_gbk, "集团"_gbk, "中心"_gbk,
                                   "大学"_gbk,   "学院"_gbk,   "银行"_gbk, "医院"_gbk, "学校"_gbk,
                                   "政府"_gbk,   "超市"_gbk,   "协会"_gbk, "商会"_gbk};

// A class at school: 高二, 初三, 研一, or a year of primary school, 五年级.
constexpr std::array class_levels = {"小"_gbk, "初"_gbk, "高"_gbk, "大"_gbk, "研"_gbk, "博"_gbk};
constexpr std::array class_years = {"一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk, "六"_gbk};
constexpr std::string_view year_word = "年级"_gbk;
constexpr std::string_view class_word = "班"_gbk;  // 五班 of 高三五班 and of 五年级五班.

// The last characters of the departments of a firm or body: 安保部, 医务科, 学生处, 总经办. Most
// departments are three characters, and only those are asked of the engine apart from the name.
constexpr std::array department_endings = {"部"_gbk, "科"_gbk, "处"_gbk, "办"_gbk,
                                           "室"_gbk, "组"_gbk, "队"_gbk};
constexpr size_t department_size = 3 * wide;
// A workplace that people store beside a name as they store a department: 前台, 车间.
constexpr size_t workplace_size = 2 * wide;
// What ends a role of three that people store before a name as they store a department: 快递员,
// 保洁员.
constexpr std::string_view role_ending = "员"_gbk;

// What follows a place to name its people or a larger place.
constexpr std::array after_places = {"人"_gbk, "省"_gbk, "市"_gbk, "县"_gbk, "州"_gbk};

// What ends the name of a place: 晋江市, 朝阳区.
constexpr std::array place_endings = {"省"_gbk, "市"_gbk, "县"_gbk, "区"_gbk};

// The one-character names of provinces and of cities of their rank that no surname shares, which
// head a contact as a place does: 沪 of 沪熊敦常, 粤 of 粤招商元福. Those that are surnames too
// begin names (苏大强), and are places only before the engine's person of three (黑 of 黑王儒珍).
constexpr std::array province_short_names = {
    "沪"_gbk, "粤"_gbk, "京"_gbk, "津"_gbk, "渝"_gbk, "辽"_gbk, "浙"_gbk, "皖"_gbk, "闽"_gbk,
    "赣"_gbk, "豫"_gbk, "湘"_gbk, "琼"_gbk, "川"_gbk, "陕"_gbk, "新"_gbk, "港"_gbk, "澳"_gbk};
constexpr std::array province_surnames = {"冀"_gbk, "晋"_gbk, "黑"_gbk, "吉"_gbk, "苏"_gbk,
                                          "鲁"_gbk, "鄂"_gbk, "桂"_gbk, "贵"_gbk, "云"_gbk,
                                          "甘"_gbk, "青"_gbk, "宁"_gbk, "蒙"_gbk, "台"_gbk};
// What follows a province's name of one character in a university's short name: 川大, 港大.
constexpr std::string_view university_ending = "大"_gbk;

constexpr std::array conjunctions = {"和"_gbk, "与"_gbk, "及"_gbk, "跟"_gbk};

// What is put before a surname to call a person by it alone: 小王, 老欧阳. Such a person holds no
// given name, and its title goes after the surname: 王经理 of 小王经理.
constexpr std::array surname_callers = {"小"_gbk, "老"_gbk};

// A kinship character ends a given name after a character that begins such given names (招弟,
// 来妹, 三姐), and is a way of addressing the person after any other (汪云姐).
constexpr std::array kinship_endings = {"弟"_gbk, "妹"_gbk, "哥"_gbk, "姐"_gbk};
// What ends a name of three characters as a title or address, not as its given name: 兰卫总,
// 葛兰家, 王伟爸. 叔 and 姨 end given names as often.
constexpr std::array address_endings = {"弟"_gbk, "妹"_gbk, "哥"_gbk, "姐"_gbk, "总"_gbk,
                                        "家"_gbk, "号"_gbk, "爸"_gbk, "妈"_gbk};
// What ends a nickname of two after a firm's short name: 澍哥 of 蒙牛澍哥.
constexpr std::array nickname_endings = {"哥"_gbk, "姐"_gbk};
constexpr size_t nickname_size = 2 * wide;
// What says that a relation or word after a name was the user's once or is of long standing:
// 前同事, 老同学, 老号码. It is the relation's, where the engine reads it into the name before
// (王伟前 of 王伟前同事) or into a word with the name's end (仙老 of 王守仙老同学); few given names
// end in 前, but 老 before a title is as often the end of one (王元老医生), unless the title is a
// relation that people put before a name too: 同学.
constexpr std::string_view once = "前"_gbk;
constexpr std::string_view long_standing = "老"_gbk;
// How a person is addressed by the surname alone, beside the relations: 萧先生, 鲁小姐.
constexpr std::array honorifics = {"先生"_gbk, "女士"_gbk, "小姐"_gbk};
constexpr size_t longest_address = 2 * wide;
// A name that ends in it is a person of a clan, however the engine reads it: 陶唐氏, 无名氏.
constexpr std::string_view clan_ending = "氏"_gbk;
// A firm's short name that no list holds: 人保, 格力.
constexpr size_t short_firm_size = 2 * wide;
constexpr std::array kinship_name_heads = {"来"_gbk, "招"_gbk, "小"_gbk, "三"_gbk, "二"_gbk,
                                           "亚"_gbk, "秀"_gbk, "引"_gbk, "带"_gbk, "满"_gbk,
                                           "四"_gbk, "五"_gbk, "六"_gbk, "七"_gbk, "大"_gbk};

// The characters that spell foreign names: 斯 克 尔 娜, which few words hold. Three or more of them
// that the engine's words begin and end are one name, though the engine reads them as nouns or as
// persons of three: 迈克尔, 马克西姆. A bit for each GBK code, 8 KiB.
constexpr std::array<uint64_t, 0x10000 / 64> transliteration_characters = [] {
  std::array<uint64_t, 0x10000 / 64> bits{};
  constexpr std::string_view characters =
#include "pres_build/expanders/transliteration_characters.inc"
      ;
  for (size_t at = 0; at + 1 < characters.size(); at += wide) {
    const size_t code = size_t{static_cast<uint8_t>(characters[at])} << 8 |
                        static_cast<uint8_t>(characters[at + 1]);
    bits[code / 64] |= uint64_t{1} << (code % 64);
  }
  return bits;
}();
constexpr size_t shortest_transliterated = 3 * wide;

bool spells_foreign_names(std::string_view text, size_t at) {
  const size_t code =
      size_t{static_cast<uint8_t>(text[at])} << 8 | static_cast<uint8_t>(text[at + 1]);
  return (transliteration_characters[code / 64] >> (code % 64) & 1) != 0;
}

bool spells_foreign_names(std::string_view word) {
  for (size_t at = 0; at < word.size(); at += wide) {
    if (!spells_foreign_names(word, at)) return false;
  }
  return true;
}

// The first byte settles most words of a list without a call to compare the rest.
template <typename List>
bool is_one_of(const List& list, std::string_view text) {
  return std::ranges::any_of(list, [&](std::string_view word) {
    return word.size() == text.size() && !text.empty() && word[0] == text[0] && word == text;
  });
}

// Whether a kinship character after `head` ends a given name: 招弟, 来妹.
bool ends_kinship_name(std::string_view head, std::string_view last) {
  return is_one_of(kinship_endings, last) && is_one_of(kinship_name_heads, head);
}

// The bytes that stand `at` a place of one of a list of words (0: the bytes that begin them), so
// that a place that matches none is passed at one look.
template <typename List>
constexpr std::array<bool, 256> bytes_of(const List& words, size_t at = 0) {
  std::array<bool, 256> bytes{};
  for (const std::string_view word : words) bytes[static_cast<uint8_t>(word[at])] = true;
  return bytes;
}

template <typename List>
constexpr std::array<bool, 256> heads_of(const List& words) {
  return bytes_of(words);
}

constexpr std::array<bool, 256> conjunction_heads = heads_of(conjunctions);
// Every span that begins with no surname is asked whether a caller begins it, and its first byte
// settles nearly all.
constexpr std::array<bool, 256> caller_heads = heads_of(surname_callers);
constexpr std::array<bool, 256> province_heads = heads_of(province_short_names);
constexpr std::array<bool, 256> province_surname_heads = heads_of(province_surnames);
// Every span of three is asked whether an address ends it, and the first byte settles most.
constexpr std::array<bool, 256> address_ending_heads = heads_of(address_endings);

// Whether the character at `at` is one of a list of characters. Asked at both ends of every word of
// every contact, where a call to compare would cost more than the two bytes.
template <typename List>
bool character_of(const List& list, std::string_view text, size_t at) {
  return std::ranges::any_of(list, [&](std::string_view character) {
    return text[at] == character[0] && text[at + 1] == character[1];
  });
}

// Every run of a department's size and a name is asked at both ends, and the first byte settles
// nearly all.
constexpr std::array<bool, 256> department_ending_heads = heads_of(department_endings);

bool ends_department(std::string_view text) {
  if (text.size() < wide) return false;
  const size_t last = text.size() - wide;
  return department_ending_heads[static_cast<uint8_t>(text[last])] &&
         character_of(department_endings, text, last);
}

bool begins_with_caller(std::string_view text) {
  return caller_heads[static_cast<uint8_t>(text[0])] && character_of(surname_callers, text, 0);
}

// A year at school begins with a level or a year, and every run of four or more is asked: the
// first byte settles most, and a character compared in place the rest.
constexpr std::array<bool, 256> school_year_heads = [] {
  std::array<bool, 256> heads = heads_of(class_levels);
  for (size_t byte = 0; byte < heads.size(); ++byte) heads[byte] |= heads_of(class_years)[byte];
  return heads;
}();

// The size of the year at school that begins a run of two characters or more: 高二 or 五年级.
size_t school_year_size(std::string_view run) {
  if (!school_year_heads[static_cast<uint8_t>(run[0])]) return 0;
  if (character_of(class_levels, run, 0) && character_of(class_years, run, wide)) return 2 * wide;
  if (character_of(class_years, run, 0) && run.substr(wide).starts_with(year_word)) {
    return wide + year_word.size();
  }
  return 0;
}

// The size of the class at school that begins a run, where a name of two or more follows it.
size_t class_size(std::string_view run) {
  // The shortest class is two characters, and most runs are a bare name.
  if (run.size() < 4 * wide) return 0;
  size_t size = school_year_size(run);
  if (size == 0) return 0;
  if (is_one_of(class_years, run.substr(size, wide)) &&
      run.substr(size + wide, wide) == class_word) {
    size += 2 * wide;
  } else if (run.substr(size, wide) == class_word) {
    // 初二班 of 初二3班, whose number is written in digits, once the digits are off.
    size += wide;
  }
  return run.size() >= size + 2 * wide ? size : 0;
}

// Every firm word is tried at every place of a run, and the first byte settles nearly all.
bool begins_at(std::string_view text, size_t at, std::string_view word) {
  return text[at] == word[0] && text.substr(at).starts_with(word);
}

constexpr std::array<bool, 256> firm_word_heads = heads_of(firm_words);
// The second bytes of the firm words. Each first byte begins nearly two hundred characters, so the
// second turns away most of the places that the first lets through.
constexpr std::array<bool, 256> firm_word_seconds = bytes_of(firm_words, 1);

// The first bytes of the words of two that end firms and bodies. Every run that may end in one
// is asked, and the first byte settles most.
constexpr std::array<bool, 256> firm_pair_heads = [] {
  std::array<bool, 256> heads{};
  for (const std::string_view ending : contact_expand_impl::body_endings) {
    if (ending.size() == 2 * wide) heads[static_cast<uint8_t>(ending[0])] = true;
  }
  return heads;
}();

// Whether a text of ideographs holds a firm's word of two characters: 银行 of 银行章植. Every span
// of every contact is asked, so the text's pairs are looked up rather than the words searched.
bool holds_firm_word(std::string_view text) {
  static const contact_expand_impl::word_set words = [] {
    contact_expand_impl::word_set set;
    for (const std::string_view ending : contact_expand_impl::body_endings) {
      if (ending.size() == 2 * wide) set.emplace(ending);
    }
    return set;
  }();
  for (size_t at = 0; at + 2 * wide <= text.size(); at += wide) {
    if (words.contains(text.substr(at, 2 * wide))) return true;
  }
  return false;
}

}  // namespace

// The ideographs of the contact in runs, and the engine's words placed on them.
struct contact_expand_impl::cut_run {
  size_t at, end;
  bool listed = false;    // Among people that a separator or 和 parts.
  bool joined = false;    // Beside another person that 和 joins to it.
  bool lettered = false;  // Right after Latin letters or digits, which begin a firm: 4S店, 7天.
  bool counted = false;   // Right after digits, which count what follows them: 5区, 3楼.
  // Where the place that begins it ends, once its words are placed; its start where none does.
  size_t place_end = 0;
};

struct contact_expand_impl::cut_input {
  std::string text;
  std::vector<cut_run> runs;
  std::vector<size_t> dots;  // Where a transliterated name has its dots.
  std::vector<placed_word> words;

  // Persons too, when `strictly`.
  bool is_edge(size_t at, const cut_run& within, bool strictly = false) const {
    if (at == within.at || at == within.end) return true;
    return std::ranges::none_of(words, [&](const placed_word& word) {
      return (strictly || word.kind != word_kind::person) && word.place.at < at &&
             at < word.place.at + word.place.size;
    });
  }
  const placed_word* word_at(size_t at, size_t size) const {
    const auto found = std::ranges::find_if(words, [&](const placed_word& word) {
      return word.place.at == at && word.place.size == size;
    });
    return found == words.end() ? nullptr : &*found;
  }
  bool has_dot(size_t at, size_t end) const {
    return std::ranges::any_of(dots, [&](size_t dot) { return at < dot && dot < end; });
  }
};

// One way of cutting a run: the person at [at, end) and what it leaves.
struct contact_expand_impl::cut_choice {
  int score = no_person;
  size_t at = 0, end = 0, surname = 0;
  std::optional<std::string> title;
  size_t after = 0;           // Where what follows the person and its title begins.
  size_t later_title = 0;     // Where the title after what follows begins, if any.
  bool called = false;        // 小 or 老 before the surname begins the person.
  bool guessed = false;       // Only what is around tells it.
  bool leaves_stray = false;  // A character before it belongs to nothing.
  // A foreign name, known by its characters.
  bool transliterated = false;
};

contact_expand_impl::cut_input contact_expand_impl::read_runs(std::string_view name) {
  cut_input input;
  // The ideographs are most of a contact, and a text longer than a short string grows once.
  input.text.reserve(name.size());
  bool open = false;    // The last character was an ideograph, or a dot after one.
  bool listed = false;  // A separator of people came before the next run.
  bool lettered = false;
  bool counted = false;
  const auto dot_at_end = [&] {
    return !input.dots.empty() && input.dots.back() == input.text.size();
  };
  for (const std::string_view character : support::gbk_chars(name)) {
    if (is_ideograph(character)) {
      if (!open) {
        input.runs.push_back({.at = input.text.size(),
                              .end = input.text.size(),
                              .listed = listed,
                              .lettered = lettered,
                              .counted = counted});
      }
      input.text += character;
      input.runs.back().end = input.text.size();
      open = true;
    } else if (character == name_dot && open && !dot_at_end()) {
      input.dots.push_back(input.text.size());
    } else {
      if (dot_at_end()) input.dots.pop_back();
      listed = is_one_of(people_separators, character);
      lettered = is_ascii_letter_or_digit(character);
      counted = support::is_digit(character[0]);
      if (open && listed) input.runs.back().listed = true;
      open = false;
    }
  }
  if (dot_at_end()) input.dots.pop_back();
  // A name written twice is read as though a blank parted the two: 丁祥一 of 丁祥一丁祥一, not
  // 一丁祥一 and 丁祥. One character twice is a doubled given name: 丽丽.
  for (size_t at = 0; at < input.runs.size(); ++at) {
    const cut_run run = input.runs[at];
    const size_t half = (run.end - run.at) / 2;
    const std::string_view text(input.text);
    if (half < 2 * wide || half > longest_person || half % wide != 0 ||
        text[run.at + 1] != text[run.at + half + 1] ||
        text.substr(run.at, half) != text.substr(run.at + half, half)) {
      continue;
    }
    input.runs[at].end = run.at + half;
    input.runs.insert(input.runs.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                      {.at = run.at + half, .end = run.end});
    ++at;
  }
  return input;
}

// The engine's words, each inside one run.
void contact_expand_impl::place_on_runs(std::string_view name, cut_input& input) const {
  const std::optional<seg_items> items = segment(name);
  if (items) input.words = place_words(input.text, *items);
  // Most contacts are one run, which holds every word.
  if (input.runs.size() > 1) read_crossed_runs_alone(input);
  for (cut_run& run : input.runs) {
    place_listed_edges(input, run);
    measure_run(input, run);
    // A firm of two or three before a nickname of two: few runs end so.
    const size_t size = run.end - run.at;
    const bool before_nickname = size >= 2 * wide + nickname_size &&
                                 size <= 3 * wide + nickname_size &&
                                 character_of(nickname_endings, input.text, run.end - wide);
    // A name, a firm's short name of two and a title or nothing: five characters to ten.
    const bool name_before_firm = size >= 3 * wide + short_firm_size &&
                                  size <= longest_person + short_firm_size + longest_title;
    // A firm or role of two or three, a surname, and how it is addressed in one character or two
    // (姨, 先生): four characters to six.
    const bool addressed =
        size >= 2 * wide + wide + wide && size <= 3 * wide + wide + longest_address;
    if (!(before_nickname && place_firm_before_nickname(input, run)) &&
        !(addressed && place_firm_before_addressed(input, run)) &&
        !(name_before_firm && place_name_before_short_firm(input, run))) {
      place_short_firm(input, run);
    }
    // A name, a place and a firm of two characters each, and a title of one at least.
    if (size >= 7 * wide) read_firm_after_place(input, run);
    // A surname, a title and a firm's short name of two.
    if (size >= 3 * wide + short_firm_size && size <= wide + longest_title + short_firm_size) {
      read_firm_after_title(input, run);
    }
    if (caller_heads[static_cast<uint8_t>(input.text[run.at])]) place_caller(input, run);
    if (run.counted) read_counter_after_digits(input, run);
  }
  part_at_conjunctions(input);
  // 蔡景川和陈作习 are two people. Few runs hold two, so nearly every contact has as many runs
  // after parting as before.
  std::vector<cut_run> runs;
  runs.reserve(input.runs.size());
  for (const cut_run& run : input.runs) {
    const size_t first_of_run = runs.size();
    // A dot joins a name, which nothing parts: 尤利娅·格劳丁.
    if (input.has_dot(run.at, run.end)) {
      runs.push_back(run);
      continue;
    }
    size_t at = run.at;
    bool joined = false;
    for (const placed_word& word : input.words) {
      const size_t end = word.place.at + word.place.size;
      const std::string_view text = std::string_view(input.text).substr(word.place.at, wide);
      // A title alone after it names nobody, and 和 is the surname: 和主任 of 中铁和主任. Nor
      // does a department alone, and 和 ends the name before it: 郑仲和 of 郑仲和行政部.
      const auto names_nobody = [&] {
        const std::string_view rest = std::string_view(input.text).substr(end, run.end - end);
        return is_listed_title(rest) || (rest.size() == department_size && ends_department(rest));
      };
      if (word.place.size != wide || !is_one_of(conjunctions, text) ||
          word.place.at < at + 2 * wide || end + 2 * wide > run.end || names_nobody()) {
        continue;
      }
      runs.push_back({at, word.place.at, true, true});
      at = end;
      joined = true;
    }
    // 王伟经理电力公司李芳: a person and its title, and another person after them.
    for (size_t next = 2; next < input.words.size(); ++next) {
      const placed_word& first = input.words[next - 2];
      const placed_word& title = input.words[next - 1];
      const size_t cut = title.place.at + title.place.size;
      if (first.kind != word_kind::person || title.kind != word_kind::title) continue;
      const bool person_later = std::ranges::any_of(input.words, [&](const placed_word& word) {
        return word.kind == word_kind::person && word.place.at >= cut &&
               word.place.at + word.place.size <= run.end;
      });
      if (first.place.at + first.place.size == title.place.at && first.place.at >= at &&
          cut < run.end && person_later) {
        runs.push_back({at, cut, true});
        at = cut;
      }
    }
    // Most runs are a bare name, too short for two.
    const size_t titled = run.end - at >= 4 * wide ? find_second_titled_surname(input, run, at) : 0;
    if (titled) {
      runs.push_back({at, titled, true});
      at = titled;
    }
    // 王伟李芳电力公司: two persons that the engine found side by side are two people. Where the
    // second is a doubled given name, the first ends with its surname, and they part before it:
    // 张伟 and 李丽丽 of 张伟李丽丽, which the engine reads as 张伟李 and a place 丽丽, and 国寿
    // and 陶季季 of 国寿陶季季.
    for (size_t next = 1; next < input.words.size(); ++next) {
      const placed_word& first = input.words[next - 1];
      const placed_word& second = input.words[next];
      const size_t met = second.place.at;
      if (first.kind != word_kind::person || first.place.at + first.place.size != met ||
          second.place.size == wide) {
        continue;
      }
      const bool doubled = halves_doubled_name(input, run, met + wide);
      // 妈妈 of 丁建刚妈妈 is how the person is called, not a given name.
      const bool doubled_alone =
          doubled && second.place.size == 2 * wide && second.kind != word_kind::title &&
          !is_listed_title(std::string_view(input.text).substr(met, second.place.size));
      if (second.kind != word_kind::person && !doubled_alone) continue;
      const size_t cut = doubled ? met - wide : met;
      // The engine reads a class into a person: 高二冯 of 高二冯建刚.
      const bool in_class =
          first.place.at == run.at &&
          class_size(std::string_view(input.text).substr(run.at, run.end - run.at)) > 0;
      if (!in_class && first.place.at >= at && met + second.place.size <= run.end &&
          cut > first.place.at + wide && !heads_a_firm(input, met + second.place.size, run)) {
        runs.push_back({at, cut, true});
        at = cut;
      }
    }
    runs.push_back({at, run.end, run.listed || at != run.at, joined && at != run.at});
    // The first of the people keeps what is before the run.
    runs[first_of_run].lettered = run.lettered;
  }
  // A person parted from another has edges of its own.
  for (cut_run& run : runs) {
    const auto whole = std::ranges::find_if(
        input.runs, [&](const cut_run& old) { return old.at == run.at && old.end == run.end; });
    if (whole != input.runs.end()) {
      run.place_end = whole->place_end;
      continue;
    }
    place_listed_edges(input, run);
    measure_run(input, run);
  }
  input.runs = std::move(runs);
}

// Where the second of two people begins that a run holds from `at` to its end, each a surname and
// a title, or 0: 李总 of 王总李总 and 李主任 of 王经理李主任, which the engine reads as four words.
// A relation is as often how a firm's name ends: 康师傅梅姐 is 梅姐 of 康师傅. The caller hands it
// runs of four characters or more, and a longer one than two titles make is one person's.
size_t contact_expand_impl::find_second_titled_surname(const cut_input& input, const cut_run& run,
                                                       size_t at) const {
  const std::string_view text(input.text);
  if (run.end - at > 2 * (wide + longest_title) || !family_name_.contains(text.substr(at, wide))) {
    return 0;
  }
  for (size_t second = at + 2 * wide; second + 2 * wide <= run.end; second += wide) {
    if (family_name_.contains(text.substr(second, wide)) &&
        title_.contains(text.substr(at + wide, second - at - wide)) &&
        title_.contains(text.substr(second + wide, run.end - second - wide)) &&
        input.is_edge(second, run, true)) {
      return second;
    }
  }
  return 0;
}

// A word that reaches across runs is no reading of either: the engine reads 王齐/王义彬 as one
// person, and 【九阳】胡端甫 as one word of a place and a person, which would leave both runs
// without a word. The runs that such a word reaches are read again alone, which few contacts need.
void contact_expand_impl::read_crossed_runs_alone(cut_input& input) const {
  const auto run_of = [&](size_t at) {
    return static_cast<size_t>(
        std::ranges::find_if(input.runs, [&](const cut_run& run) { return at < run.end; }) -
        input.runs.begin());
  };
  std::vector<bool> read_again(input.runs.size());
  bool crossed = false;
  for (const placed_word& word : input.words) {
    const size_t first = run_of(word.place.at);
    const size_t last = run_of(word.place.at + word.place.size - wide);
    for (size_t run = first; run <= last && first != last; ++run) read_again[run] = true;
    crossed = crossed || first != last;
  }
  if (!crossed) return;
  std::vector<placed_word> words;
  for (size_t at = 0; at < input.runs.size(); ++at) {
    const cut_run& run = input.runs[at];
    if (!read_again[at]) {
      std::ranges::copy_if(input.words, std::back_inserter(words), [&](const placed_word& word) {
        return run.at <= word.place.at && word.place.at + word.place.size <= run.end;
      });
      continue;
    }
    const std::string_view text = std::string_view(input.text).substr(run.at, run.end - run.at);
    const std::optional<seg_items> alone = segment(text);
    if (!alone) continue;
    for (placed_word word : place_words(text, *alone)) {
      word.place.at += run.at;
      words.push_back(word);
    }
  }
  input.words = std::move(words);
}

// Digits count what follows them, and the character after them is what they count, a zone, a
// floor or a block, where a rarer surname would begin a name before a common one: 区 and 章飞 of
// 5区章飞, 楼 and 康宁 of 3楼康宁, which the engine reads as one person, 康 of 3楼康经理 and 段 of
// 5区段主管, which it reads as a person or a word before the title, and 段卫东 of 5区段卫东, which
// it reads as a word and a person after it. 王建国 of 3王建国 and 刘德华 of 2刘德华 begin with one
// of the commonest surnames and stay whole.
void contact_expand_impl::read_counter_after_digits(cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  const auto first = std::ranges::find_if(
      input.words, [&](const placed_word& word) { return word.place.at == run.at; });
  if (first == input.words.end() || !family_name_.contains(text.substr(run.at, wide)) ||
      !is_rarer_before(text.substr(run.at, 2 * wide), text.substr(run.at + wide, wide),
                       common_surnames_)) {
    return;
  }
  const auto next = std::next(first);
  const bool has_next = next != input.words.end();
  // The surname alone before a title that ends the run: 康 of 3楼康经理.
  if (first->place.size == 2 * wide && has_next && next->kind == word_kind::title &&
      next->place.at + next->place.size == run.end) {
    *first = {.place = {run.at + wide, wide}, .kind = word_kind::other};
    input.words.insert(first, {.place = {run.at, wide}, .kind = word_kind::other});
    return;
  }
  size_t end = 0;  // Where the person ends.
  if (first->place.size == 3 * wide && first->kind == word_kind::person) {
    end = run.at + 3 * wide;
  } else if (first->place.size == 2 * wide && first->kind != word_kind::person && has_next &&
             next->place.size == longest_given_name && next->kind == word_kind::person) {
    end = next->place.at + next->place.size;
    input.words.erase(next);
  } else {
    return;
  }
  *first = {.place = {run.at + wide, end - run.at - wide}, .kind = word_kind::person};
  input.words.insert(first, {.place = {run.at, wide}, .kind = word_kind::other});
}

// Most runs are too short to hold a place, a firm's short name and a name after them, and are
// settled without the words.
void contact_expand_impl::measure_run(const cut_input& input, cut_run& run) const {
  run.place_end = run.end - run.at >= 4 * wide ? find_place_end(input, run) : run.at;
}

// The engine reads 和 into one of two people, or into a word with a piece of one, as readily as it
// reads a surname into a given name: 和徐俊 of 陈忠勇和徐俊, 王宏民和 of 王宏民和游锡昆, 维和 of
// 顾祚维和薛继光. Beside a person of the engine's, it joins the two. So it does after a name that
// the engine does not know and reads in pieces, at the start of the run or after a firm (颜体 字 of
// 颜体字和商武, 世 尊 of 星辰世尊和李降), where a firm or place before the surname 和 is one word
// of its own (长沙 of 长沙和安琪).
void contact_expand_impl::part_at_conjunctions(cut_input& input) const {
  const std::string_view text(input.text);
  // Two people and 和 take five characters at least, and most contacts hold no 和 at all. The text
  // is ideographs alone, two bytes each.
  if (text.size() < 5 * wide) return;
  bool holds_one = false;
  for (size_t at = 0; at < text.size() && !holds_one; at += wide) {
    holds_one =
        conjunction_heads[static_cast<uint8_t>(text[at])] && character_of(conjunctions, text, at);
  }
  if (!holds_one) return;
  const auto person_at = [&](size_t at, bool ending) {
    return std::ranges::any_of(input.words, [&](const placed_word& word) {
      return word.kind == word_kind::person &&
             (ending ? word.place.at + word.place.size : word.place.at) == at;
    });
  };
  std::vector<placed_word> conjunctions_read;
  for (placed_word& word : input.words) {
    if (word.kind != word_kind::person && word.place.size != 2 * wide) continue;
    const size_t end = word.place.at + word.place.size;
    if (character_of(conjunctions, text, word.place.at) && word.place.size > 2 * wide &&
        (person_at(word.place.at, true) || reads_name_in_pieces(input, word) ||
         follows_firm_and_name(input, word))) {
      conjunctions_read.push_back({{word.place.at, wide}, word_kind::other});
      word.place.at += wide;
      word.place.size -= wide;
    } else if (character_of(conjunctions, text, end - wide) && person_at(end, false)) {
      conjunctions_read.push_back({{end - wide, wide}, word_kind::other});
      word.place.size -= wide;
    }
  }
  for (const placed_word& word : conjunctions_read) {
    input.words.insert(
        std::ranges::find_if(
            input.words, [&](const placed_word& other) { return other.place.at > word.place.at; }),
        word);
  }
}

// Whether the engine's person, which begins with 和, follows a surname and one character after a
// firm's short name, and a surname follows its 和: 唐充 and 德儒 of 华宇唐充和德儒, 文星 and 彭教
// of 星辰文星和彭教, which the engine reads 华宇唐 充 和德儒 and 星辰 文星 和彭教. Before a person
// surnamed 和, what ends as a body does is no name (中心 of 广东水利中心和安琪), and the lists tell
// a city: 南京 of 江苏南京和王芳.
bool contact_expand_impl::follows_firm_and_name(const cut_input& input,
                                                const placed_word& person) const {
  const std::string_view text(input.text);
  const size_t at = person.place.at;
  const auto run = std::ranges::find_if(
      input.runs, [&](const cut_run& within) { return within.at < at && at < within.end; });
  if (run == input.runs.end() || at < run->at + 2 * short_firm_size ||
      person.place.size < 3 * wide || !family_name_.contains(text.substr(at + wide, wide))) {
    return false;
  }
  const size_t name = at - 2 * wide;
  if (!family_name_.contains(text.substr(name, wide)) || is_stopword(text.substr(name, 2 * wide)) ||
      ends_firm(text.substr(run->at, at - run->at))) {
    return false;
  }
  // A person of the engine's that ends at the surname is the head of a name of three (海尔庄 of
  // 海尔庄建军和法敏), and a word of two that is no noun is no name (平安 of 中国平安和王芳).
  const placed_word* read = input.word_at(name, 2 * wide);
  return (!read || read->noun) && std::ranges::none_of(input.words, [&](const placed_word& word) {
           const size_t end = word.place.at + word.place.size;
           return (word.kind == word_kind::person && end == name) ||
                  (word.kind == word_kind::place_or_body && end > name && word.place.at < at);
         });
}

// Whether the engine's person begins after a name of two or three at the start of its run that the
// engine read as several words, none of them a place, body or title.
bool contact_expand_impl::reads_name_in_pieces(const cut_input& input,
                                               const placed_word& person) const {
  if (person.kind != word_kind::person) return false;
  const size_t at = person.place.at;
  const auto run = std::ranges::find_if(
      input.runs, [&](const cut_run& within) { return within.at < at && at < within.end; });
  if (run == input.runs.end()) return false;
  // The name begins the run or follows a word of two or more: 星辰 of 星辰世尊和李降.
  const auto read_in_pieces = [&](size_t from) {
    if (surname_size(std::string_view(input.text).substr(from, at - from)) == 0) return false;
    bool told = from == run->at;
    size_t pieces = 0;
    for (const placed_word& word : input.words) {
      const size_t end = word.place.at + word.place.size;
      told = told || (end == from && word.place.size > wide);
      if (word.place.at < from && from < end) return false;
      if (word.place.at < from || end > at) continue;
      if (word.kind != word_kind::other) return false;
      ++pieces;
    }
    return told && pieces > 1;
  };
  return (at >= run->at + 2 * wide && read_in_pieces(at - 2 * wide)) ||
         (at >= run->at + 3 * wide && read_in_pieces(at - 3 * wide));
}

// A firm's short name of two characters, after a place or at the start of a contact and before a
// name of two or three: 人保 of 唐山人保哥蓬, 交行 of 交行李必. No list holds such names, and the
// engine reads them into the person (格力薛 of 扬州格力薛平南, 储李鹏 of 邮储李鹏) or into a word
// across the surname (行李 of 交行李必) as readily as whole or apart. At the start of a contact,
// two characters that it reads whole or apart are a firm only before a name that nothing else
// tells (heads_a_stranger). A person that the engine reads from the firm's start to the end of
// the name stands: 欧阳小明 of 南京欧阳小明. Before a surname alone and a title, the engine's word
// across gives way to the firm where word_across_surname says so: 招行 of 招行李经理.
void contact_expand_impl::place_short_firm(cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  // A city that the lists leave out goes before the firm where the words tell it, as they tell
  // one before a name of two: 运城 of 运城人保巴拉.
  const size_t at = run.place_end == run.at && run.end - run.at >= 6 * wide
                        ? unread_place_end(input, run, run.end - 2 * wide)
                        : run.place_end;
  const size_t end = at + 2 * wide;
  // 的 joins what is before it to the person, and begins no firm: 康 of 中建的康敬德. Nor does a
  // character after letters or digits where the engine's person follows it, which ends the firm
  // that they begin: 栋 of B栋罗雨桐, but not 同 of 58同城洪主管.
  if (run.end < end + 2 * wide || text.substr(at, wide) == de) return;
  if (run.lettered && at == run.at &&
      std::ranges::any_of(input.words, [&](const placed_word& word) {
        return word.place.at == at + wide && word.kind == word_kind::person;
      })) {
    return;
  }
  const placed_word firm_read{.place = {at, 2 * wide},
                              .kind = word_kind::place_or_body,
                              .listed = true,
                              .short_firm = true};
  // Most often, the engine reads no word across the firm's end.
  if (std::ranges::none_of(input.words, [&](const placed_word& word) {
        return word.place.at < end && end < word.place.at + word.place.size;
      })) {
    // A firm of two and a name of three, and a title or nothing.
    constexpr size_t firm_and_name = 5 * wide;
    const size_t size = run.end - run.at;
    if (at == run.at && size >= firm_and_name && size <= firm_and_name + longest_title &&
        heads_a_stranger(input, run)) {
      std::erase_if(input.words, [&](const placed_word& word) {
        return word.place.at >= at && word.place.at + word.place.size <= end;
      });
      input.words.push_back(firm_read);
    }
    return;
  }
  // A surname and a title of the engine's after it that begin a run are the person, not a firm
  // before a name: 任院长 of 任院长京东, 斯主任 of 斯主任九阳.
  if (at == run.at && family_name_.contains(text.substr(at, wide)) &&
      std::ranges::any_of(input.words, [&](const placed_word& word) {
        return word.place.at == at + wide && word.kind == word_kind::title;
      })) {
    return;
  }
  // The firm's first character may stay a word of its own inside the firm: 招 of 招行李经理.
  if (placed_word* across = word_across_surname(input, run)) {
    *across = firm_read;
    return;
  }
  // At the start of a contact, what begins with a surname is a name (张王小明, 黄万福前台) unless
  // it ends as a firm does (招行), or a rarer surname begins it before one of the commonest and a
  // name of three: two such characters are a firm's short name more often than a surname and a
  // given character, as 国寿 of 国寿蔡立新. Before a name of two, they are as often the head of a
  // name of four (心月了然). A prefix begins a name: 小 of 小欧阳明.
  const std::string_view firm = text.substr(at, 2 * wide);
  const auto rare_before_common = [&] {
    return at == run.at && is_rarer_before(firm, text.substr(end, wide), commonest_surnames_) &&
           find_name_end(input, run) == end + 3 * wide;
  };
  if ((at == run.at && surname_size(firm) > 0 && !ends_firm(firm) && !rare_before_common()) ||
      is_listed_prefix(firm.substr(0, wide))) {
    return;
  }
  const size_t name_end = find_name_end(input, run);
  if (name_end < end + 2 * wide || name_end > end + 3 * wide) return;
  // A word of three is a firm or body of its own: 幼儿园 of 幼儿园周亮. Of two, it crosses into
  // the name at its surname, before a given name that is no other word: 李 of 行李, not 办 of
  // 总经办, 油 of 中石油 or 云 of 白云和尚. After a place, it crosses into a name of two, as the
  // one character that it would leave is no name unless a surname: 央 of 潍坊二中央珍, read 二,
  // 中央 and 珍, but not 油 of 中石油王经理; nor where that character ends a department, whose
  // head the word is: 采购 of 王国臣采购部. The engine's person that begins the firm and ends the
  // name is the person, and so is one that begins a run: 罗卓英 of 罗卓英前台, and 喜塔腊 of
  // 喜塔腊庆昀, where 塔腊庆 ends inside the name; but 储李鹏 of 邮储李鹏 ends where the name does,
  // and 国寿蔡 of 国寿蔡立新 takes the surname of the name after a firm.
  const std::string_view last = text.substr(end, wide);
  const bool given_is_a_word = std::ranges::any_of(input.words, [&](const placed_word& word) {
    return word.place.at > end && word.place.at < name_end && word.place.size > wide &&
           (word.kind == word_kind::other || word.kind == word_kind::title);
  });
  const bool at_surname = family_name_.contains(last) && !ends_firm(last) && !given_is_a_word;
  const bool leaves_one = at > run.at && name_end == end + 2 * wide &&
                          !family_name_.contains(text.substr(end + wide, wide)) &&
                          !ends_department(text.substr(run.at, name_end - run.at));
  // 邱瑞金 of 邱瑞金沈阳 is a name before a place, which is stored more often than a name whose
  // given name is a place, and the engine's person before another that it found is a name too,
  // unless the two that begin it read alone as a firm's short name does (heads_with_firm): 恒大
  // of 恒大毛仲安律师, which the engine reads as 恒大毛 and 仲安.
  const auto place_or_person_begins = [&](size_t from) {
    return std::ranges::any_of(input.words, [&](const placed_word& word) {
      return word.place.at == from &&
             (word.kind == word_kind::place_or_body || word.kind == word_kind::person);
    });
  };
  // heads_with_firm may ask the engine, so it is asked once at most, and only of a person that
  // crosses the firm's end from its start.
  std::optional<bool> firm_heads;
  const auto heads_with_firm_once = [&] {
    if (!firm_heads) firm_heads = heads_with_firm(input, run);
    return *firm_heads;
  };
  const auto crosses = [&](const placed_word& word) {
    const size_t word_end = word.place.at + word.place.size;
    if (word.listed || word.place.at < at || word.place.at >= end || word_end <= end) return false;
    if (word.kind != word_kind::person) {
      return word.place.size == 2 * wide && word_end == end + wide && (at_surname || leaves_one);
    }
    if (word.place.at != at) return at > run.at || word_end == name_end;
    return (at > run.at || (rare_before_common() &&
                            (!place_or_person_begins(word_end) || heads_with_firm_once()))) &&
           word_end != name_end;
  };
  if (std::ranges::none_of(input.words, crosses)) return;
  std::erase_if(input.words, crosses);
  input.words.push_back(firm_read);
}

// The engine reads a firm's short name as a person as readily as a name: 海信 of
// 王仲淮兰州海信律师, 康师傅 of 夏道隆长春康师傅老师, 李宁 of 崔敬默北京李宁总监. A contact names
// one person, so where the engine's person begins the run and a place follows it, a second person
// of the engine's between the place and a title that ends the run is the firm where the first
// works, and the title is the first's: 王律师, not 海律师. The place may be a listed city that the
// engine reads as a noun: 烟台 of 刘文杰烟台苏宁秘书.
void contact_expand_impl::read_firm_after_place(cut_input& input, const cut_run& run) const {
  // The engine's words lie in the order of the text, and these three are its own.
  const auto person = std::ranges::find_if(
      input.words, [&](const placed_word& word) { return word.place.at == run.at; });
  if (input.words.end() - person < 3 || person->kind != word_kind::person) return;
  const placed_word& place = person[1];
  placed_word& firm = person[2];
  const size_t title = firm.place.at + firm.place.size;
  const std::string_view text(input.text);
  if (person->place.size < 2 * wide || place.place.at != run.at + person->place.size ||
      place.place.size < 2 * wide || firm.place.at != place.place.at + place.place.size ||
      firm.kind != word_kind::person || firm.place.size < 2 * wide || firm.place.size > 3 * wide ||
      title >= run.end || run.end - title > longest_title) {
    return;
  }
  if ((place.kind == word_kind::place_or_body ||
       is_stopword(text.substr(place.place.at, place.place.size))) &&
      is_listed_title(text.substr(title, run.end - title))) {
    firm = {.place = firm.place, .kind = word_kind::other};
  }
}

// The engine reads a firm's short name after a surname and a title that begin a run as a person
// (国网 of 姜主管国网, 申通 of 毛主任申通), as it reads one after a place, or into a word with the
// title (经理人 of 顾经理人保), and it reads the surname and the title as one person (王先生 of
// 王先生华为). A contact names one person, and the surname with its title is the one that this
// names: the other is where they work.
void contact_expand_impl::read_firm_after_title(cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  const size_t title_at = run.at + wide;
  const size_t firm_at = run.end - short_firm_size;
  const auto read_at = [&](size_t at) {
    return std::ranges::find_if(input.words,
                                [&](const placed_word& word) { return word.place.at == at; });
  };
  const auto surname = read_at(run.at);
  if (surname == input.words.end() || !family_name_.contains(text.substr(run.at, wide)) ||
      !is_listed_title(text.substr(title_at, firm_at - title_at))) {
    return;
  }
  if (surname->kind == word_kind::person && surname->place.at + surname->place.size == firm_at) {
    *surname = {.place = {run.at, wide}, .kind = word_kind::other, .listed = true};
    input.words.insert(
        std::next(surname),
        {.place = {title_at, firm_at - title_at}, .kind = word_kind::title, .listed = true});
  } else if (surname->place.size != wide || surname->kind == word_kind::person) {
    return;
  }
  const auto title = read_at(title_at);
  if (title == input.words.end()) return;
  const size_t title_end = title->place.at + title->place.size;
  if (title_end == firm_at) {
    const auto firm = read_at(firm_at);
    if (firm != input.words.end() && firm->kind == word_kind::person &&
        firm->place.size == short_firm_size) {
      *firm = {.place = firm->place, .kind = word_kind::other};
    }
    return;
  }
  if (title_end <= firm_at || title_end >= run.end || title->kind == word_kind::person) return;
  // The words after the title's are the firm's, and the run ends with them.
  *title = {.place = {title_at, firm_at - title_at}, .kind = word_kind::title, .listed = true};
  const placed_word firm{.place = {firm_at, short_firm_size},
                         .kind = word_kind::place_or_body,
                         .listed = true,
                         .short_firm = true};
  const auto after = std::next(title);
  const auto last = std::ranges::find_if(
      after, input.words.end(), [&](const placed_word& word) { return word.place.at >= run.end; });
  input.words.insert(input.words.erase(after, last), firm);
}

// One character and 哥 or 姐 that end a run after a firm's short name of two or three are what
// colleagues are called by: 澍哥 of 蒙牛澍哥 and 翰姐 of 五粮液翰姐. No list holds such firms, and
// the engine reads the character into a person with the firm (蒙牛澍) or into a word across (大夫
// of 恒大夫姐), or leaves the firm a word that tells nothing (中粮 of 中粮麒哥). After one of the
// commonest surnames, the character and 哥 are the surname and how it is called (王哥 of 华为王哥),
// and a firm that begins with one, or with a prefix, is as often the head of a name (张建华姐,
// 阿宝明哥). Returns whether the firm was placed as a word that tells where the name begins; the
// caller hands it only runs of four or five that end in 哥 or 姐, and the engine is asked again
// only for those whose firm it does not read whole.
bool contact_expand_impl::place_firm_before_nickname(cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  const size_t end = run.end - nickname_size;
  const std::string_view firm = text.substr(run.at, end - run.at);
  // A listed relation is no nickname, and the character before it is the surname that it follows:
  // 周大姐 of 物业周大姐. So is a given name that the kinship character ends: 于亚姐 of 附中于亚姐.
  if (is_listed_title(text.substr(end, nickname_size)) ||
      !may_head_nickname(firm, text.substr(end, wide)) ||
      (ends_kinship_name(text.substr(end, wide), text.substr(end + wide, wide)) &&
       family_name_.contains(text.substr(end - wide, wide)))) {
    return false;
  }
  const placed_word* read = nullptr;
  bool person_begins = false;
  for (const placed_word& word : input.words) {
    // The engine's person of the two stays (相哥 of 中兴相哥), and so does one that holds them
    // after a word of two that it reads, as a name after a department (韩多哥 of 仓库韩多哥); one
    // from the firm's last character takes the firm's: 保曦姐 of 人保曦姐.
    const size_t from = word.place.at;
    if (word.kind == word_kind::person && from <= end && from + word.place.size == run.end &&
        (from == end || (from == run.at + 2 * wide && input.word_at(run.at, 2 * wide)))) {
      return false;
    }
    if (word.place.at == run.at && word.place.size == firm.size()) read = &word;
    person_begins = person_begins || (word.place.at == run.at && word.kind == word_kind::person);
  }
  // Asked alone, the engine reads a firm as one word (蒙牛 of 蒙牛澍哥) or as words apart (恒 and
  // 大 of 恒大夫姐, 海底 and 捞 of 海底捞推哥), and the head of a name as a person, or apart where
  // it reads a person from the head in the contact: 俞建华 of 俞建华哥. A place tells already.
  if (read) {
    if (read->kind != word_kind::other) return false;
  } else {
    const std::optional<size_t> words = count_words_of_nobody(firm);
    if (!words || (*words > 1 && person_begins)) return false;
  }
  place_firm_heading(input, run, end);
  return true;
}

// The firm's short name or role from the run's start to `end`, in place of the words that the
// engine began there, which read a piece of it into the name.
void contact_expand_impl::place_firm_heading(cut_input& input, const cut_run& run, size_t end) {
  std::erase_if(input.words, [&](const placed_word& word) {
    return word.place.at >= run.at && word.place.at < end;
  });
  input.words.push_back({.place = {run.at, end - run.at},
                         .kind = word_kind::place_or_body,
                         .listed = true,
                         .short_firm = true});
}

// A surname and how it is addressed (先生, 女士, 小姐 or a relation) that end a run after a firm's
// short name or a role of two or three: 萧先生 of 比亚迪萧先生, 严姨 of 对门严姨, 陶大姐 of
// 保安陶大姐. The engine reads the surname into a person with the firm or its last character
// (保安陶, 门严), or reads the firm in characters apart, so that the firm and the surname pass
// for the head of a name of three. A surname alone is addressed so only where what is before it
// tells where the name begins: two or three characters that the lists cannot take for the head of
// a name (王建国先生), and that the engine, in the contact or asked alone, reads as no person
// (柴骥 of 柴骥程先生): as one word that is no place either (家政, 保安), or as words apart (中 and
// 交 of 中交张先生) before one of the commonest surnames. Before a rarer one, words apart are as
// often the head of a name: 里 and 查 of 里查德儿子. Returns whether the firm was placed; the
// caller hands it only runs of four characters to six, and the engine is asked again only for
// those of this shape whose firm it does not read whole.
bool contact_expand_impl::place_firm_before_addressed(cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  size_t address = longest_address;
  while (address >= wide) {
    const std::string_view word = text.substr(run.end - address, address);
    if (is_one_of(honorifics, word) || family_.contains(word)) break;
    address -= wide;
  }
  if (address < wide) return false;
  const size_t surname = run.end - address - wide;
  const bool commonest = commonest_surnames_.contains(text.substr(surname, wide));
  if (surname < run.at + 2 * wide || surname > run.at + 3 * wide ||
      !(commonest || common_surnames_.contains(text.substr(surname, wide)))) {
    return false;
  }
  // A listed city tells where a name begins already, and the name after it may be of two: 道王
  // of 北京道王先生. The engine's place of two is as often a firm's head: 比亚 of 比亚迪.
  const std::string_view firm = text.substr(run.at, surname - run.at);
  if (!may_head_name_as_firm(firm) || is_stopword(firm.substr(0, 2 * wide))) return false;
  // The engine's person that holds the surname after a word of two that it reads stays, as before
  // a nickname: 萧文姐 of 仓库萧文姐, where 文 would be the surname.
  if (input.word_at(run.at, 2 * wide) &&
      std::ranges::any_of(input.words, [&](const placed_word& word) {
        return word.kind == word_kind::person && word.place.at == run.at + 2 * wide &&
               word.place.at < surname && word.place.at + word.place.size == run.end;
      })) {
    return false;
  }
  const placed_word* read = input.word_at(run.at, firm.size());
  const bool person_begins = std::ranges::any_of(input.words, [&](const placed_word& word) {
    return word.place.at == run.at && word.kind == word_kind::person;
  });
  // Alone, the engine reads the head of a name as a person or a place (柴骥, 樊建 of 樊建华老婆),
  // or apart where it reads a person from the head in the contact.
  if (read) {
    if (read->kind != word_kind::other) return false;
  } else {
    const std::optional<seg_items> items = segment(firm);
    if (!items || items->empty() ||
        std::ranges::any_of(*items,
                            [&](const seg_item& item) {
                              const word_kind kind = kind_of(item);
                              return kind == word_kind::person || kind == word_kind::title ||
                                     (items->size() == 1 && kind != word_kind::other);
                            }) ||
        (items->size() > 1 && (person_begins || !commonest))) {
      return false;
    }
  }
  place_firm_heading(input, run, surname);
  return true;
}

// A name that begins a run before a firm's short name of two and a title or nothing: 曹志明 and
// 人保 of 曹志明人保律师. The engine reads the name's last character into a person with the firm
// (明人保, 宁格力 of 上官宁格力队长), or the name's head into a person or a place that ends inside
// the firm (玄宗恒 of 王玄宗恒大书记, 华中 of 冯丽华中行经理), or the firm as a person of its own
// (国网 of 曾文静国网护士); or it reads the firm as a word, and a guess begins at the name's last
// character (德 of 薄有德聯想秘書). Asked for the name alone, it reads one person. Returns whether
// the name and the firm were placed; the caller hands it only runs of five characters to ten. The
// title is where the lists or the engine read one that ends the run, so most runs are passed by
// their words without a lookup; few are asked more than once: those of this shape that the engine
// reads so.
bool contact_expand_impl::place_name_before_short_firm(cut_input& input, const cut_run& run) const {
  // The engine reads 欧阳 as a place as readily as a surname.
  if (run.place_end > run.at + 2 * wide) return false;
  // No name begins with the end of a class after digits: 班 of 初二3班敖遂初爸爸.
  if (run.lettered) {
    const placed_word* first = input.word_at(run.at, wide);
    if (first && first->listed && first->kind == word_kind::place_or_body) return false;
  }
  bool titled = false;
  for (const placed_word& word : input.words) {
    if (word.kind != word_kind::title || word.place.at + word.place.size != run.end) continue;
    titled = true;
    // 主任 and 科主任 of 施一诺万科主任 both end the run, and either may tell where the name ends.
    if (word.place.at >= run.at + 2 * wide + short_firm_size &&
        word.place.at <= run.at + longest_person + short_firm_size &&
        place_name_ending_at(input, run, word.place.at - short_firm_size)) {
      return true;
    }
  }
  // Most runs of five are a name of three and a title: 黎祖衍医生.
  return !titled && run.end - run.at <= longest_person + short_firm_size &&
         place_name_ending_at(input, run, run.end - short_firm_size);
}

// Places a name that ends at `name_end`, and the firm's short name after it, where the text and
// the engine tell them. A name of three is the commonest, and one of two goes only where the run
// cannot hold a name of three, a firm and a title: 施一诺 of 施一诺万科主任, but 顾浩 of
// 顾浩人保助理.
bool contact_expand_impl::place_name_ending_at(cut_input& input, const cut_run& run,
                                               size_t name_end) const {
  const std::string_view text(input.text);
  const size_t name_size = name_end - run.at;
  // A name of four begins with a surname of two, and most runs with a title after their fourth
  // character are a firm of four, a name of two and the title: one look at the sets passes them.
  if (name_size == longest_person && !comp_name_.contains(text.substr(run.at, 2 * wide))) {
    return false;
  }
  const size_t surname = surname_size(text.substr(run.at, 3 * wide));
  if (surname == 0 || run.place_end > run.at + surname || name_size < surname + wide ||
      name_size > surname + longest_given_name || !may_end_name_before_firm(input, run, name_end) ||
      (name_size == 2 * wide && may_end_name_before_firm(input, run, run.at + 3 * wide)) ||
      !reads_name_before_firm(input, run, name_end) ||
      (name_size == 3 * wide && surname == wide && heads_with_firm(input, run))) {
    return false;
  }
  const size_t firm_end = name_end + short_firm_size;
  std::erase_if(input.words, [&](const placed_word& word) {
    return word.place.at < firm_end && run.at < word.place.at + word.place.size;
  });
  const auto after = std::ranges::find_if(
      input.words, [&](const placed_word& word) { return word.place.at >= firm_end; });
  const placed_word name{
      .place = {run.at, name_size}, .kind = word_kind::person, .tagged_person = true};
  const placed_word firm{.place = {name_end, short_firm_size},
                         .kind = word_kind::place_or_body,
                         .listed = true,
                         .short_firm = true};
  input.words.insert(input.words.insert(after, name) + 1, firm);
  return true;
}

// Whether what passes for a name of three that begins a run is a firm's short name and the
// surname of the name after it: 国美 and 王 of 国美王育德主管, which the engine reads as 国美王 and
// a word, as it reads a given name that it does not know. A name after a firm is stored as often as
// a name before one. Where the engine reads the two as one word that is no person and the person
// of three after them, it has read the firm and the name: 蒙牛 and 牟道行 of 蒙牛牟道行老师, but
// 曹志 and 明人保 of 曹志明人保律师; so it has where it reads them as words apart before one of
// the commonest surnames, whatever begins them (韩 and 都 of 韩都周有人书记), or before a rarer
// common one where it reads them so with the name alone too (国 and 网 of 国网谭建平主管).
// Otherwise the two tell, asked alone: the engine reads a firm as one word of nobody (国美), or as
// words apart (恒 and 大) before one of the commonest surnames, and the head of a name as a person
// (柴骥 of 柴骥程). A firm that one of the commonest surnames begins reads as the head of a name in
// the contact (高宗 and 文国美 of 高宗文國美院長, as 李宁 and 袁厚堂 of 李宁袁厚堂科长) and alone
// as a person (李宁), and so does a firm that the engine knows as a name (国网); the two and the
// name asked together, without the title, tell them: 李宁 and 袁厚堂, but 高宗文 and 国美.
bool contact_expand_impl::heads_with_firm(const cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  const std::string_view head = text.substr(run.at, 2 * wide);
  const std::string_view surname = text.substr(run.at + 2 * wide, wide);
  const bool commonest = commonest_surnames_.contains(surname);
  const bool commonest_head = commonest_surnames_.contains(head.substr(0, wide));
  if (!may_be_short_firm(head)) return false;
  const placed_word* person = input.word_at(run.at + 2 * wide, 3 * wide);
  const auto of_nobody = [](const placed_word* word) {
    return word && word->kind != word_kind::person && word->kind != word_kind::title;
  };
  const bool read_apart = person && person->kind == word_kind::person &&
                          of_nobody(input.word_at(run.at, wide)) &&
                          of_nobody(input.word_at(run.at + wide, wide));
  if (person && person->kind == word_kind::person) {
    const placed_word* firm = input.word_at(run.at, 2 * wide);
    if ((!commonest_head && firm && firm->kind == word_kind::other) || (commonest && read_apart)) {
      return true;
    }
  }
  if (!common_surnames_.contains(surname)) return false;
  if (!commonest_head) {
    const std::optional<size_t> words = count_words_of_nobody(head);
    if (words) return *words == 1 || (*words == 2 && commonest);
  }
  return reads_firm_before_name(text.substr(run.at, 5 * wide), commonest || read_apart);
}

// Whether the engine, asked for a firm's short name of two and a name of three alone, reads the
// name as one person after one word that is no person or title, or after two such words where
// `apart` allows them.
bool contact_expand_impl::reads_firm_before_name(std::string_view text, bool apart) const {
  const std::optional<seg_items> items = segment(text);
  if (!items || items->size() < 2 || items->back().word != text.substr(short_firm_size) ||
      kind_of(items->back()) != word_kind::person) {
    return false;
  }
  const bool firm_of_nobody =
      std::ranges::none_of(std::span(*items).first(items->size() - 1), [&](const seg_item& item) {
        const word_kind kind = kind_of(item);
        return kind == word_kind::person || kind == word_kind::title;
      });
  return firm_of_nobody && (items->size() == 2 || apart);
}

// Whether the text allows a name to end at `name_end` before a firm's short name and a title
// that ends the run, or nothing. A name of two before two characters is as often a name of four
// (欧阳小明), and one character after them as often ends a nickname (丽哥 of 碧桂园丽哥). A firm
// holds no 的 (海的 of 崔文海的秘书) and begins with no prefix (小龙 of 国网小龙书记). Nor is it a
// person of the engine's after 和 that the engine reads alone, which joins two people: 王伟 and
// 李娜 of 王伟和李娜经理, though the engine reads 王伟和 alone as one person; but 任春和 of
// 任春和华为主管. Nor is it a given name that a kinship character ends: 招弟 of 格力王招弟.
bool contact_expand_impl::may_end_name_before_firm(const cut_input& input, const cut_run& run,
                                                   size_t name_end) const {
  const std::string_view text(input.text);
  const size_t firm_end = name_end + short_firm_size;
  if (firm_end > run.end) return false;
  if (character_of(conjunctions, text, name_end - wide) && input.word_at(name_end - wide, wide)) {
    const placed_word* read = input.word_at(name_end, short_firm_size);
    if (read && read->kind == word_kind::person) return false;
  }
  const std::string_view firm = text.substr(name_end, short_firm_size);
  if (ends_kinship_name(firm.substr(0, wide), firm.substr(wide))) return false;
  const std::string_view title = text.substr(firm_end, run.end - firm_end);
  if (title.empty()) return name_end >= run.at + 3 * wide;
  return title.size() >= 2 * wide && title.size() <= longest_title && is_listed_title(title) &&
         firm.find(de) == std::string_view::npos && !is_listed_prefix(firm.substr(0, wide));
}

// Whether the engine's reading of the run, and of the name alone, tell a name that ends at
// `name_end` before a firm's short name. A word of the engine's across the firm's end makes a
// firm of three of it (康师傅 of 上官粹中康师傅), and one from the name's last character to the
// firm's end a firm or department of three (京东方 of 王伟京东方经理, 采购部 of 夏杰采购部律师),
// but a title may begin inside the firm (科主任 of 叶斌万科主任). A run with no title is a bare
// name as often (董鄂舒里琿, 刘明安不花), and goes only where the engine reads a person across the
// name's end and the firm alone as one word, or where its words tell the firm of a bare run.
bool contact_expand_impl::reads_name_before_firm(const cut_input& input, const cut_run& run,
                                                 size_t name_end) const {
  const size_t firm_end = name_end + short_firm_size;
  bool person_across = false;
  bool into_firm = false;  // A word from inside the name ends inside the firm.
  bool firm_read = false;  // The firm is one word that is no person or title.
  bool firm_as_person = false;
  bool title_across = false;  // A title from the firm's last character ends the run: 科主任.
  for (const placed_word& word : input.words) {
    const size_t end = word.place.at + word.place.size;
    const bool title_from_firm =
        word.kind == word_kind::title && word.place.at == name_end + wide && end == run.end;
    if ((word.place.at < firm_end && firm_end < end && !title_from_firm) ||
        (word.place.at + wide == name_end && end == firm_end && word.kind != word_kind::person)) {
      return false;
    }
    title_across = title_across || title_from_firm;
    if (word.place.at == name_end && end == firm_end) {
      firm_read = word.kind != word_kind::person && word.kind != word_kind::title;
      firm_as_person = word.kind == word_kind::person;
    }
    if (!word.listed && word.place.at >= run.at && word.place.at < name_end && name_end < end &&
        end <= firm_end) {
      person_across = person_across || word.kind == word_kind::person;
      into_firm = into_firm || (word.kind != word_kind::person && end < firm_end);
    }
  }
  const bool titled = firm_end < run.end;
  const std::string_view text(input.text);
  if (!titled && !person_across && tells_firm_after_bare_name(input, run, name_end)) {
    return one_word_kind(text.substr(run.at, name_end - run.at)) == word_kind::person;
  }
  if (!(person_across || (titled && (into_firm || firm_read || firm_as_person || title_across)))) {
    return false;
  }
  // The engine reads a firm's short name as a person as readily as a name, and the name before
  // it in pieces: 国网 of 曾文静国网护士. Otherwise it reads the firm alone as one word, or apart
  // where it reads a person across before a title: 人保 of 曹志明人保律师, but not 底捞 of
  // 明月海底捞教授, which 海底 crosses. So it reads the firm that the lists read into a title:
  // 万科 of 叶斌万科主任, but not 明副 of 王小明副经理. The firm is asked first, as it tells most
  // bare names apart from a name and a firm.
  if (!firm_as_person) {
    const std::optional<size_t> words =
        count_words_of_nobody(text.substr(name_end, short_firm_size));
    const bool title_inside =
        titled && is_listed_title(text.substr(name_end + wide, run.end - name_end - wide));
    if (!words || (*words != 1 && !(titled && person_across && !title_inside))) return false;
  }
  return one_word_kind(text.substr(run.at, name_end - run.at)) == word_kind::person;
}

// Whether the engine's words tell a firm's short name after a name that begins a run with no
// title: no word reaches across the name's end, and the firm is one noun (阿里 of 戴表元阿里) or a
// surname that the engine reads as a noun, as it reads surnames alone, and a character (恒 and 大
// of 李春春恒大), which would make a second person of the firm beside the name. A place after a
// name is one of its own, and a word of place, a pronoun or a verb begins no firm (中 of
// 万寿行中仁, 那 of 萨哩波那娑), nor does what is no surname (里 of 董鄂舒里琿) or is a surname of
// two (上官 of 海尔老上官). A name that none of the common surnames begins, before one of the
// commonest, is as often a firm's short name before a name (国寿 of 国寿袁新华), unless the two
// after its surname are one doubled given name (子子 of 晁子子中粮). A surname and a title are
// no name, but the person of read_firm_after_title (王先生 of 王先生华为). The caller asks the
// engine for the name alone.
bool contact_expand_impl::tells_firm_after_bare_name(const cut_input& input, const cut_run& run,
                                                     size_t name_end) const {
  const std::string_view text(input.text);
  const size_t firm_end = name_end + short_firm_size;
  const std::string_view head = text.substr(run.at, 2 * wide);
  const std::string_view third = text.substr(run.at + 2 * wide, wide);
  if (comp_name_.contains(text.substr(name_end, short_firm_size)) ||
      is_listed_title(text.substr(run.at + wide, name_end - run.at - wide)) ||
      (!common_surnames_.contains(head.substr(0, wide)) &&
       is_rarer_before(head, third, commonest_surnames_) && head.substr(wide) != third)) {
    return false;
  }
  bool firm_noun = false;
  size_t apart = 0;  // The firm's characters that the engine reads as words of one.
  bool surname_noun = false;
  for (const placed_word& word : input.words) {
    const size_t end = word.place.at + word.place.size;
    if (word.place.at < name_end && name_end < end) return false;
    if (word.place.at == name_end && end == firm_end) {
      firm_noun = word.kind == word_kind::other && word.noun;
    }
    if (word.place.size == wide && word.place.at >= name_end && end <= firm_end) {
      ++apart;
      surname_noun = surname_noun || (word.place.at == name_end && word.noun &&
                                      family_name_.contains(text.substr(name_end, wide)));
    }
  }
  return firm_noun || (apart == 2 && surname_noun);
}

// The engine's word that reads a surname alone, before a title that ends the run, into the firm's
// short name of two before it, after a place or at a run's start, and gives way to the firm; or
// null. It is a person with the firm (格力董 of 格力董总), a person with the firm's last character
// (保王 of 人保王经理) or another word with that character (行李 of 招行李经理). The lists cannot
// tell such a firm from the head of a name of three before a title, which is the commoner
// (柴骥程总, 古文德医生). So the firm goes only where none of the commonest surnames begins it, as
// before a name of three (国寿蔡立新), and the engine tells. Before one of the commonest surnames,
// asked for the two characters alone, it reads a firm as one word of another kind than a person
// or a place (格力, 平安, 招行), and the head of a name as a person, apart or a word of another
// kind (柴骥, 古文). 中山 of 中山王总 may be the city, but is as often the head of the name. The
// engine's person from the firm's last character is the surname and a given name of one where
// that character is one of the commonest surnames (张伟 of 大张伟经理), and the firm's otherwise.
// Where that does not tell, and before a rarer surname of the common ones, the surname after a
// firm begins a person of its own where the given name is left unsaid (unsaid_name_begins): 国网
// of 国网王经理, which the engine reads alone as a person, and 格力 of 格力鲍科长. Few contacts
// are asked more than once: those of this shape that the engine reads across.
contact_expand_impl::placed_word* contact_expand_impl::word_across_surname(
    cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  const size_t at = run.place_end;
  const size_t end = at + 2 * wide;
  const size_t title = end + wide;
  if (run.end <= title || run.end > title + longest_title ||
      !title_.contains(text.substr(title, run.end - title))) {
    return nullptr;
  }
  // A word of three that is no person is one of its own: 十余年 of 十余年总.
  placed_word* read = nullptr;
  for (placed_word& word : input.words) {
    if (!word.listed && word.place.at + word.place.size == title &&
        (word.place.at == at ? word.kind == word_kind::person : word.place.at == at + wide)) {
      read = &word;
    }
  }
  const std::string_view firm = text.substr(at, 2 * wide);
  const std::string_view surname = text.substr(end, wide);
  if (!read || !is_rarer_before(firm, surname, common_surnames_) ||
      is_listed_prefix(firm.substr(0, wide))) {
    return nullptr;
  }
  // Letters or digits before the two begin the firm that they end, as a place before them tells
  // where a firm begins: 同城 of 58同城石主管.
  if (run.lettered && at == run.at) return read;
  if (commonest_surnames_.contains(surname)) {
    if (read->kind == word_kind::person && read->place.at > at) {
      return commonest_surnames_.contains(firm.substr(wide)) ? nullptr : read;
    }
    const std::optional<word_kind> kind = one_word_kind(firm);
    if (kind && *kind != word_kind::person && *kind != word_kind::place_or_body) return read;
    return unsaid_name_begins(firm, surname, false) ? read : nullptr;
  }
  // Before a rarer surname, the firm's kind of word tells only where none of the common surnames
  // begins the two: the head of a name of three that one of them begins is read so too (古文 of
  // 古文德医生).
  const bool kind_tells = !common_surnames_.contains(firm.substr(0, wide));
  return unsaid_name_begins(firm, surname, kind_tells) ? read : nullptr;
}

// Whether two characters begin with none of the commonest surnames, and what follows them with
// one of `surnames`: 国寿 and 蔡 of 国寿蔡立新. A compound surname begins a name.
bool contact_expand_impl::is_rarer_before(std::string_view pair, std::string_view next,
                                          const word_set& surnames) const {
  return !commonest_surnames_.contains(pair.substr(0, wide)) && surnames.contains(next) &&
         !comp_name_.contains(pair);
}

// Whether the two characters that begin a run of five, or of five and a title, are a firm's short
// name before a name of three that no surname begins and that the engine does not know: 长虹 of
// 长虹让雷诺, and 滴滴 of 滴滴让雷诺, which the engine reads apart. One of the commonest surnames
// begins a name instead (高宗 of 高宗纯皇帝), and a word of the engine's after them is no
// stranger's name (宽带 of 长城宽带), nor is what ends a body (法务部阿强, 贝卡运营部). A name of
// two after two characters is as often the end of a name of four (心月了然).
bool contact_expand_impl::heads_a_stranger(const cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  const size_t end = run.at + 2 * wide;
  const size_t name_end = end + 3 * wide;
  const std::string_view firm = text.substr(run.at, 2 * wide);
  if (commonest_surnames_.contains(firm.substr(0, wide)) ||
      surname_size(text.substr(end, 2 * wide)) > 0 || surname_size(firm) == 2 * wide ||
      (name_end < run.end && !is_listed_title(text.substr(name_end, run.end - name_end)))) {
    return false;
  }
  const placed_word* word = input.word_at(run.at, 2 * wide);
  const bool read_as_firm = word
                                ? word->kind != word_kind::person && word->kind != word_kind::title
                                : input.word_at(run.at, wide) && input.word_at(run.at + wide, wide);
  return read_as_firm && !input.word_at(end, name_end - end) &&
         std::ranges::none_of(input.words,
                              [&](const placed_word& other) {
                                return other.kind == word_kind::person && other.place.at >= end &&
                                       other.place.at < name_end;
                              }) &&
         !ends_firm(text.substr(run.at, 3 * wide)) && !ends_firm(text.substr(end, 3 * wide)) &&
         !is_listed_prefix(firm.substr(0, wide));
}

// 小 or 老 at the start of a run calls a person by the surname after it, which the engine reads
// into a person with a city or a body that follows: 吴西安 of 老吴西安. The surname is the
// caller's, and the rest a word of its own; 王建国 of 小王建国 stays whole. A firm's short name
// that no list holds is read into the person (罗格力 of 小罗格力), as a given name would be.
void contact_expand_impl::place_caller(cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  if (run.end - run.at < 4 * wide || !begins_with_caller(text.substr(run.at))) return;
  read_caller_before_person(input, run);
  const auto person = std::ranges::find_if(input.words, [&](const placed_word& word) {
    return word.place.at == run.at + wide && word.kind == word_kind::person;
  });
  if (person == input.words.end()) return;
  const std::string_view named = text.substr(person->place.at, person->place.size);
  const size_t surname = surname_size(named);
  if (surname == 0 || named.size() != surname + 2 * wide ||
      !names_place_or_firm(named.substr(surname))) {
    return;
  }
  const placed_word rest{{person->place.at + surname, 2 * wide}, word_kind::place_or_body};
  *person = {{person->place.at, surname}, word_kind::other};
  input.words.insert(person + 1, rest);
}

// The engine reads a caller and a surname as one word (小熊, 小孔), and the given name after it as
// a person of its own, or as two characters that are no word: 熊素敬 of 小熊素敬 and 孔守正 of
// 小孔守正 are the person, whom the prefix calls. Two such characters that a caller begins call
// someone else by a surname. A word that the lists put after names is no caller and surname: 老公
// of 老公王伟 is who 王伟 is to the user, not 老 before 公王伟.
void contact_expand_impl::read_caller_before_person(cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  const auto called = std::ranges::find_if(input.words, [&](const placed_word& word) {
    return word.place.at == run.at && word.place.size == 2 * wide &&
           word.kind != word_kind::person && !word.listed;
  });
  if (called == input.words.end() || surname_size(text.substr(run.at + wide, wide)) != wide ||
      is_listed_suffix(text.substr(run.at, 2 * wide))) {
    return;
  }
  const size_t given_at = run.at + 2 * wide;
  const placed_word* given = input.word_at(given_at, longest_given_name);
  const placed_word* first = input.word_at(given_at, wide);
  const placed_word* second = input.word_at(given_at + wide, wide);
  const bool in_characters = first && second && first->kind == word_kind::other &&
                             second->kind == word_kind::other &&
                             !begins_with_caller(text.substr(given_at));
  if ((!in_characters && !(given && given->kind == word_kind::person)) ||
      given_at + longest_given_name != find_name_end(input, run)) {
    return;
  }
  // The words lie in the order of the text, and the given name's first begins after the caller's.
  *called = {.place = {run.at, wide}, .kind = word_kind::other};
  const auto person = called + 1;
  *person = {.place = {run.at + wide, 3 * wide}, .kind = word_kind::person};
  if (in_characters) input.words.erase(person + 1);
}

// Whether two characters after a surname name a place or a firm rather than a given name: 西安,
// or a body that the engine knows, but not 建国 or 永昌, which it knows as places too. The places
// that people store beside a name are the listed cities, and an unlisted place of two is as often
// a given name.
bool contact_expand_impl::names_place_or_firm(std::string_view word) const {
  if (is_stopword(word)) return true;
  const std::optional<seg_items> items = segment(word);
  return items && items->size() == 1 && items->front().word == word && items->front().tag == "nt";
}

// Whether a province's one-character name that the engine reads alone begins the run, as a place
// before what follows it: 沪 of 沪熊敦常, but not 京 of 京东; and one that is a surname too, where
// the engine's person of three that begins with a common surname ends the run: 黑 of 黑王儒珍, but
// not 桂 of 桂慎恒大, whose person takes a firm's short name.
bool contact_expand_impl::begins_with_province(const cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  const uint8_t head = static_cast<uint8_t>(text[run.at]);
  if (run.end - run.at <= wide || !(province_heads[head] || province_surname_heads[head]) ||
      !input.word_at(run.at, wide)) {
    return false;
  }
  // 川 of 川大俞恭人 begins the university's short name.
  if (text.substr(run.at + wide, wide) == university_ending) return false;
  if (character_of(province_short_names, text, run.at)) return true;
  const placed_word* person = input.word_at(run.at + wide, 3 * wide);
  return run.end - run.at == 4 * wide && character_of(province_surnames, text, run.at) && person &&
         person->kind == word_kind::person &&
         common_surnames_.contains(text.substr(run.at + wide, wide));
}

// Where the place that begins a run ends, or the run's start: 扬州 of 扬州格力薛平南, and 义乌市,
// which the engine reads as 义乌 and 市, or a province's name of one character: 沪 of 沪熊敦常.
size_t contact_expand_impl::find_place_end(const cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  size_t end = run.at;
  for (const placed_word& word : input.words) {
    if (word.place.at == run.at && word.place.size > wide && !word.short_firm &&
        (word.kind == word_kind::place_or_body ||
         is_stopword(text.substr(word.place.at, word.place.size)))) {
      end = std::max(end, run.at + word.place.size);
    }
  }
  // 局 of 河川局 is the body's, but not 社 of 咸阳社区.
  const auto ends_place = [&](size_t at, bool or_body) {
    return at < run.end &&
           (character_of(place_endings, text, at) ||
            (or_body && ends_firm(text.substr(at, wide)))) &&
           input.is_edge(at + wide, run, true);
  };
  if (end == run.at && input.word_at(run.at, 2 * wide) && ends_place(run.at + 2 * wide, false)) {
    return run.at + 3 * wide;
  }
  if (end == run.at && begins_with_province(input, run)) return run.at + wide;
  return end > run.at && ends_place(end, true) ? end + wide : end;
}

// Where the name ends that the run ends with: before a listed title, relation or word, or at the
// run's end. A title of two or more before the title is whose the last is, and the name ends
// before both: 翁孺安 of 翁孺安老师司机, not 安老师; a title of one before it is as often the end
// of a given name (招弟 of 王招弟经理).
size_t contact_expand_impl::find_name_end(const cut_input& input, const cut_run& run) const {
  const std::string_view text(input.text);
  for (size_t size = std::min(longest_title, run.end - run.at); size >= wide; size -= wide) {
    const size_t end = run.end - size;
    const std::string_view word = text.substr(end, size);
    const bool title = is_listed_title(word);
    if (!title && !is_stopword(word) && !is_listed_suffix(word)) continue;
    for (size_t before = std::min(longest_title, end - run.at); before >= 2 * wide;
         before -= wide) {
      if (is_listed_title(text.substr(end - before, before))) return end - before;
    }
    return title ? end : label_start(text, run.at + 2 * wide, end);
  }
  return run.end;
}

// Whether listed words that overlap make the text one label: 新号 and 号码 of 新号码.
bool contact_expand_impl::is_joined_label(std::string_view text) const {
  if (text.size() < 3 * wide) return false;
  const size_t last = text.size() - 2 * wide;
  const std::string_view word = text.substr(last);
  return (is_stopword(word) || is_listed_suffix(word)) && label_start(text, 0, last) == 0;
}

// Where a listed word that begins at `at` begins, once a listed word of two that overlaps its
// first character joins it, no earlier than `earliest`: 新号 and 号码 of 程蓬新号码 are one label,
// 新号码, and 程蓬 is the person, not 程蓬新.
size_t contact_expand_impl::label_start(std::string_view text, size_t earliest, size_t at) const {
  while (at >= earliest + wide) {
    const std::string_view overlap = text.substr(at - wide, 2 * wide);
    if (!is_stopword(overlap) && !is_listed_suffix(overlap)) break;
    at -= wide;
  }
  return at;
}

// Whether a place and a firm's short name of two after it end at `end`: 海淀区小米, 淄博电台, and
// 桂林小米 where the lists know the city. The engine reads the firm as a word, or as two
// characters apart: 滴滴 of 唐山滴滴哥蓬. A longer word names a firm's trade, and its firm goes on:
// 浙大半导体厂. Without a place, two characters before a name are as often a name's own: 高宗 of
// 高宗纯皇帝.
bool contact_expand_impl::ends_short_firm(const cut_input& input, const cut_run& run,
                                          size_t end) const {
  const size_t at = run.place_end == run.at ? unread_place_end(input, run, end) : run.place_end;
  if (end >= run.end || at == run.at || at + 2 * wide != end) return false;
  if (const placed_word* firm = input.word_at(at, 2 * wide)) {
    return firm->kind != word_kind::person && firm->kind != word_kind::title;
  }
  // A character may have lost its word to the place: 国 of 岳阳国网藤森, which the engine reads
  // 岳阳国 and 网.
  return (input.word_at(at, wide) || input.word_at(at + wide, wide)) &&
         input.is_edge(at + wide, run, true) && input.is_edge(end, run, true);
}

// Where the place that begins a run ends though the engine reads it as a word of another kind, or
// the run's start. Many a city is such a word (大同 as an adverb, 张家界 as a noun), and the lists
// leave out those that are given names too. A word of two or three before a firm's short name is
// the city where a name of two ends the contact after them: the firm one word of the engine's or
// two characters that it reads apart (大同华润隐地, 大同国网隐地), but not a character that ends
// a department with the word (部 of 品质部哈比比); the name no word of the engine's but a noun,
// as it reads persons of its dictionary (藤森), and not 组织 of 世界学习组织.
size_t contact_expand_impl::unread_place_end(const cut_input& input, const cut_run& run,
                                             size_t end) const {
  if (end + 2 * wide != run.end || end < run.at + 4 * wide || end > run.at + 5 * wide) {
    return run.at;
  }
  const size_t firm = end - 2 * wide;
  const placed_word* place = input.word_at(run.at, firm - run.at);
  // The engine reads the firm's last character into a person with the name as readily as it
  // reads a surname into a given name: 保巴拉 of 运城人保巴拉. One of the commonest surnames there
  // is the person's (罗文谦 of 阿哈觉罗文谦), 和 joins two people (颜体字和商武), and a word that
  // names the people of a place may hold the firm's first character before a person of three:
  // 人 of 苏州人保詹姆斯.
  const std::string_view text(input.text);
  const placed_word* person = input.word_at(firm + wide, 3 * wide);
  const bool person_from_firm = person && person->kind == word_kind::person &&
                                !commonest_surnames_.contains(text.substr(firm + wide, wide)) &&
                                !character_of(conjunctions, text, firm + wide) &&
                                !character_of(after_places, text, firm - wide);
  const bool read_as_firm =
      input.word_at(firm, 2 * wide) ||
      (input.word_at(firm, wide) && (input.word_at(firm + wide, wide) || person_from_firm) &&
       !ends_firm(text.substr(run.at, firm + wide - run.at)));
  const placed_word* name = input.word_at(end, 2 * wide);
  const bool unread = place && place->kind == word_kind::other && !place->listed;
  return unread && read_as_firm && (!name || name->noun) ? firm : run.at;
}

// A listed word at either end of a run, such as a city, is a word even where the engine reads its
// edge into the name: 济南 of 济南斯拉夫, which the engine reads 济 and 南斯拉夫. So is a
// department that the engine reads whole alone.
void contact_expand_impl::place_listed_edges(cut_input& input, const cut_run& run) const {
  // The engine's longer reading of the same word stands: 云南省 of 云南.
  // A class at school is one whatever person the engine reads into it: 高二桑 of 高二桑切斯.
  const auto place = [&](size_t at, size_t size, word_kind kind = word_kind::place_or_body,
                         bool over_persons = false) {
    const size_t end = at + size;
    // A character of its own is the end of a person only if the engine does not read it so:
    // 家 of 白国良家, where the engine reads 良家, but not of 金虎家. 的 ends no name, and a noun
    // of two that the engine reads with it is a firm's: 美的 of 宇文遘美的. A word of two that
    // the engine reads right after its person is what follows the person, as a title is: 管家 of
    // 王伟管家, but not 良家 of 白国良家, nor 全总 of 黄镐全总, whose 总 is a title anywhere.
    const auto after_person = [&](const placed_word& word) {
      return word.kind == word_kind::other && word.place.size == 2 * wide &&
             !is_listed_title(std::string_view(input.text).substr(end - wide, wide)) &&
             std::ranges::any_of(input.words, [&](const placed_word& person) {
               return person.kind == word_kind::person &&
                      person.place.at + person.place.size == word.place.at;
             });
    };
    const auto longer = [&](const placed_word& word) {
      if (size == wide) {
        const std::string_view held =
            std::string_view(input.text).substr(word.place.at, word.place.size);
        const bool firm_with_de = word.noun && held.size() == 2 * wide && held.ends_with(de);
        return word.place.at < at && word.place.at + word.place.size >= end &&
               (word.kind == word_kind::person || is_listed_title(held) || firm_with_de ||
                after_person(word));
      }
      if (over_persons &&
          (word.kind == word_kind::person || (word.place.at == at && word.place.size == size &&
                                              word.kind != word_kind::place_or_body))) {
        return false;
      }
      return (word.place.at == at && word.place.size >= size) ||
             (word.place.at < at && word.place.at + word.place.size >= end);
    };
    if (std::ranges::any_of(input.words, longer)) return;
    std::erase_if(input.words, [&](const placed_word& word) {
      const size_t word_end = word.place.at + word.place.size;
      return (word.place.at < at && at < word_end) || (word.place.at < end && end < word_end) ||
             (word.place.at == at && word_end == end);
    });
    input.words.push_back({{at, size}, kind, true});
  };
  // 大学 of 台湾大学孙中山, which the engine reads 大 and 学孙中山. A firm's word is two
  // characters or more, and a character at least follows it.
  const std::string_view text(input.text);
  for (size_t at = run.at; at + 3 * wide <= run.end; at += wide) {
    if (!firm_word_heads[static_cast<uint8_t>(text[at])] ||
        !firm_word_seconds[static_cast<uint8_t>(text[at + 1])]) {
      continue;
    }
    for (const std::string_view ending : firm_words) {
      if (begins_at(text, at, ending) && at + ending.size() < run.end) {
        place(at, ending.size());
        at += ending.size() - wide;
        break;
      }
    }
  }
  // 高二 of 高二谢军, which the engine reads 高二谢 and 军, and 高三五班 of 高三五班藤森, which it
  // reads 高三, 五 and 班藤森.
  if (const size_t size = class_size(text.substr(run.at, run.end - run.at))) {
    read_after_class(input, run, run.at + size);
    place(run.at, size, word_kind::place_or_body, true);
  }
  // 班 right after digits ends a class whose number is written so, though the engine reads it into
  // the person after it: 班敖 of 初二3班敖遂初爸爸.
  if (run.lettered && run.end - run.at >= 3 * wide && text.substr(run.at, wide) == class_word) {
    place(run.at, wide, word_kind::place_or_body, true);
  }
  // 发小 of 发小许宗力, which the engine reads 发 and 小许, is who the person is to the user.
  for (size_t size = 3 * wide; size >= 2 * wide; size -= wide) {
    if (run.end - run.at < size + 2 * wide) continue;
    const std::string_view word = text.substr(run.at, size);
    if (is_stopword(word)) {
      place(run.at, size, word_kind::place_or_body, true);
      break;
    }
    if (is_listed_prefix(word)) {
      place(run.at, size, word_kind::other);
      break;
    }
  }
  for (size_t size = 3 * wide; size >= wide; size -= wide) {
    if (run.end - run.at < size + 2 * wide) continue;
    const std::string_view word = text.substr(run.end - size, size);
    if (is_stopword(word) || (size < 3 * wide && is_listed_suffix(word)) ||
        is_aged_relation(word)) {
      const size_t at = label_start(text, run.at + 2 * wide, run.end - size);
      place(at, run.end - at);
      break;
    }
    // 工程师 of 张百新工程师 holds no surname.
    if (is_listed_title(word)) {
      place(run.end - size, size, word_kind::title);
      break;
    }
  }
  // A department beside a person, that the engine reads across. A contact names one, and where a
  // run ends as one, its head is none: 科研 of 马丁科研处 begins the department, and 马丁科 is
  // nobody's. Before a name, the word across takes a surname (萨 of 医务科萨波), or the engine
  // reads the last character as a surname into the person (员姚文 of 快递员姚文盛), and a word
  // that takes anything else is the engine's reading: 科技 of 华为科技王伟, 科长 of 财务科长王伟.
  // A person that the engine reads in the head is a name before a word, 王伟 of 王伟办公电话.
  // A word of two that ends firms and bodies, most often a workplace, is read across after a name
  // as a department is: 之前 of 王撝之前台, 通车 of 林文通车间.
  const size_t size = run.end - run.at;
  const size_t workplace = run.end - workplace_size;
  if (size >= workplace_size + 2 * wide && size <= workplace_size + longest_person &&
      firm_pair_heads[static_cast<uint8_t>(text[workplace])] &&
      cuts_two_in_half(input, workplace) &&
      is_one_of(body_endings, text.substr(workplace, workplace_size))) {
    place(workplace, workplace_size);
  }
  // A department after a firm or body is one too where the engine reads its last character into
  // the surname after it: 科德 of 人民医院口腔科德护士. Its head is a word of the engine's, and a
  // surname and a character at least follow it.
  for (size_t at = run.at + 2 * wide; at + department_size + 2 * wide <= run.end; at += wide) {
    const size_t end = at + department_size;
    const std::string_view department = text.substr(at, department_size);
    const placed_word* head = input.word_at(at, department_size - wide);
    if (ends_department(department) && head && head->kind != word_kind::person &&
        cuts_two_in_half(input, end) && family_name_.contains(text.substr(end, wide)) &&
        reads_as_department(department)) {
      place(at, department_size);
      break;
    }
  }
  if (size < department_size + 2 * wide || size > department_size + longest_person) return;
  const std::string_view tail = text.substr(run.end - department_size, department_size);
  const std::string_view head = text.substr(run.at, department_size);
  if (ends_department(tail)) {
    if (cuts_two_in_half(input, run.end - department_size) && reads_as_department(tail)) {
      place(run.end - department_size, department_size);
    }
  } else if ((ends_department(head) || head.substr(department_size - wide) == role_ending) &&
             (cuts_two_in_half(input, run.at + department_size) ||
              std::ranges::any_of(input.words,
                                  [&](const placed_word& word) {
                                    return word.kind == word_kind::person &&
                                           word.place.at + wide == run.at + department_size;
                                  })) &&
             family_name_.contains(text.substr(run.at + department_size, wide)) &&
             std::ranges::none_of(input.words,
                                  [&](const placed_word& word) {
                                    return word.kind == word_kind::person &&
                                           word.place.at >= run.at &&
                                           word.place.at + word.place.size <
                                               run.at + department_size;
                                  }) &&
             reads_as_department(head)) {
    place(run.at, department_size);
  }
}

// The engine reads the last character of a class into a person with the surname after it (班韩 of
// 高三五班韩多哥), and what it leaves of the name into words that are no name (多哥, a place). The
// class is one whatever the engine reads into it, so the name after it is read again alone: a
// question more for the few contacts with a class that the engine reads a person across.
void contact_expand_impl::read_after_class(cut_input& input, const cut_run& run,
                                           size_t class_end) const {
  const auto from_class = [&](const placed_word& word) {
    return word.place.at < run.end && class_end < word.place.at + word.place.size;
  };
  const auto first = std::ranges::find_if(input.words, from_class);
  if (std::ranges::none_of(first, input.words.end(), [&](const placed_word& word) {
        return word.kind == word_kind::person && word.place.at < class_end && from_class(word);
      })) {
    return;
  }
  const std::string_view name = std::string_view(input.text).substr(class_end, run.end - class_end);
  const std::optional<seg_items> items = segment(name);
  if (!items) return;
  std::vector<placed_word> words = place_words(name, *items);
  for (placed_word& word : words) word.place.at += class_end;
  const auto at = first - input.words.begin();
  std::erase_if(input.words, from_class);
  input.words.insert(input.words.begin() + at, words.begin(), words.end());
}

// Whether the engine reads a word of two across `at`, which is no person or title: 德安 of
// 杜蒙德安保部, which joins the last character of a name to the first of a department. A person
// across it is a name that the engine found, which goes before a guess, and a longer word one that
// it knows better than a department that it is asked for (科学技术 of 国家科学技术委员会).
bool contact_expand_impl::cuts_two_in_half(const cut_input& input, size_t at) {
  return std::ranges::any_of(input.words, [&](const placed_word& word) {
    return word.place.at + wide == at && word.place.size == 2 * wide &&
           word.kind != word_kind::person && word.kind != word_kind::title;
  });
}

// Whether a span that begins at `at` takes the second of two same characters after a surname,
// which are one given name: 春 of 李春春恒大, 都 of 梅都都长城. Where the engine reads the surname
// and the first into a word, the two may part: 竹林 of 竹林林医生 may be the place of 林医生.
bool contact_expand_impl::halves_doubled_name(const cut_input& input, const cut_run& run,
                                              size_t at) const {
  const std::string_view text(input.text);
  if (at < run.at + 2 * wide || text[at] != text[at - wide] ||
      text[at + 1] != text[at - wide + 1] ||
      !family_name_.contains(text.substr(at - 2 * wide, wide))) {
    return false;
  }
  return std::ranges::none_of(input.words, [&](const placed_word& word) {
    return word.place.at + word.place.size == at && word.place.size > wide &&
           word.kind != word_kind::person;
  });
}

// Whether the engine, asked for a department alone, reads it as one word, or as a word and the
// character that ends departments: 安保部, and 售后 and 部 of 售后部, where it reads 李钟发售后部
// as 李钟, 发售 and 后部. Few contacts are asked twice: a run of a department and a person only,
// which a word of the first reading crosses.
bool contact_expand_impl::reads_as_department(std::string_view department) const {
  const std::optional<seg_items> items = segment(department);
  if (!items) return false;
  std::string kept;
  const auto reads = [&](size_t item, std::string_view word) {
    return ideographs_of((*items)[item].word, kept) == word;
  };
  const size_t ending = department.size() - wide;
  if (items->size() == 1) return reads(0, department);
  return items->size() == 2 && reads(0, department.substr(0, ending)) &&
         reads(1, department.substr(ending));
}

// A bare name of three that begins with one of the commonest surnames is a person, though the
// engine reads it as one that ends as a body does (吴柏村, 刘清署) or as a noun of its dictionary,
// which holds persons and places alike (史可法, 金大中). A place or body of three seldom begins
// with such a surname; with a rarer one it stays what the engine read (崇明县, 经建会, 莫斯科)
// unless the engine tags it as a person, reads its first two characters as one too, and reads
// the given name as a word, where no ending of a body stands apart: 常修 and 修院 of 常修院, but
// 德新, 新 and 社 of 德新社. Nor is it a name where its first two characters are another word,
// where a noun ends as a body does, or where the lists know it as a city: 黄金周, 安理会, 石家庄. A
// name that ends in 氏 is a person of the clan, whatever word the engine reads: 陶唐氏, 无名氏.
void contact_expand_impl::read_bare_name(std::string_view name, cut_input& input) const {
  const std::string_view text(input.text);
  if (text.size() != 3 * wide || name != text) return;
  const auto found = std::ranges::find_if(input.words, [&](const placed_word& word) {
    return word.place.at == 0 && word.place.size == text.size();
  });
  if (found == input.words.end()) {
    read_place_as_given_name(input);
    return;
  }
  if (found->kind == word_kind::person) return;
  const std::string_view surname = text.substr(0, wide);
  if (text.ends_with(clan_ending) && family_name_.contains(surname) && !is_stopword(text)) {
    found->kind = word_kind::person;
    return;
  }
  const bool commonest = commonest_surnames_.contains(surname);
  const bool person_as_body = found->tagged_person && ends_as_body(text) &&
                              (commonest || common_surnames_.contains(surname));
  const bool noun = commonest && found->kind == word_kind::other && found->noun && !ends_firm(text);
  if ((!person_as_body && !noun) || is_stopword(text)) return;
  const std::optional<word_kind> head = one_word_kind(text.substr(0, 2 * wide));
  if (head ? *head != word_kind::person : !commonest) return;
  if (commonest || one_word_kind(text.substr(wide))) found->kind = word_kind::person;
}

// A bare name of three that the engine reads as a surname and a listed place is a person where
// the engine reads its first two characters as a word too: 江山 and 山东 of 江山东 overlap, as a
// word and a place stored side by side do not, and only a surname and its given name read the
// three whole. One question more for the few bare names that end in a listed place.
void contact_expand_impl::read_place_as_given_name(cut_input& input) const {
  const std::string_view text(input.text);
  const placed_word* place = input.word_at(wide, 2 * wide);
  if (!place || place->kind != word_kind::place_or_body || !is_stopword(text.substr(wide)) ||
      !family_name_.contains(text.substr(0, wide))) {
    return;
  }
  const std::optional<word_kind> head = one_word_kind(text.substr(0, 2 * wide));
  if (head && *head != word_kind::person) {
    input.words = {{.place = {0, text.size()}, .kind = word_kind::person}};
  }
}

// Whether a listed prefix of one character begins the text, and the engine reads the two after it
// as a person: 阿 and 宝姐 of 阿宝姐.
bool contact_expand_impl::begins_prefixed_person(const cut_input& input) const {
  const placed_word* person = input.word_at(wide, 2 * wide);
  return person && person->kind == word_kind::person &&
         is_listed_prefix(std::string_view(input.text).substr(0, wide));
}

// What the engine reads a text as, where it reads it as one word.
std::optional<contact_expand_impl::word_kind> contact_expand_impl::one_word_kind(
    std::string_view text) const {
  const std::optional<seg_items> items = segment(text);
  if (!items || items->size() != 1 || items->front().word != text) return std::nullopt;
  return kind_of(items->front());
}

// The words of the engine's that lie in the text, where they lie, and what they are.
std::vector<contact_expand_impl::placed_word> contact_expand_impl::place_words(
    std::string_view text, const seg_items& items) const {
  std::vector<placed_word> placed;
  placed.reserve(items.size());
  size_t from = 0;
  std::string kept;
  for (const seg_item& item : items) {
    const std::string_view word = ideographs_of(item.word, kept);
    if (word.empty()) continue;
    // The text is ideographs only, two bytes each.
    size_t at = 0;
    while (from + at + word.size() <= text.size() &&
           text.compare(from + at, word.size(), word) != 0) {
      at += wide;
    }
    if (from + at + word.size() > text.size()) continue;
    // The engine takes 石家庄 for a name as readily as 王小明; the lists know the city.
    word_kind kind = kind_of(item);
    if (kind == word_kind::person && is_stopword(word)) kind = word_kind::place_or_body;
    placed.push_back(
        {{from + at, word.size()}, kind, false, is_person_tag(item.tag), item.tag == "n"});
    from += at + word.size();
  }
  return placed;
}

size_t contact_expand_impl::surname_size(std::string_view person) const {
  if (person.size() >= 2 * wide && comp_name_.contains(person.substr(0, 2 * wide))) return 2 * wide;
  if (!family_name_.contains(person.substr(0, wide))) return 0;
  // 张王小明: two surnames, a mother's after a father's.
  if (person.size() == longest_person && family_name_.contains(person.substr(wide, wide))) {
    return 2 * wide;
  }
  return wide;
}

// The engine tags some titles: 博士.
bool contact_expand_impl::is_tagged_title(const cut_input& input, size_t at, size_t size) const {
  const placed_word* word = input.word_at(at, size);
  return word && word->kind == word_kind::title;
}

// The listed titles and relations that begin at `at`, one after another, and end at an edge: 主任
// and 医师 of 主任医师, which the engine reads as one word. Each is the longest that is listed.
std::optional<std::string> contact_expand_impl::title_at(const cut_input& input, size_t at,
                                                         const cut_run& run) const {
  const std::string_view text(input.text);
  size_t end = at;
  std::optional<std::string> title;
  while (end < run.end) {
    // A relation stands alone: 张伟表哥博士 is 张伟 and 表哥, and 博士 whose it is.
    const auto is_title = [&](size_t size) {
      const std::string_view word = text.substr(end, size);
      if (end == at) return is_listed_title(word) || is_tagged_title(input, end, size);
      return title_.contains(word) && !family_.contains(text.substr(at, end - at));
    };
    size_t size = std::min(longest_title, run.end - end);
    while (size >= wide && !is_title(size)) size -= wide;
    if (size < wide) break;
    end += size;
    if (input.is_edge(end, run)) title = std::string(text.substr(at, end - at));
  }
  return title;
}

// 家悦 of 家悦公司李宏 and 林仔边 of 林仔边自然保育协会阿盛 are the head of a firm's name, and the
// person follows it; 王伟公司 is 王伟's number at work, and 李明北京分公司 is where 李明 is.
bool contact_expand_impl::heads_a_firm(const cut_input& input, size_t at,
                                       const cut_run& run) const {
  // A character alone is no firm's name: 党 of 薛志扬党办 begins the party's office.
  for (size_t end = at + 2 * wide; end < run.end; end += wide) {
    const std::string_view firm = std::string_view(input.text).substr(at, end - at);
    if (ends_firm(firm) && input.is_edge(end, run)) return true;
  }
  return false;
}

// Whether a listed title or relation of two characters or more ends at `end` and begins at an
// edge: 堂姐 of 堂姐毛泽东, but not 哥 of 化肥厂哥蓬.
bool contact_expand_impl::ends_in_title(const cut_input& input, const cut_run& run,
                                        size_t end) const {
  for (size_t at = end - std::min(end - run.at, longest_title); at + 2 * wide <= end; at += wide) {
    const std::string_view word = std::string_view(input.text).substr(at, end - at);
    if (is_listed_title(word) && input.is_edge(at, run)) return true;
  }
  return false;
}

// Where a listed title begins that ends the run after a firm, place or department beside the
// person, which begins at `at`: 经理 of 张伟华为经理 and of 薛世昶北京中兴经理, and 处长 of
// 李尚文质检科处长, whose title it is. What is between is words of the engine's of two characters
// or more, two characters that it reads apart, or ends as a firm or department does; 生 of
// 甘蔗生主任 is none of these.
std::optional<size_t> contact_expand_impl::title_after_word(const cut_input& input,
                                                            const cut_run& run, size_t at) const {
  const std::string_view text(input.text);
  const auto words_reach = [&](size_t title) {
    size_t end = at;
    while (end < title) {
      const auto word = std::ranges::find_if(input.words, [&](const placed_word& read) {
        return read.place.at == end && read.place.size > wide && read.kind != word_kind::person &&
               read.kind != word_kind::title;
      });
      // What follows a firm is someone else's: 康有为 of 海赛克公司康有为律师.
      if (word == input.words.end() || (end > at && ends_firm(text.substr(at, end - at)))) {
        return false;
      }
      end += word->place.size;
    }
    return end == title;
  };
  // A firm's short name that no list holds the engine reads as two characters apart: 滴滴 of
  // 霍建国滴滴老师.
  const auto short_firm = [&](size_t title) {
    return title == at + 2 * wide && input.word_at(at, wide) && input.word_at(at + wide, wide);
  };
  // The firm or place and the title take two characters each at least; the longest title goes
  // first.
  for (size_t title = std::max(at + 2 * wide, run.end - std::min(run.end, longest_title));
       title + 2 * wide <= run.end; title += wide) {
    if (is_listed_title(text.substr(title, run.end - title)) && input.is_edge(title, run, true) &&
        (words_reach(title) || short_firm(title) || ends_firm(text.substr(at, title - at)))) {
      return title;
    }
  }
  return std::nullopt;
}

// Whether 的 ends at `at`, a word of its own. Most characters are settled by their bytes.
bool contact_expand_impl::ends_in_de(const cut_input& input, size_t at) {
  return at >= wide && input.text[at - wide] == de[0] && input.text[at - 1] == de[1] &&
         input.word_at(at - wide, wide);
}

// What is before the person: a firm or a listed word, which tells where a name begins, or a
// character left over from one (代 of 代比总, 里 of 南昌里查德), which tells that it begins
// earlier. 阿 of 阿盛总 begins a name, but not 盛总.
int contact_expand_impl::score_before(const cut_input& input, const cut_run& run, size_t at,
                                      bool alone) const {
  const std::string_view before = std::string_view(input.text).substr(run.at, at - run.at);
  if (before.empty()) return 0;
  const auto told = [&](size_t end) {
    const std::string_view text = before.substr(0, end - run.at);
    if (ends_firm(text) || ends_in_title(input, run, end) ||
        (text.size() > wide && is_listed_prefix(text)) || ends_short_firm(input, run, end)) {
      return true;
    }
    return std::ranges::any_of(input.words, [&](const placed_word& word) {
      return word.place.at + word.place.size == end && word.place.size > wide &&
             word.kind == word_kind::place_or_body;
    });
  };
  const bool word_ends_here = std::ranges::any_of(input.words, [&](const placed_word& word) {
    return word.place.at + word.place.size == at && word.place.size > wide;
  });
  // 厂 of 电力3厂张伟 ends a firm, but 区 of 区文龙 begins the name, as it does after a separator
  // of people: 朱丽兰/区文龙. Letters or digits right before it make a firm of it, which the
  // engine reads with them where it reads them at all: 4S店 of 4S店王经理, 七天 of 7天王居信. A
  // province's name tells where the name begins as a city does: 粤 of 粤梁作文.
  if (before.size() == wide) {
    if (run.lettered || (run.at > 0 && !run.listed && ends_firm(before)) ||
        begins_with_province(input, run)) {
      return begins_with_surname;
    }
    return alone || !is_listed_prefix(before) ? leaves_a_stray : 0;
  }
  // 的 that the engine reads alone after a firm or place joins it to the name, and tells where the
  // name begins as they do: 中建的康敬德, but not 美 of 桂林美的张金石.
  if (told(at) || (ends_in_de(input, at) && told(at - wide))) return begins_with_surname;
  return !word_ends_here && told(at - wide) ? leaves_a_stray : 0;
}

// What follows the person: a title and what the title leaves, or a word, a firm or a place.
int contact_expand_impl::score_after(const cut_input& input, const cut_run& run,
                                     cut_choice& choice) const {
  size_t at = choice.end;
  const std::string_view text(input.text);
  if (at == run.end) {
    choice.after = at;
    return 0;
  }
  if (text.substr(at, wide) == de && at + wide < run.end) at += wide;
  std::optional<std::string> title = title_at(input, at, run);
  // 总, a word of its own, heads the office 总经办 of 张润生总经办 and is no title of the person's;
  // 哥 of 韩多哥办公室 is read into the person.
  if (title && title->size() == wide && run.end - at > 2 * wide && input.is_edge(at, run, true) &&
      ends_firm(text.substr(at, run.end - at))) {
    title.reset();
  }
  // A person, by the engine or by a surname, names the firm that ends the contact, though a word
  // of the firm's ends as a firm does, where it begins the contact or what is before tells where
  // it begins: 王伟 of 王伟牙科诊所, as of 王伟诊所, and 李思敬 of 苏州李思敬牙科诊所. A place is
  // none (南宁 of 南宁牙科诊所), and another person of the engine's in what follows is the one
  // that the contact names: 易淑班 of 百芳分公司易淑班.
  const auto names_the_firm = [&] {
    const placed_word* read = input.word_at(choice.at, choice.end - choice.at);
    const bool person = read ? read->kind == word_kind::person : choice.surname > 0;
    const std::string_view before = text.substr(run.at, choice.at - run.at);
    return person && is_told(input, run, before) && ends_firm(text.substr(at, run.end - at)) &&
           std::ranges::none_of(input.words, [&](const placed_word& word) {
             return (word.kind == word_kind::person || word.tagged_person) && word.place.at >= at;
           });
  };
  if (title) {
    at += title->size();
    choice.title = std::move(title);
  } else if (heads_a_firm(input, at, run) && !title_after_word(input, run, at) &&
             !names_the_firm()) {
    return no_person;
  }
  choice.after = at;
  const std::string_view rest = text.substr(at, run.end - at);
  if (rest.empty() || is_stopword(rest) || is_listed_suffix(rest)) return 0;
  // 生 of 甘蔗生主任 and 字 of 颜体字兰州 belong to the person, but a firm or place before the
  // title is one of its own (title_after_word), unless the person is a word that the engine reads
  // whole as no person: 平安 of 平安小苏校长.
  if (!choice.title && ends_in_title(input, run, run.end)) {
    const std::optional<size_t> later = title_after_word(input, run, at);
    if (!later) return leaves_a_stray;
    const placed_word* read = input.word_at(choice.at, choice.end - choice.at);
    if (read && read->kind != word_kind::person) return leaves_a_stray;
    choice.later_title = *later;
  }
  const std::string_view told = rest.substr(wide);
  if (!choice.title && rest.size() > 2 * wide &&
      (is_stopword(told) || is_listed_suffix(told) || input.word_at(at + wide, told.size()))) {
    const placed_word* word = input.word_at(at + wide, told.size());
    if (!word || word->kind == word_kind::place_or_body) return leaves_a_stray;
  }
  // What the engine reads as a word of two characters or more begins there, or a firm ends it.
  const auto word_starts = [&](size_t from) {
    return std::ranges::any_of(input.words, [&](const placed_word& word) {
      return word.place.at == from && word.place.size > wide && word.kind != word_kind::person;
    });
  };
  // The engine's person may end a character short of a department that it reads whole, and so
  // may a name that only what is around tells, or a word of two that a surname begins where it
  // begins the run, which the engine reads in a name as readily as alone: 为 of 王壮为财务部, 德
  // of 弗拉德财务部 and 东 of 方向东技术部 belong to the person, as 市 of 王伟市财政局 or 总 of
  // 张润生总经办 does not. After a firm, the words before a department are as often its own: 清洁暨
  // of 澳门市政厅清洁暨环保处. A firm's name is anyone's to make, and a character before 公司 is
  // the firm's: 桦 of 大清桦公司.
  const std::string_view first = rest.substr(0, wide);
  const auto short_of = [&] {
    const placed_word* read = input.word_at(choice.at, choice.end - choice.at);
    if (read && read->kind == word_kind::person) return true;
    const bool word_of_two =
        read && choice.at == run.at && choice.surname > 0 && choice.end - choice.at == 2 * wide;
    return (choice.guessed || word_of_two) && ends_department(told);
  };
  if (!choice.title && rest.size() > 2 * wide && ends_firm(told) && !ends_firm(first) &&
      input.word_at(at, wide) && word_starts(at + wide) && short_of() && !is_listed_title(first) &&
      !is_listed_suffix(first)) {
    return leaves_a_stray;
  }
  if (rest.size() > wide && (ends_firm(rest) || (word_starts(at) && input.is_edge(at, run)))) {
    return 0;
  }
  return choice.title || choice.later_title ? 0 : leaves_a_stray;
}

bool contact_expand_impl::is_aged_relation(std::string_view word) const {
  // Every run's last three characters are asked, and the first byte settles nearly all.
  if (word.size() != 3 * wide || (word[0] != once[0] && word[0] != long_standing[0])) return false;
  const std::string_view age = word.substr(0, wide);
  const std::string_view relation = word.substr(wide);
  const bool of_long_standing =
      age == long_standing && (!is_listed_title(relation) || is_listed_prefix(relation));
  return (age == once || of_long_standing) && is_listed_suffix(relation);
}

// Few names end in a relation that the cut reads with 前 or 老, and only those are cut again: one
// more run of the engine for each.
bool contact_expand_impl::cut_reads_longer_suffix(std::string_view name, size_t suffix) const {
  const size_t aged = suffix + wide;
  if (suffix != 2 * wide || name.size() < aged + 2 * wide ||
      !is_aged_relation(name.substr(name.size() - aged))) {
    return false;
  }
  return cut_contact(name).after.size() == aged;
}

bool contact_expand_impl::ends_in_stopword(std::string_view person) const {
  for (size_t at = 0; at + 2 * wide <= person.size(); at += wide) {
    if (is_stopword(person.substr(at))) return true;
  }
  return false;
}

// A listed word is no given name, but a city may be one that the engine reads in a name: 马南宁.
bool contact_expand_impl::may_be_given_name(std::string_view given, bool in_engine_person) const {
  return !is_listed_title(given) && (in_engine_person || !is_stopword(given)) &&
         !is_listed_suffix(given) && !is_one_of(company_suffixes, given) &&
         !family_.contains(given);
}

// A person of three characters that ends in a title, relation or suffix of one character is the
// person of two before it (兰卫总, 葛兰家, 汪云姐), unless that character ends a given name by the
// kinship rule above (王招弟, 罗三姐).
bool contact_expand_impl::address_agrees(std::string_view person, size_t surname,
                                         const std::optional<std::string>& title) const {
  // 韩多哥总: a title after the person tells where its name ends.
  if (person.size() == 3 * wide && surname <= wide && !title) {
    const std::string_view last = person.substr(2 * wide);
    if (!address_ending_heads[static_cast<uint8_t>(last[0])] || !is_one_of(address_endings, last)) {
      return true;
    }
    return ends_kinship_name(person.substr(wide, wide), last);
  }
  if (person.size() == 2 * wide && surname == wide && title && title->size() == wide) {
    return !ends_kinship_name(person.substr(wide), *title);
  }
  return true;
}

// Whether another run is a note on the run: a place or firm such as 贵阳 of 渐叟 贵阳 and 工行 of
// 阿明(工行), or a listed word such as 号 of 克林顿1号; 张 of 张 销售 is none.
bool contact_expand_impl::beside_a_note(const cut_input& input, const cut_run& run) const {
  return std::ranges::any_of(input.runs, [&](const cut_run& other) {
    const std::string_view text =
        std::string_view(input.text).substr(other.at, other.end - other.at);
    return &other != &run && (text.size() > wide || is_listed_suffix(text));
  });
}

// Whether what is before a name tells where it begins: nothing, a firm, a listed word, a place or
// a title, or a firm's short name before a prefix that begins a name (携程 of 携程阿堂).
bool contact_expand_impl::is_told(const cut_input& input, const cut_run& run,
                                  std::string_view before) const {
  if (before.empty()) return true;
  const placed_word* word = input.word_at(run.at, before.size());
  // A firm's short name that the engine reads whole or apart, before a prefix that it reads
  // apart: 携程 of 携程阿堂 and 恒大 of 恒大阿正, but not 貫通 of 貫通老人.
  const auto before_prefix = [&] {
    const size_t prefix = run.at + before.size();
    const bool firm = word ? word->kind == word_kind::other
                           : before.size() == 2 * wide && input.word_at(run.at, wide) &&
                                 input.word_at(run.at + wide, wide);
    return firm && input.word_at(prefix, wide) &&
           is_listed_prefix(std::string_view(input.text).substr(prefix, wide));
  };
  return ends_firm(before) || is_stopword(before) ||
         (before.size() > wide && is_listed_prefix(before)) ||
         (before.size() > wide && word && word->kind == word_kind::place_or_body) ||
         (before.size() > wide && before_prefix()) ||
         ends_short_firm(input, run, run.at + before.size()) ||
         ends_in_title(input, run, run.at + before.size());
}

// A name found by what is around it has a firm or place before it and nothing after, or after it a
// title, a word of the lists or a place, and before it nothing or a firm or place.
bool contact_expand_impl::explained_around(const cut_input& input, const cut_run& run,
                                           const cut_choice& choice, std::string_view before,
                                           bool listed_place_only) const {
  const std::string_view after =
      std::string_view(input.text).substr(choice.after, run.end - choice.after);
  const auto is_place = [&](size_t at, size_t size) {
    const placed_word* word = input.word_at(at, size);
    return size > wide && word && word->kind == word_kind::place_or_body;
  };
  const bool before_told = is_told(input, run, before);
  // A department or firm after the person tells where a name ends (根舍运营部, 孙中山工会), but
  // a word read whole is a name before one only where a surname begins it: 联合国 of 联合国安理会
  // is none.
  const bool after_told =
      choice.title || is_stopword(after) || is_listed_suffix(after) ||
      (before.empty() && is_one_of(company_suffixes, after)) ||
      (is_place(choice.after, after.size()) && !(listed_place_only && after.size() > 2 * wide)) ||
      (before.empty() && after.size() >= 2 * wide && ends_firm(after) &&
       !is_place(choice.at, choice.end - choice.at) && (!listed_place_only || choice.surname > 0));
  if (after.empty() && !choice.title) {
    return !before.empty() ? before_told : beside_a_note(input, run);
  }
  return after_told && before_told;
}

contact_expand_impl::cut_choice contact_expand_impl::score_person(const cut_input& input,
                                                                  const cut_run& run, size_t at,
                                                                  size_t end,
                                                                  const placed_word* word) const {
  // Every way out returns this one choice, which is nobody until its score is set: the spans that
  // are nobody are alike to best_person, and one object is built in place for each span scored.
  cut_choice choice;
  choice.at = at;
  choice.end = end;
  const std::string_view person = std::string_view(input.text).substr(at, end - at);
  const bool engine_person = word && word->kind == word_kind::person;
  // 易淑班 of 百芳分公司易淑班: the engine's person after a firm, though it ends as a body does;
  // but 博士班 begins with a title. So is one that a compound surname begins: 夏侯署 of
  // 华为夏侯署律师.
  const bool tagged_person = word && word->tagged_person;
  const bool whole_run = at == run.at && end == run.end;
  choice.surname = surname_size(person);
  // 张王小明 is two surnames only where nothing else could be: not 局尼克松 of 河川局尼克松, nor
  // 张王北京, which is 张王 of 北京.
  if (person.size() == longest_person && choice.surname == 2 * wide && !engine_person &&
      !comp_name_.contains(person.substr(0, 2 * wide))) {
    const placed_word* given = input.word_at(at + 2 * wide, 2 * wide);
    if (!whole_run || (given && given->kind == word_kind::place_or_body)) choice.surname = wide;
  }
  // A caller and a surname end where no person of the engine's goes on: 小张伟 and 小王建国 are
  // 张伟 and 王建国, though 小罗格力 may be 小罗 of 格力.
  if (choice.surname == 0 && caller_heads[static_cast<uint8_t>(person[0])] &&
      person.size() > wide && begins_with_caller(person) &&
      surname_size(person.substr(wide)) == person.size() - wide && input.is_edge(end, run, true)) {
    choice.called = true;
    choice.surname = person.size() - wide;
  }
  const bool alone = choice.surname == person.size();
  if (choice.surname == 0 && !engine_person &&
      (person.size() == wide ||
       (whole_run && input.runs.size() == 1 && person.size() != 3 * wide))) {
    return choice;
  }
  // Most spans are a surname alone, somebody only before a title (王医生, 张小姐) or at the end
  // after one of two that the engine reads whole: 经理王, 王经理 of 华为经理王.
  const auto after_title = [&] {
    const auto title = std::ranges::find_if(input.words, [&](const placed_word& other) {
      return other.place.at + other.place.size == at && other.place.size > wide &&
             other.kind == word_kind::title;
    });
    return title != input.words.end() &&
           is_listed_title(std::string_view(input.text).substr(title->place.at, title->place.size));
  };
  const bool titled_before = alone && end == run.end && at > run.at + wide && after_title();
  if (alone && !titled_before && (end == run.end || !title_at(input, end, run))) return choice;
  // A surname alone begins no person of the engine's: 君 of 琦君总.
  const bool inside_person = !input.is_edge(at, run, alone);
  if (inside_person || !input.is_edge(end, run)) return choice;
  const std::string_view before = std::string_view(input.text).substr(run.at, at - run.at);
  // 蔡叔律师 and 梁家总监: a title tells where the name ends.
  const auto title_follows = [&] { return end < run.end && title_at(input, end, run).has_value(); };
  // So is a surname and a given name between what is before it and a title, where the engine,
  // asked for each alone, tags the span as a person and reads the given name as no noun, and the
  // title heads no body of the span's ending: 俞茂系 of 网易俞茂系老师 and 朱由校 of
  // 华为朱由校总监, but not 高新区 of 万科高新区主任 or 周家店 of 联通周家店经理, which it reads as
  // a noun and as 周家 and 店, nor 王大队 of 华为王大队主任 or 张家村 of 网易张家村村长. Few spans
  // are asked.
  const auto somebody_though_body = [&] {
    const auto is_noun = [&](std::string_view text) {
      const std::optional<seg_items> items = segment(text);
      return items && items->size() == 1 && items->front().word == text &&
             items->front().tag == "n";
    };
    const auto titled = [&] {
      const std::string_view ending = person.substr(person.size() - wide);
      if (before.empty() || choice.surname == 0 || choice.surname == person.size() ||
          !title_follows() || std::string_view(input.text).substr(end).starts_with(ending)) {
        return false;
      }
      const std::optional<seg_items> asked = segment(person);
      return asked && asked->size() == 1 && asked->front().word == person &&
             is_person_tag(asked->front().tag) && !is_noun(person.substr(choice.surname));
    };
    return tagged_person &&
           (ends_firm(before) || comp_name_.contains(person.substr(0, 2 * wide)) || titled());
  };
  // What is around tells a name that neither the lists nor the engine know: 哈比比贵阳, 渐叟 of
  // 台化公司渐叟.
  // A bare name of three characters is a name whatever its surname: 冶堂照.
  const bool bare = whole_run && input.runs.size() == 1 && person.size() == 3 * wide;
  const bool by_around = choice.surname == 0 && !engine_person && person.size() > wide &&
                         person.size() < longest_person &&
                         (bare || !(whole_run && input.runs.size() == 1));
  if (choice.surname == 0 && !engine_person && !by_around) return choice;
  if (by_around && !bare && !is_told(input, run, before)) return choice;
  const std::string_view given = person.substr((choice.called ? wide : 0) + choice.surname);
  // A given name may be a listed city where what is before tells where the name begins and
  // nothing follows it: 江山东 of 技术部江山东 and 表哥江山东.
  const auto may_be_given = [&] {
    if (may_be_given_name(given, engine_person)) return true;
    return choice.surname > 0 && end == run.end && !before.empty() && is_stopword(given) &&
           may_be_given_name(given, true) && is_told(input, run, before);
  };
  // A given name may be a city (马南宁), but a name that nothing but what is around tells holds
  // none: 的手机 of 北京的手机.
  if (starts_with(person, de) || ends_with(person, de) || (by_around && ends_in_stopword(person)) ||
      is_stopword(person) || is_listed_title(person) || is_listed_suffix(person) ||
      is_one_of(company_suffixes, person) || holds_firm_word(person) ||
      (!engine_person && ends_as_body(person) && !somebody_though_body()) ||
      (person.size() > 2 * wide && title_.contains(person.substr(0, 2 * wide))) ||
      (!alone && !may_be_given() && !(given.size() == wide && title_follows())) ||
      (choice.surname > 0 && !engine_person && given.size() > longest_given_name)) {
    return choice;
  }
  // 隐地 of 隐地教授 is the person, and 教授 its title.
  for (size_t size = wide; person.size() >= size + 2 * wide; size += wide) {
    const std::string_view end_word = person.substr(person.size() - size);
    if (title_.contains(end_word)) return choice;
    if (person.size() >= size + 3 * wide &&
        (is_listed_title(end_word) || is_listed_suffix(end_word))) {
      return choice;
    }
  }
  // 委员会 is read whole, and is nobody; 万里 and 齐白石 may be somebody.
  if (word && !engine_person && person.size() > 2 * wide && ends_firm(person) &&
      !somebody_though_body()) {
    return choice;
  }

  int score = (engine_person ? read_as_person : 0) + (choice.surname ? begins_with_surname : 0);
  // So is a given name that the lists know as a city: 马南宁 of 技术部马南宁 is somebody, but
  // 蓬沈阳 of 哥蓬沈阳 is less sure than 哥蓬 before 沈阳. One of the commonest surnames alone
  // before its title is no place, though the engine reads it as one: 郑 of 华为郑总, of
  // 妇幼郑药师 and of 郑院长平安, but 德 of 弗拉德总 is.
  const bool read_as_place = word && word->kind == word_kind::place_or_body &&
                             !(alone && commonest_surnames_.contains(person));
  if (read_as_place) score += is_a_place;
  if (!alone && is_stopword(given)) score += 2 * is_a_place;
  // 中国人 and 南塔省 are a place and what it is, not a surname and a given name; 中山樵 may be
  // a name.
  const bool cuts_a_place = std::ranges::any_of(input.words, [&](const placed_word& other) {
    const size_t other_end = other.place.at + other.place.size;
    return other.kind == word_kind::place_or_body && other.place.at == at &&
           other.place.size > wide && at + choice.surname < other_end && other_end + wide == end &&
           is_one_of(after_places, person.substr(person.size() - wide));
  });
  if (cuts_a_place) return choice;
  const bool cut = std::ranges::any_of(input.words, [&](const placed_word& other) {
    const size_t other_end = other.place.at + other.place.size;
    return other.kind != word_kind::person && other.place.at == at && other.place.size > wide &&
           choice.surname > 0 && at + choice.surname < other_end && other_end < end;
  });
  if (cut || halves_doubled_name(input, run, at)) score += cuts_a_word;
  int before_score = score_before(input, run, at, alone);
  // A surname and a title that begin the run, each a word of the engine's, are its person, and
  // what follows them is where the person works unless the engine reads a person there: 华为 of
  // 王主任华为, 国航 of 俞主任国航; but 班主任 and 康师傅 are words of their own.
  if (!engine_person && before.size() > wide && family_name_.contains(before.substr(0, wide)) &&
      input.word_at(run.at, wide) && is_tagged_title(input, run.at + wide, before.size() - wide)) {
    before_score = leaves_a_stray;
  }
  choice.leaves_stray = before_score < 0;
  // 小 or 老 that begins a run tells where the name begins, as a firm or a relation before it
  // does: 小李 of 小李华为 is the person, not 李华为. After another word it may be a given name's
  // own: 小龙 of 令狐小龙.
  if (choice.called && at == run.at) before_score = begins_with_surname;
  score += before_score;
  // 王招 of 王招弟: the engine's person ends later.
  if (!input.is_edge(end, run, true)) score += inside_a_person;
  choice.guessed = by_around;
  const int after_score = score_after(input, run, choice);
  // 老张 of 老张伟经理 leaves 伟 astray: 张伟 is the person, whom the prefix leaves.
  if (choice.called && after_score < 0) return choice;
  score += after_score;
  if (by_around && !bare && !explained_around(input, run, choice, before)) return choice;
  // 齐白石 and 密特朗 are words too, and names where what is around tells one: 齐白石 无锡,
  // 密特朗南宁, but not 联合国, 山东省 or 基督教 of 基督教科学箴言报.
  // So is 金正日 of 美的金正日, where a word of the engine's is before it, and 江泽民 of
  // 遵义长虹江泽民主任, where a title ends the contact.
  const bool ends_the_run = choice.after == run.end && !choice.title;
  // 匈牙利 of 匈牙利共和国 is a word before a place, as 余秋雨 of 余秋雨兰州 is not.
  if (word && !engine_person && person.size() > 2 * wide &&
      !explained_around(input, run, choice, before, true) &&
      !(choice.surname > 0 && !before.empty() && choice.after == run.end)) {
    return choice;
  }
  // A place is a name only before a place, a title or a word of the lists, or after a relation:
  // 密特朗南宁 and 表姐密特朗, but not 共和国 of 加蓬共和国.
  if (word && word->kind == word_kind::place_or_body && person.size() > 2 * wide && ends_the_run &&
      input.runs.size() == 1 && !is_stopword(before) && !ends_firm(before) &&
      !ends_in_title(input, run, at)) {
    return choice;
  }
  // 局尼克松 of 河川局尼克松 and 政局阿尾 of 区域市政局阿尾 hold a word of the engine's that a
  // name which no list or engine knows would not.
  if (by_around && std::ranges::any_of(input.words, [&](const placed_word& other) {
        return other.kind != word_kind::person && other.place.size > wide && at <= other.place.at &&
               other.place.at + other.place.size <= end && other.place.size < person.size();
      })) {
    score += holds_a_word;
  }
  // A person that the engine found inside the span goes before a guess around it, unless it
  // would leave the first character of the span astray: 俱 of 俱孟军昆明.
  if (by_around && std::ranges::any_of(input.words, [&](const placed_word& other) {
        const size_t other_end = other.place.at + other.place.size;
        return other.kind == word_kind::person && at <= other.place.at && other_end <= end &&
               !(other.place.at == at + wide && other_end == end);
      })) {
    return choice;
  }
  // What is around tells as much as a surname would.
  if (by_around) score += begins_with_surname;
  // A surname alone is somebody only before a title, or after one: 王医生, 张小姐; not 德 of
  // 弗拉德总, which the engine reads as a place, but 郑 of 人民医院郑药师, which a firm before
  // tells, and 郑 of 妇幼郑药师, which is one of the commonest surnames.
  if (alone && !titled_before &&
      (!choice.title || choice.end + choice.title->size() > choice.after ||
       (read_as_place && !ends_firm(before)))) {
    return choice;
  }
  // The engine's person of three stays whole beside anything else, as after a firm: 郭恩哥 of
  // 派克士公司郭恩哥, 韩多哥 of 韩多哥朋友, and after a word of its own that begins the run, which
  // tells where the name begins as a firm does: 附中 of 附中韩多哥. A bare one is read both ways,
  // as cut_contact says.
  const bool beside_more = person.size() == 3 * wide && input.text.size() > person.size();
  const auto word_before = [&] {
    const placed_word* read = input.word_at(run.at, before.size());
    return before.size() > wide && read && read->kind != word_kind::person;
  };
  if (!(engine_person && beside_more &&
        (before.empty() || is_told(input, run, before) || word_before())) &&
      !address_agrees(person, choice.surname, choice.title)) {
    return choice;
  }
  choice.score = score;
  return choice;
}

// A foreign name without a dot, where the run holds no other person: the longest stretch of the
// characters that spell such names, from an edge of the engine's words to another, and a listed
// title after it: 迈克尔 of 顺丰迈克尔主任, 巴尔 of 计划科巴尔. It holds no place or listed word.
contact_expand_impl::cut_choice contact_expand_impl::read_transliterated(const cut_input& input,
                                                                         const cut_run& run) const {
  cut_choice best;
  // Most contacts are a name of two or three, which is no stretch but a bare name of three.
  if (input.text.size() <= shortest_transliterated) return best;
  const std::string_view text(input.text);
  for (size_t at = run.at; at < run.end; at += wide) {
    size_t end = at;
    while (end < run.end && spells_foreign_names(text, end)) end += wide;
    size_t first = at;
    size_t last = end;
    // 科 of 计划科巴尔 ends the department before the name.
    const auto ends_department_before = [&] {
      return first >= run.at + department_size - wide && first < last &&
             ends_department(text.substr(first + wide - department_size, department_size));
    };
    if (ends_department_before()) first += wide;
    at = end;
    // A stretch that begins or ends inside a word of the engine's is a piece of a word, or of a
    // name that other characters spell: 里多尼亚 of 新喀里多尼亚.
    if (last - first < shortest_transliterated || last - first <= best.end - best.at ||
        !input.is_edge(first, run, true) || !input.is_edge(last, run, true)) {
      continue;
    }
    // Three alone are a name of three, read as the surname or prefix that begins it: 马哈迪,
    // 阿尼哥; as is the engine's person of three.
    const placed_word* whole = input.word_at(first, last - first);
    const bool bare = first == 0 && last == input.text.size();
    if (last - first == 3 * wide && (bare || (whole && whole->kind == word_kind::person))) continue;
    // A word of two or more stands on each side, or nothing: a stray character beside it is a
    // piece of what the characters spell (新喀 of 新喀里多尼亚).
    bool word_before = first == run.at;
    bool word_after = last == run.end;
    const bool holds_other = std::ranges::any_of(input.words, [&](const placed_word& word) {
      const size_t word_end = word.place.at + word.place.size;
      const bool inside = first <= word.place.at && word_end <= last;
      const bool in_run = run.at <= word.place.at && word_end <= run.end;
      word_before = word_before || (word_end == first && word.place.size > wide);
      word_after = word_after || (word.place.at == last && word.place.size > wide);
      return in_run && (inside ? word.kind == word_kind::place_or_body || word.listed
                               : word.kind == word_kind::person);
    });
    if (holds_other || !word_before || !word_after) continue;
    best.score = read_as_person;
    best.at = first;
    best.end = last;
    best.after = last;
    best.transliterated = true;
  }
  if (best.transliterated && is_listed_title(text.substr(best.end, run.end - best.end))) {
    best.title = std::string(text.substr(best.end, run.end - best.end));
    best.after = run.end;
  }
  return best;
}

contact_expand_impl::cut_choice contact_expand_impl::best_person(const cut_input& input,
                                                                 const cut_run& run) const {
  // One choice is returned on every way out, and is built where the caller keeps it.
  cut_choice best;
  // A transliterated name is all that its dots join, less a firm before it and a title at the end.
  if (input.has_dot(run.at, run.end)) {
    best.score = surely_a_person;
    best.at = run.at;
    best.end = run.end;
    // A firm before it is a word of the engine's of two or more that begins the run, holds a
    // character that spells no foreign name, and leaves two at least before the first dot: 美团 of
    // 美团雷蒙·巴尔, not 大卫 of 大卫·贝克汉姆 or 珍妮 of 珍妮弗·施密特.
    const size_t first_dot =
        *std::ranges::find_if(input.dots, [&](size_t dot) { return run.at < dot; });
    const auto firm_at = [&](size_t at) {
      return std::ranges::find_if(input.words, [&](const placed_word& word) {
        const std::string_view text(input.text.data() + word.place.at, word.place.size);
        return word.place.at == at && word.place.size > wide &&
               word.place.at + word.place.size + wide < first_dot &&
               word.kind != word_kind::person && !spells_foreign_names(text);
      });
    };
    for (auto firm = firm_at(best.at); firm != input.words.end(); firm = firm_at(best.at)) {
      best.at += firm->place.size;
    }
    size_t last_dot = run.at;
    for (const size_t dot : input.dots)
      last_dot = dot < run.end ? std::max(last_dot, dot) : last_dot;
    for (size_t at = last_dot + wide; at < run.end; at += wide) {
      const std::string_view rest = std::string_view(input.text).substr(at, run.end - at);
      if (is_listed_title(rest) || is_listed_suffix(rest) || is_stopword(rest)) {
        best.end = at;
        if (is_listed_title(rest)) best.title = std::string(rest);
        break;
      }
    }
    best.after = run.end;
    return best;
  }
  if (cut_choice foreign = read_transliterated(input, run); foreign.transliterated) return foreign;
  const auto consider = [&](size_t at, size_t end, const placed_word* word) {
    cut_choice choice = score_person(input, run, at, end, word);
    // Among equals, what the lists or the engine tell goes before a guess, unless it leaves a
    // character astray that the guess takes: 张 of 上海电力张经理, not 电力张, but 俱孟军 of
    // 俱孟军昆明. Then the person nearer the end, as a firm is stored before a name more often
    // than after it; then the longer.
    const bool later = choice.end > best.end ||
                       (choice.end == best.end && choice.end - choice.at > best.end - best.at);
    const auto sure = [](const cut_choice& c) { return !c.guessed && !c.leaves_stray; };
    const bool surer = sure(choice) != sure(best) ? sure(choice) : later;
    if (choice.score > best.score || (choice.score == best.score && surer)) {
      best = std::move(choice);
    }
  };
  // The best is the same in any order of the spans: score, sureness, end and size tell any two
  // apart but those that are nobody, which are alike. So the engine's persons go first, and where
  // one scores above any guess, no other span is scored.
  for (const placed_word& word : input.words) {
    const size_t end = word.place.at + word.place.size;
    if (word.kind == word_kind::person && run.at <= word.place.at && end <= run.end &&
        word.place.size <= longest_person) {
      consider(word.place.at, end, &word);
    }
  }
  if (best.score > most_for_a_guess) return best;
  for (size_t at = run.at; at < run.end; at += wide) {
    for (size_t end = at + wide; end <= std::min(run.end, at + longest_person); end += wide) {
      // The word is looked for once a span: the spans are most of the cut's work.
      const placed_word* word = input.word_at(at, end - at);
      if (!word || word->kind != word_kind::person) consider(at, end, word);
    }
  }
  return best;
}

// A title that the person's span leaves beside it, before it (总经理助理刘军 is 刘助理 too, and
// 电力公司会计任随安 任会计) or after the firm or place after it (张伟华为经理 is 张经理), where
// it holds none of its own.
void contact_expand_impl::take_title_beside(const cut_input& input, const cut_run& run,
                                            const cut_choice& choice, contact_cut& cut) const {
  // The title before is a word of its own, after a firm or body of a character at least, or one
  // of two that begins the contact: 经理 of 经理王伟.
  if (cut.before.size() >= 2 * wide) {
    const placed_word* last = nullptr;
    for (const placed_word& word : input.words) {
      if (word.place.at + word.place.size == choice.at) last = &word;
    }
    if (last && (last->place.at > run.at || last->place.size > wide)) {
      std::string word(input.text, last->place.at, last->place.size);
      if (title_.contains(word)) {
        cut.before.resize(cut.before.size() - word.size());
        cut.title = std::move(word);
        return;
      }
    }
  }
  if (choice.later_title) {
    cut.title.emplace(input.text, choice.later_title, run.end - choice.later_title);
    cut.after.resize(choice.later_title - choice.after);
  }
}

contact_expand_impl::contact_cut contact_expand_impl::cut_contact(std::string_view name) const {
  cut_input input = read_runs(name);
  contact_cut cut;
  if (input.text.empty()) return cut;
  place_on_runs(name, input);
  read_bare_name(name, input);

  std::vector<cut_choice> choices;
  choices.reserve(input.runs.size());
  size_t main = 0;
  for (const cut_run& run : input.runs) {
    choices.push_back(best_person(input, run));
    if (choices.back().score > choices[main].score) main = choices.size() - 1;
  }
  if (choices[main].score < 0) return cut;

  const auto person_of = [&](const cut_choice& choice) {
    const bool alone = choice.surname == choice.end - choice.at;
    person_piece person{std::string(input.text, choice.at, choice.end - choice.at),
                        choice.surname,
                        alone,
                        choice.called,
                        choice.transliterated,
                        alone ? choice.title : std::nullopt};
    size_t added = 0;  // The dots before, which move the places after them.
    for (const size_t dot : input.dots) {
      if (choice.at >= dot || dot >= choice.end) continue;
      person.name.insert(dot - choice.at + added, name_dot);
      added += name_dot.size();
    }
    return person;
  };
  // What is joined to a person by 和 is a person too, though only what is around tells it:
  // 让切克 of 游锡昆与让切克.
  const auto is_person = [&](size_t at) {
    const cut_run& run = input.runs[at];
    const int needed = run.joined ? 0 : run.listed ? listed_person : surely_a_person;
    const bool sure = !choices[at].guessed || run.joined;
    return at == main || (choices[at].score >= needed && sure);
  };
  cut.persons.reserve(choices.size());
  for (size_t at = 0; at < choices.size(); ++at) {
    const cut_run& run = input.runs[at];
    if (is_person(at)) {
      cut.persons.push_back(person_of(choices[at]));
    } else if (at < main) {
      // 电力 of 电力3厂张伟 is where the person works; 销售 of 张三 销售 is a note.
      cut.firms.emplace_back(input.text, run.at, run.end - run.at);
    } else {
      cut.notes.emplace_back(input.text, run.at, run.end - run.at);
    }
  }
  const auto is_no_firm = [&](const std::string& firm) {
    return firm.size() <= wide || is_listed_title(firm) || is_stopword(firm);
  };
  std::erase_if(cut.firms, is_no_firm);
  if (cut.persons.size() > 1) {
    cut.notes.clear();
    for (size_t at = 0; at < choices.size(); ++at) {
      if (!is_person(at)) continue;
      const cut_run& run = input.runs[at];
      cut.firms.emplace_back(input.text, run.at, choices[at].at - run.at);
      cut.firms.emplace_back(input.text, choices[at].after, run.end - choices[at].after);
    }
    std::erase_if(cut.firms, is_no_firm);
    return cut;
  }

  const cut_choice& choice = choices[main];
  const cut_run& run = input.runs[main];
  // Both readings of 汪云姐 are common, and a bare name tells neither: 汪云 called 汪姐, and 汪
  // called 云姐. So it is where the engine reads the name whole, or its end is a kinship word.
  // 王招弟 is read whole already. 阿 of 阿宝姐 is no surname, but where the engine reads a person
  // after such a prefix the name is read both ways too: 阿宝 called 阿姐, and 宝姐.
  const bool bare_three = name == input.text && input.text.size() == 3 * wide && choice.at == 0;
  const placed_word* whole = bare_three ? input.word_at(0, 3 * wide) : nullptr;
  const auto both_ways = [&] {
    return (whole && whole->kind == word_kind::person) ||
           family_.contains(std::string_view(input.text).substr(2 * wide));
  };
  if (bare_three && choice.end == 2 * wide && !choice.called &&
      (choice.surname == wide || (choice.surname == 0 && begins_prefixed_person(input))) &&
      both_ways()) {
    std::string given(input.text, wide);
    if (!family_.contains(given) && !is_stopword(given)) cut.given_name_too = std::move(given);
  }
  // A city is not offered alone, but a bare name that the engine reads whole has no other way to
  // be called by its given name: 太原 of 杜太原.
  if (bare_three && choice.end == 3 * wide && choice.surname == wide && whole &&
      whole->kind == word_kind::person) {
    const std::string_view given = std::string_view(input.text).substr(wide);
    if (is_stopword(given) && may_be_given_name(given, true))
      cut.given_name_too = std::string(given);
  }
  cut.title = choice.title;
  // 的 belongs to neither the firm nor the person: 华为 of 华为的王伟.
  const bool de_before = choice.at > run.at + wide && ends_in_de(input, choice.at);
  cut.before.assign(input.text, run.at, choice.at - run.at - (de_before ? wide : 0));
  cut.after.assign(input.text, choice.after, run.end - choice.after);
  // Most contacts are a bare name, or hold a title after it.
  if (!cut.title && !(cut.before.empty() && cut.after.empty())) {
    take_title_beside(input, run, choice, cut);
  }
  // A place in a note is where the person is: 王伟(北京), 王文杰-北京.
  if (cut.after.empty() && !cut.title && cut.notes.size() == 1) {
    const cut_run& note = input.runs[main + 1 < input.runs.size() ? main + 1 : main - 1];
    const placed_word* word = input.word_at(note.at, note.end - note.at);
    if (note.end - note.at > wide && word && word->kind == word_kind::place_or_body) {
      (note.at > run.at ? cut.after : cut.before) = cut.notes.front();
    }
  }
  // Most contacts hold nothing on one side of the person or on both, which no list or word holds.
  const auto names_something = [&](const std::string& around, size_t at) {
    if (around.empty()) return true;
    const placed_word* word = input.word_at(at, around.size());
    const bool place = word && word->kind == word_kind::place_or_body && !word->listed;
    return place || !(is_stopword(around) || is_listed_title(around) || is_listed_suffix(around) ||
                      is_aged_relation(around) || is_one_of(company_suffixes, around));
  };
  // Letters or digits that begin the firm are its head, and its ideographs alone name nothing:
  // 同城 of 58同城石主管.
  cut.before_names = !run.lettered && names_something(cut.before, run.at);
  // Listed words that overlap are one label after the person: 新号码 of 程蓬新号码.
  cut.after_names = names_something(cut.after, choice.after) && !is_joined_label(cut.after);
  return cut;
}

}  // namespace pres
