// A regular expression over GBK text that sees characters instead of bytes. It is compiled once;
// after that any number of threads may search with it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace pres {

class character_pattern {
 public:
  // The three parts of the text that was searched.
  struct match {
    std::string_view before, text, after;
  };

  // Perl syntax, in GBK.
  explicit character_pattern(std::string_view pattern);
  ~character_pattern();

  std::optional<match> find(std::string_view text) const;

 private:
  struct compiled;
  std::unique_ptr<const compiled> compiled_;
};

}  // namespace pres
