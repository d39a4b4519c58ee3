// Between narrow and wide text in the current locale, for the log's wide mode. Text that the locale
// cannot convert goes over byte for character, so nothing is lost in the "C" locale.
#pragma once

#include <string>

namespace support::ZORV_LOG {

std::wstring to_wide(const char* text);

// What a wide stream would write. The log writes these bytes instead, because a stream that has
// seen one kind of text refuses the other, and standard output belongs to the host.
std::string to_multibyte(const wchar_t* text);

// The same in code page 936, on a platform that has a locale named ".936".
std::string to_narrow(const wchar_t* text);

}  // namespace support::ZORV_LOG
