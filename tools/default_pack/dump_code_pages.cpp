// Writes what the system's converters make of code page 950 and of the four-byte sequences of code
// page 936 (GB 18030), as text that sources.sha256 can pin:
//
//   dump_code_pages <directory>
//
//   cp950.txt      a Big5 pair and its code point, in hexadecimal:    A440 4E00
//   gb18030.txt    the first linear index of a run of four-byte sequences whose code points follow
//                  each other, and the first code point, 0 for a run that gives none:   0 80
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

// One code point for the whole of `bytes`, or none.
class converter {
 public:
  explicit converter(const char* code_page) : handle_(iconv_open("UTF-32LE", code_page)) {}
  ~converter() {
    if (ok()) iconv_close(handle_);
  }
  converter(const converter&) = delete;
  converter& operator=(const converter&) = delete;

  // iconv_open answers (iconv_t)-1 for a code page that it does not know.
  bool ok() const {
    return handle_ != reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
  }

  std::optional<uint32_t> code_point(std::string bytes) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char out[8] = {};
    char* in = bytes.data();
    size_t in_left = bytes.size();
    char* to = out;
    size_t out_left = sizeof out;
    if (iconv(handle_, &in, &in_left, &to, &out_left) == static_cast<size_t>(-1) || in_left != 0 ||
        sizeof out - out_left != 4) {
      return std::nullopt;
    }
    const auto byte = [&](int i) { return static_cast<uint32_t>(static_cast<uint8_t>(out[i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
  }

 private:
  iconv_t handle_;
};

constexpr bool is_private_use(uint32_t code_point) {
  return code_point >= 0xE000 && code_point <= 0xF8FF;
}

std::string hex(uint32_t number) {
  char text[12];
  std::snprintf(text, sizeof text, "%X", number);
  return text;
}

bool write_big5(converter& big5, std::ostream& to) {
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const auto code_point = big5.code_point({static_cast<char>(lead), static_cast<char>(trail)});
      if (code_point && *code_point >= 0x80 && !is_private_use(*code_point)) {
        to << hex(lead << 8 | trail) << ' ' << hex(*code_point) << '\n';
      }
    }
  }
  return bool(to);
}

// The linear index runs over four bytes of 126, 10, 126 and 10 values.
bool write_four_byte_runs(converter& gb18030, std::ostream& to) {
  constexpr uint32_t sequences = 126 * 10 * 126 * 10;
  std::optional<uint32_t> expected;
  for (uint32_t index = 0; index < sequences; ++index) {
    const std::string bytes = {
        static_cast<char>(0x81 + index / 12600), static_cast<char>('0' + index / 1260 % 10),
        static_cast<char>(0x81 + index / 10 % 126), static_cast<char>('0' + index % 10)};
    std::optional<uint32_t> code_point = gb18030.code_point(bytes);
    if (code_point && is_private_use(*code_point)) code_point.reset();
    if (code_point == expected && index > 0) {
      if (code_point) ++*expected;
      continue;
    }
    to << hex(index) << ' ' << hex(code_point.value_or(0)) << '\n';
    expected = code_point;
    if (expected) ++*expected;
  }
  return bool(to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dump_code_pages <directory>\n";
    return 2;
  }
  converter big5("CP950");
  converter gb18030("GB18030");
  if (!big5.ok() || !gb18030.ok()) {
    std::cerr << "dump_code_pages: the system converts neither CP950 nor GB18030\n";
    return 1;
  }
  const std::string directory = argv[1];
  std::ofstream big5_file(directory + "/cp950.txt");
  std::ofstream runs_file(directory + "/gb18030.txt");
  if (!write_big5(big5, big5_file) || !write_four_byte_runs(gb18030, runs_file)) {
    std::cerr << "dump_code_pages: cannot write into " << directory << '\n';
    return 1;
  }
}
