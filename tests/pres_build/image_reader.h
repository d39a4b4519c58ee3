// Takes a resource image apart as the language-understanding engine would. The constructor throws
// if the header, its checksum or its section table is wrong.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace pres {

class image_reader {
 public:
  explicit image_reader(std::string image);

  std::string type() const;
  uint32_t checksum() const;
  // Empty when there is none.
  std::string_view fuzzy_index() const { return section(1); }
  // Each text of the fuzzy index's items with its segmented form, as 张伟 with 张伟/zhang1wei3;,
  // both UTF-8. A text that several items hold keeps its first form.
  std::map<std::string, std::string> pronounced_texts() const;

  // The names of the lists that hold a word, with blanks between them. The word is UTF-8.
  std::string lists_of(std::string_view word) const;
  size_t word_count() const;

 private:
  std::string_view section(uint32_t kind) const;
  std::string_view trie() const;

  std::string image_;
};

}  // namespace pres
