// libFuzzer's entry points. With the argument --prepare=DIRECTORY a target only writes its seeds
// into DIRECTORY/corpus and its tokens into DIRECTORY/tokens, and ends.
#include "fuzz/target.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <gtest/gtest.h>

namespace fuzz {
namespace {

void write_seeds(const std::filesystem::path& corpus) {
  std::filesystem::create_directories(corpus);
  int number = 0;
  for (const std::string& seed : seeds()) {
    // Numbers start at 1, so the first file is seed_1. Binary mode keeps newline bytes in a seed
    // unchanged on every platform.
    std::ofstream(corpus / ("seed_" + std::to_string(++number)), std::ios::binary) << seed;
  }
}

void write_tokens(const std::filesystem::path& path) {
  std::ofstream file(path);
  file << "# Tokens for libFuzzer's -dict.\n" << std::hex << std::setfill('0');
  for (const std::string& token : tokens()) {
    file << '"';
    // The hex base and the zero fill persist in the stream, but setw holds for one insertion only,
    // so it is repeated. Going through uint8_t keeps bytes above 0x7F from turning negative, and
    // int makes them print as numbers: a newline becomes \x0a.
    for (const uint8_t byte : token) file << "\\x" << std::setw(2) << int{byte};
    file << "\"\n";
  }
}

}  // namespace

std::vector<std::string> split(std::string_view list, char separator) {
  std::vector<std::string> texts;
  std::istringstream stream{std::string(list)};
  // Adjacent separators give an empty text, a trailing one gives none: "a  b " becomes "a", "" and
  // "b".
  for (std::string text; std::getline(stream, text, separator);) texts.push_back(text);
  return texts;
}

uint8_t take_byte(std::string_view& input) {
  if (input.empty()) return 0;
  const auto byte = static_cast<uint8_t>(input.front());
  input.remove_prefix(1);
  return byte;
}

std::string take_text(std::string_view& input) {
  std::string text(input.substr(0, input.find('\0')));
  input.remove_prefix(text.size());
  // Drops the zero byte. If there was none, the text took the whole input and this does nothing.
  take_byte(input);
  return text;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Without this, a failed EXPECT would only be recorded and the run would go on.
  GTEST_FLAG_SET(throw_on_failure, true);
  constexpr std::string_view option = "--prepare=";
  if (*argc == 2 && std::string_view((*argv)[1]).starts_with(option)) {
    const std::filesystem::path directory = (*argv)[1] + option.size();
    // Must come first: it creates the directory, which opening the tokens file does not do.
    fuzz::write_seeds(directory / "corpus");
    fuzz::write_tokens(directory / "tokens");
    std::exit(EXIT_SUCCESS);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run({reinterpret_cast<const char*>(data), size});
  return 0;
}
