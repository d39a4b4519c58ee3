/*
 * Loads the dictionaries, code tables and word lists behind the pack into one sources value,
 * turning UTF-8 into GBK and printed pinyin into numbered spellings on the way. read_sources runs
 * the readers one after another, and all but the JSON reader get their fields from for_each_line.
 * lexicon_text stands between the raw files and the word maps and gives an empty text for what no
 * table can hold; the dictionaries skip such an entry, while readings.txt and names.txt throw on
 * it. Some steps fill gaps in what earlier ones stored and others replace it, so the order in
 * read_sources matters.
 */
#include "default_pack/sources.h"

#include <json/json.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>

#include "default_pack/pinyin.h"
#include "gbk_literal.h"
#include "support/files.h"
#include "support/text/conversion.h"
#include "support/text/strings.h"
#include "tts/chinese/lexicon/table_format.h"

namespace default_pack {
namespace {

namespace fs = std::filesystem;
using fields = std::span<const std::string_view>;

void require(bool holds, const fs::path& file, std::string_view complaint) {
  if (!holds) throw std::runtime_error(file.string() + ": " + std::string(complaint));
}

// A run of blanks and tabs counts as one separator. The tokens are views into `text`, which has to
// outlive them.
std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> tokens;
  support::split_tokens(text, tokens, " \t", {.skip_empty = true});
  return tokens;
}

// Passes on the fields, `least` or more, of each line that is no comment.
void for_each_line(const fs::path& file, size_t least, const std::function<void(fields)>& take) {
  const std::optional<std::string> bytes = support::read_bytes(file);
  if (!bytes) throw std::runtime_error(file.string() + ": cannot be read");
  // Lines and fields point into `bytes`, which ends with this call, so `take` must copy whatever
  // it keeps.
  for (std::string_view rest = *bytes; !rest.empty();) {
    const std::string_view line = support::take_line(rest);
    if (line.empty() || line.starts_with('#')) continue;
    const std::vector<std::string_view> tokens = split(line);
    // The message is built only for a short line. As a plain argument of require it would be put
    // together for each line of a large dictionary.
    if (tokens.size() < least) require(false, file, "too few fields in " + std::string(line));
    take(tokens);
  }
}

// Reading stops at the first character that is no digit of the base: "12ab" in base 10 gives 12,
// and "0x1F" in base 16 gives 0. The result is also 0 without a leading digit or when the value
// exceeds 32 bits.
uint32_t number_of(std::string_view digits, int base) {
  uint32_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  return number;
}

// Empty unless a character table can hold the text.
std::string lexicon_text(std::string_view utf8) {
  // An ideograph of GB 2312 takes three bytes in UTF-8 and two in GBK, so the two sizes must
  // agree. 王小明 has 9 and 6 bytes: length is 3, and 3 * 3 == 9. T恤 has 4 and 3 bytes: length is 1,
  // and 3 != 4, so it is refused.
  constexpr size_t utf8_size = 3;
  std::string text = support::utf8_to_gbk(utf8);
  const size_t length = text.size() / wide;
  const bool whole = length * utf8_size == utf8.size();
  return whole && length <= tts::char_table::longest_word && is_gb2312(text) ? text : "";
}

void read_words(const fs::path& file, sources& to) {
  for_each_line(file, 3, [&](fields line) {
    const uint32_t count = number_of(line[1], 10);
    // Added before the filter below, so that the total also covers words that no table can hold.
    to.corpus_size += count;
    if (const std::string text = lexicon_text(line[0]); !text.empty()) {
      // A word that is listed twice keeps the count and tag of its last line.
      to.words[text] = {count, std::string(line[2])};
    }
  });
}

// The source has the tones of 一 and 不 as they are spoken, which the engine works out by itself.
std::string unchanged_tone(std::string_view character, const std::string& reading) {
  if (character == "一"_gbk) return "yi1";
  return character == "不"_gbk && reading == "bu2" ? "bu4" : reading;
}

void read_word_readings(const fs::path& file, sources& to) {
  std::ifstream stream(file);
  Json::Value words;
  require(Json::parseFromStream(Json::CharReaderBuilder(), stream, &words, nullptr), file,
          "is not JSON");
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string text = lexicon_text(word.name());
    // Each member maps a word to a list. Only the first entry is used, a string with one marked
    // syllable for each character.
    const std::string marked = (*word)[0].asString();
    const std::vector<std::string_view> syllables = split(marked);
    // Rules that walk a word by character rely on one reading for each, so a word whose syllables
    // do not match its length is left out.
    if (text.empty() || syllables.size() != text.size() / wide) continue;

    std::vector<std::string> readings;
    readings.reserve(syllables.size());
    for (size_t i = 0; i < syllables.size(); ++i) {
      readings.push_back(
          unchanged_tone(text.substr(wide * i, wide), numbered_pinyin(syllables[i])));
    }
    // numbered_pinyin gives an empty string for a syllable that the engine lacks. One of these
    // drops the whole word, since a gap would leave a character without a reading.
    if (std::ranges::count(readings, "") == 0) to.readings[text] = std::move(readings);
  }
}

