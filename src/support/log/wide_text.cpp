#include "support/log/wide_text.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>

namespace support::ZORV_LOG {
namespace {

// `convert` is mbstowcs or wcstombs.
template <typename To, typename From>
std::basic_string<To> converted(const From* text, size_t (*convert)(To*, const From*, size_t)) {
  constexpr auto invalid = static_cast<size_t>(-1);
  std::basic_string<To> result;
  if (const size_t size = convert(nullptr, text, 0); size != invalid) {
    result.resize(size);
    convert(result.data(), text, size);
  } else {
    for (; *text != 0; ++text) result += static_cast<To>(static_cast<uint8_t>(*text));
  }
  return result;
}

}  // namespace

std::wstring to_wide(const char* text) { return converted<wchar_t>(text, std::mbstowcs); }

std::string to_multibyte(const wchar_t* text) { return converted<char>(text, std::wcstombs); }

std::string to_narrow(const wchar_t* text) {
  std::setlocale(LC_ALL, ".936");
  return to_multibyte(text);
}

}  // namespace support::ZORV_LOG
