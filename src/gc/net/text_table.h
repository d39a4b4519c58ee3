// The labels of one kind that a compiled network holds, in the order of their bytes. Each use of a
// label is entered with the field that is to stand for it. One sort then brings equal labels
// together, so that laying the table out also resolves every use and nothing is looked up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gc/net/label.h"

namespace gc {

class TextTable {
 public:
  struct Entry {
    Label text;
    uint32_t offset;  // In the pool.
    uint32_t id;      // Of an input; 0 in the other tables.
  };

  enum class Reference { by_offset, by_input_id };

  // An empty label is not entered, and its field becomes 0 at once.
  void Encode(Label text, uint32_t& field);

  // Builds the entries and the pool, and fills every field entered.
  void lay_out(Reference reference);

  const std::vector<Entry>& entries() const { return entries_; }
  const std::string& pool() const { return pool_; }

  // Null when the table lacks the text.
  const Entry* find(std::string_view text) const;

 private:
  struct Use {
    Label text;
    uint32_t* field;
  };

  std::vector<Use> uses_;
  std::vector<Entry> entries_;
  std::string pool_;
};

}  // namespace gc
