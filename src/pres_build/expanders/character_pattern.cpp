// Boost.Regex is given one code unit for each character: its GBK code. No other file of the builder
// has to compile that library.
#include "pres_build/expanders/character_pattern.h"

#include <string>

#include <boost/regex.hpp>

#include "support/text/gbk.h"

namespace pres {
namespace {

std::wstring code_units(std::string_view text) {
  std::wstring units;
  // A character takes at least one byte, so this is room enough.
  units.reserve(text.size());
  for (const std::string_view character : support::gbk_chars(text)) {
    units += static_cast<wchar_t>(support::gbk_code(character));
  }
  return units;
}

// Turns a span of units back into bytes: a code above 0xFF took two, so a三 counts 3.
size_t gbk_size(const wchar_t* first, const wchar_t* last) {
  size_t size = 0;
  for (; first != last; ++first) size += *first > 0xFF ? 2 : 1;
  return size;
}

}  // namespace

struct character_pattern::compiled {
  boost::wregex regex;
};

// The pattern is converted as the text is, so a bracket list matches whole characters.
character_pattern::character_pattern(std::string_view pattern)
    : compiled_(new compiled{boost::wregex(code_units(pattern))}) {}

// Defaulted here because unique_ptr must see compiled complete to delete it.
character_pattern::~character_pattern() = default;

std::optional<character_pattern::match> character_pattern::find(std::string_view text) const {
  const std::wstring units = code_units(text);
  boost::wcmatch found;
  if (!boost::regex_search(units.data(), units.data() + units.size(), found, compiled_->regex)) {
    return std::nullopt;
  }
  // The match points into units, which dies on return, so byte offsets cut the caller's text
  // instead: 三 in 第三章 has start 2, size 2.
  const size_t start = gbk_size(units.data(), found[0].first);
  const size_t size = gbk_size(found[0].first, found[0].second);
  return match{text.substr(0, start), text.substr(start, size), text.substr(start + size)};
}

}  // namespace pres
