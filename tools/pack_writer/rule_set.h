// Compiles normaliser rule sets from the text form of docs/formats/normaliser_rules.md:
//
//   set chinese
//   10 [number]                -> integer 0
//   20 [number] [text = "％"]  -> text "百分之", integer 0
#pragma once

#include <string>
#include <string_view>

namespace pack_writer {

// The source is UTF-8. Throws std::runtime_error, naming the line, at the first mistake.
std::string compile_rule_set(std::string_view source);

// The rule sets of data/speech/, compiled.
std::string default_chinese_rules();
std::string default_english_rules();

}  // namespace pack_writer
