// What the default pack is made from: the open data of data/speech/SOURCES.md, and our own lists.
// Texts are GBK, and readings are spellings with a tone digit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack_writer/code_tables.h"
#include "support/text/list_text.h"

namespace default_pack {

// The bytes of a character.
inline constexpr size_t wide = 2;

template <typename Value>
using by_text = std::map<std::string, Value, std::less<>>;

struct counted_word {
  uint32_t count = 0;
  std::string tag;  // "v" a verb, "ns" a place, "nr" perhaps a person
};

// The groups of data/speech/names.txt, joined by the builder's lists of the same meaning.
struct name_lists {
  support::text_set surnames;
  support::text_set listed_surnames;  // those of the builder's lists alone
  support::text_set favoured;         // characters of present-day given names
  support::text_set barred;           // characters of no given name
  support::text_set reread;           // surnames that read otherwise as words
  support::text_set reread_first;     // where a person may start: 区总监, not 北京区经理
  support::text_set before_names;     // 公司, 同事
  support::text_set after_names;      // 经理, 妈妈, 手机
  support::text_set between_names;    // 和, 与
  support::text_set titles;           // those of after_names that name a post: 经理, 秘书
};

struct sources {
  // Only what a character table can hold: one to four characters of GB 2312.
  // Every character is there, with a count of 0 if the corpus lacks it, and has a reading.
  by_text<counted_word> words;
  by_text<std::vector<std::string>> readings;  // one for each character
  uint64_t corpus_size = 0;                    // the sum of all counts

  std::map<char16_t, std::string> ideograph_readings;
  std::multimap<char16_t, char16_t> simplified_forms;

  name_lists names;
  std::vector<std::string> given_names;  // characters of given names, the most used first

  // What the system's converters make of code page 950, and of the four-byte forms of 936.
  std::map<uint16_t, char32_t> big5;
  std::vector<pack_writer::four_byte_run> four_byte_runs;
};

// Whether the text is nothing but ideographs of GB 2312.
bool is_gb2312(std::string_view text);

// The GBK bytes of a character; none if GBK lacks it.
std::string gbk_of(char16_t character);

// `unpacked` is what unpack_sources.cmake has filled, and `data` the project's data directory.
// Throws std::runtime_error, naming the file that is missing or makes no sense.
sources read_sources(const std::filesystem::path& unpacked, const std::filesystem::path& data);

}  // namespace default_pack