// "U+4E00" as a character; 0 for one beyond 16 bits.
char16_t character_of(std::string_view notation) {
  const uint32_t code_point = notation.starts_with("U+") ? number_of(notation.substr(2), 16) : 0;
  return code_point <= UINT16_MAX ? static_cast<char16_t>(code_point) : 0;
}

// The customary reading is kMandarin. The other fields have a page number and a colon before
// theirs.
void read_ideograph_readings(const fs::path& file, sources& to) {
  // kMandarin assigns while the other fields only try_emplace, so kMandarin wins whether its line
  // comes before or after theirs. Among the others the first line with a usable reading stays.
  for_each_line(file, 3, [&](fields line) {
    const char16_t character = character_of(line[0]);
    if (character == 0) return;
    if (line[1] == "kMandarin") {
      const std::string reading = numbered_pinyin(line[2]);
      if (!reading.empty()) to.ideograph_readings[character] = reading;
    } else if (line[1] == "kHanyuPinyin" || line[1] == "kXHC1983" || line[1] == "kTGHZ2013") {
      // "12.3:kè,kē" is cut to "kè,kē" and then to "kè", which gives "ke4". Without a colon, npos
      // + 1 wraps to 0 and the field is taken whole.
      const std::string_view listed = line[2].substr(line[2].find(':') + 1);
      const std::string reading = numbered_pinyin(listed.substr(0, listed.find(',')));
      if (!reading.empty()) to.ideograph_readings.try_emplace(character, reading);
    }
  });
}

void read_simplified_forms(const fs::path& file, sources& to) {
  for_each_line(file, 3, [&](fields line) {
    if (line[1] != "kSimplifiedVariant") return;
    // A character may have several simplified forms, and each becomes an entry of its own under
    // the same key.
    for (const std::string_view form : line.subspan(2)) {
      to.simplified_forms.emplace(character_of(line[0]), character_of(form));
    }
  });
}

// The word readings have most characters too, and are closer to today's speech than Unihan is.
void add_missing_characters(sources& all) {
  // try_emplace and insert leave present entries alone, so this only fills gaps. A character new
  // to the words gets a count of 0 and an empty tag.
  for (const auto& [ideograph, reading] : all.ideograph_readings) {
    const std::string text = gbk_of(ideograph);
    if (text.empty() || !is_gb2312(text)) continue;
    all.words.try_emplace(text);
    all.readings.insert({text, {reading}});
  }
}

// Ours take the place of the source's, and a word that it lacks or has too seldom is added.
void read_own_readings(const fs::path& file, sources& to) {
  constexpr uint32_t least_count = 20;
  for_each_line(file, 2, [&](fields line) {
    const std::string text = lexicon_text(line[0]);
    // This also catches a word that lexicon_text refuses: its text has size 0, while at least one
    // reading follows it on the line.
    require(line.size() - 1 == text.size() / wide, file, "cannot use " + std::string(line[0]));
    to.readings[text] = {line.begin() + 1, line.end()};
    // A count of 5 becomes 20 and one of 300 stays. A word that was absent is created here with an
    // empty tag.
    to.words[text].count = std::max(to.words[text].count, least_count);
  });
}

