// Writes the default speech pack, the same bytes on every run.
//
//   make_speech_pack <unpacked sources> <data directory> <pack>
//
// The pack has no prosodic-word model, whose mere presence parts a surname from its given name, and
// an English dictionary of no words, which is enough for Latin words to come back whole.
#include <exception>
#include <fstream>
#include <iostream>

#include "default_pack/code_pages.h"
#include "default_pack/lexicon.h"
#include "default_pack/names.h"
#include "default_pack/surname_readings.h"
#include "pack_writer/english/dictionary.h"

namespace default_pack {
namespace {

constexpr size_t cache_page_size = 1024;  // Of the cache that the library gives each engine.

std::string make_pack(const sources& from) {
  pack_writer::pack pack = pack_writer::base_pack();
  add_code_tables(from, pack);
  pack.add(tts::english_index_id, pack_writer::write_english_dictionary({}).index)
      .add(tts::word_grammar_id, pack_writer::write_word_grammar(name_grammar()))
      .add(tts::mandarin_polyphones_id, pack_writer::write_polyphone_rules(surname_readings(from)))
      .add(tts::mandarin_table_id, pack_writer::write_character_table(make_lexicon(from)));
  add_other_code_page_tables(from, pack);
  return pack.with_checksums().bytes(cache_page_size);
}

void write_file(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << bytes << std::flush)) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace
}  // namespace default_pack

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_speech_pack <unpacked sources> <data directory> <pack>\n";
    return 2;
  }
  try {
    using namespace default_pack;
    write_file(argv[3], make_pack(read_sources(argv[1], argv[2])));
  } catch (const std::exception& error) {
    std::cerr << "make_speech_pack: " << error.what() << '\n';
    return 1;
  }
}
