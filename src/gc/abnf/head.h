// What the head of a grammar declares.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "gc/abnf/source.h"
#include "gc/errors.h"

namespace gc {

struct AbnfHead {
  static constexpr std::string_view normal_type = "normal";
  // Such a grammar exports no rules, and always compiles in the normal build mode.
  static constexpr std::string_view basicphrase_type = "basicphrase";

  std::string business;
  std::string root;
  std::string_view type = normal_type;
  bool partial = false;

  // Includes are resolved paths. Linking adds the dictionaries and mounts of the included grammars.
  std::set<std::string> grammar_includes;
  std::set<std::string> dict_includes;
  std::set<std::string> mounts;
};

// Relative includes start from the directory of `path`.
int parse_head(std::string_view path, std::span<const AbnfLine> lines, AbnfHead& head,
               ErrorRecord& error);

}  // namespace gc
