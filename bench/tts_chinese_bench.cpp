// Personal names through one engine, set up as the builder sets it up, over a lexicon of 140,000
// made-up words whose characters are about as unevenly frequent as real ones.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "pack_writer/chinese/character_table.h"
#include "pack_writer/chinese/word_grammar.h"
#include "pack_writer/pack.h"
#include "tts/tts.h"

namespace {

// Builds a lexicon and a small word grammar into a pack held in memory, then times an engine that
// reads it through a callback. The engine works in buffers that the benchmark owns, and reports
// its results to a second callback, which counts characters. Pack, engine settings and names are
// all ready before the timed loop, and the count is checked after it.
constexpr size_t character_count = 6700;
constexpr size_t word_count = 140000;
constexpr size_t surname_count = 400;

// Ranks are spread over the code space, as the frequent characters are.
std::string character(size_t rank) {
  // 2731 and 6700 share no factor, so no two ranks get the same character. Rank 1 gives 2731,
  // which is row 29, cell 5: the bytes 0xCD 0xA6.
  const size_t number = rank * 2731 % character_count;
  return {static_cast<char>(0xB0 + number / 94), static_cast<char>(0xA1 + number % 94)};
}

std::string random_character(std::mt19937& random, size_t among = character_count) {
  // The draw lies in [0, 1), so the rank stays below the limit. Squaring favours low ranks: half
  // of the draws fall in the first quarter, below 1675 of 6700.
  const double uniform = random() / (std::mt19937::max() + 1.0);
  return character(static_cast<size_t>(uniform * uniform * static_cast<double>(among)));
}

std::string make_pack() {
  std::mt19937 random(1);
  const auto cost = [&random] { return static_cast<uint8_t>(40 + random() % 200); };
  const auto tag = [&random] { return pack_writer::weighted_letter{"nnnvvads"[random() % 8]}; };
  std::vector<pack_writer::lexicon_entry> entries;
  for (size_t rank = 0; rank < character_count; ++rank) {
    const std::string reading =
        std::string(tts::py_name(random() % 411)) + std::to_string(1 + random() % 4);
    entries.push_back({character(rank), {reading}, cost(), {tag()}, {{'m', 200}}});
    // The benchmark draws the first character of each name from these same ranks, so it always
    // carries the 'x' that the grammar's "xm" and "xmm" begin with.
    if (rank < surname_count) entries.back().classes.push_back({'x', 210});
  }
  for (std::set<std::string> words; words.size() < word_count;) {
    std::string text = random_character(random);
    // One to three characters follow the first, so words have two to four. A repeated word is
    // dropped and drawn again, which keeps the count at exactly word_count.
    for (int left = "1112233"[random() % 7] - '0'; left > 0; --left)
      text += random_character(random);
    if (words.insert(text).second) entries.push_back({text, {}, cost(), {tag()}});
  }
  return pack_writer::base_pack()
      .add(tts::mandarin_table_id, pack_writer::write_character_table(entries))
      .add(tts::word_grammar_id, pack_writer::write_word_grammar({{"xm", 20}, {"xmm", 30}}))
      .bytes();
}

int32_t read_pack(void* pack, void* destination, uint32_t offset, uint32_t length) {
  const auto& bytes = *static_cast<const std::string*>(pack);
  // The offset is tested first so that the subtraction can't wrap. With 100 bytes, offset 90 and
  // length 20, 20 exceeds the 10 left and nothing is copied.
  if (offset > bytes.size() || length > bytes.size() - offset) return 0;
  std::memcpy(destination, bytes.data() + offset, length);
  return 1;
}

int count_read_characters(void* count, int32_t type, const char*, uint64_t, const char*,
                          uint64_t reading_length, const char*) {
  if (type == tts::result_chinese && reading_length > 0) ++*static_cast<int64_t*>(count);
  return 0;
}

void three_character_names(benchmark::State& state) {
  constexpr size_t page_size = 1024, page_count = 1024, extra_pages = 4;
  // Static, because the library may call this function several times while it settles the number
  // of iterations, and the pack is costly to make.
  static std::string pack = make_pack();
  std::vector<uint8_t> block(1 << 20);
  std::vector<uint32_t> page_index(page_count + extra_pages);
  std::vector<uint8_t> pages(page_index.size() * page_size);
  const tts::tts_resource resource{&pack,     read_pack,         nullptr,
                                   0,         page_index.data(), pages.data(),
                                   page_size, page_count,        extra_pages};

  int64_t characters = 0;
  tts::tts_instance* engine = nullptr;
  tts::tts_create(&engine, block.data(), block.size(), &characters, &resource, 1, 0);
  tts::tts_set_param(engine, tts::tts_param_code_page, 936);
  tts::tts_set_param(engine, tts::tts_param_reading_form, 1);
  tts::tts_set_param(engine, tts::tts_param_result_callback,
                     reinterpret_cast<uintptr_t>(count_read_characters));

  std::mt19937 random(2);
  std::vector<std::string> names(1 << 16);
  for (std::string& name : names) {
    name = random_character(random, surname_count);
    for (int i = 0; i < 2; ++i) name += random_character(random);
  }
  size_t next = 0;
  for (auto _ : state) {
    const std::string& name = names[next++ % names.size()];
    tts::tts_process_text(engine, name.data(), name.size());
  }
  tts::tts_destroy(engine);
  // Every name has three characters, so 1,000 iterations must report exactly 3,000 with a reading;
  // any other count turns the run into an error.
  if (characters != 3 * state.iterations()) state.SkipWithError("characters were lost");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(three_character_names);

}  // namespace