void read_name_lists(const fs::path& data, name_lists& to) {
  const by_text<support::text_set*> groups = {
      {"surname", &to.surnames},  {"favoured", &to.favoured},         {"barred", &to.barred},
      {"reread", &to.reread},     {"reread_first", &to.reread_first}, {"before", &to.before_names},
      {"after", &to.after_names}, {"between", &to.between_names}};
  const fs::path file = data / "speech/names.txt";
  for_each_line(file, 2, [&](fields line) {
    const auto group = groups.find(line[0]);
    require(group != groups.end(), file, "no group is called " + std::string(line[0]));
    for (const std::string_view word : line.subspan(1)) {
      const std::string text = lexicon_text(word);
      require(!text.empty(), file, "cannot use " + std::string(word));
      group->second->insert(text);
    }
  });

  // A prefix or suffix of one character says too little: 小 and 家 are in many given names.
  const struct {
    const char* file;
    support::text_set& group;
    // In bytes, so 2 * wide asks for two characters.
    size_t least_size;
  } lists[] = {
      {"family_name.txt", to.surnames, wide},        {"comp_name.txt", to.surnames, wide},
      {"family_name.txt", to.listed_surnames, wide}, {"prefixes.txt", to.before_names, 2 * wide},
      {"suffixes.txt", to.after_names, 2 * wide},    {"family.txt", to.after_names, 2 * wide},
      {"title.txt", to.after_names, 2 * wide},       {"title.txt", to.titles, 2 * wide}};
  for (const auto& list : lists) {
    for_each_line(data / "lists" / list.file, 1, [&](fields line) {
      const std::string text = lexicon_text(line[0]);
      // A refused entry has size 0, below each least_size, and is passed over silently, unlike one
      // in names.txt.
      if (text.size() >= list.least_size) list.group.insert(text);
    });
  }
}

// Characters are stored singly in file order, because the position in the list serves as the rank
// of a character. A run needs no separators: 伟芳 gives 伟, then 芳.
void read_given_names(const fs::path& file, std::vector<std::string>& to) {
  for_each_line(file, 1, [&](fields line) {
    for (const std::string_view run : line) {
      const std::string text = support::utf8_to_gbk(run);
      for (size_t at = 0; at + wide <= text.size(); at += wide) {
        const std::string character = text.substr(at, wide);
        require(is_gb2312(character), file, "cannot use " + std::string(run));
        to.push_back(character);
      }
    }
  });
}

void read_big5(const fs::path& file, std::map<uint16_t, char32_t>& to) {
  for_each_line(file, 2, [&](fields line) {
    to[static_cast<uint16_t>(number_of(line[0], 16))] = number_of(line[1], 16);
  });
}

void read_four_byte_runs(const fs::path& file, std::vector<pack_writer::four_byte_run>& to) {
  for_each_line(file, 2, [&](fields line) {
    to.push_back({number_of(line[0], 16), number_of(line[1], 16)});
    // Compares the new run with the one before it. The indexes must rise strictly, so a repeated
    // one throws too.
    require(to.size() == 1 || to.end()[-2].first_index < to.back().first_index, file,
            "has runs out of order");
  });
}

}  // namespace

// has_slot is asked about two bytes at a time. A single byte left over makes the answer false, but
// an empty text passes, so callers that need a character test for that themselves.
bool is_gb2312(std::string_view text) {
  for (; text.size() >= wide; text.remove_prefix(wide)) {
    if (!tts::char_table::has_slot(text.data())) return false;
  }
  return text.empty();
}

std::string gbk_of(char16_t character) {
  // The zeroed buffer ends the string: the return reads up to the first zero byte, which gives an
  // empty string when nothing was written.
  char bytes[2 * wide] = {};
  support::ucs2_to_gbk(&character, 1, bytes, sizeof bytes);
  return bytes;
}

sources read_sources(const fs::path& unpacked, const fs::path& data) {
  sources all;
  read_words(unpacked / "dict.txt", all);
  read_word_readings(unpacked / "complete.json", all);
  read_ideograph_readings(unpacked / "Unihan_Readings.txt", all);
  read_simplified_forms(unpacked / "Unihan_Variants.txt", all);
  // Walks the ideograph readings, so it has to follow read_ideograph_readings.
  add_missing_characters(all);
  // Has to follow read_words and read_word_readings, which assign their entries and would
  // overwrite ours.
  read_own_readings(data / "speech/readings.txt", all);
  read_name_lists(data, all.names);
  read_given_names(data / "speech/given_names.txt", all.given_names);
  read_big5(unpacked / "cp950.txt", all.big5);
  read_four_byte_runs(unpacked / "gb18030.txt", all.four_byte_runs);
  return all;
}

}  // namespace default_pack
