// The phone names of a cost table and their ids. A name is a few letters, looked up twice for every
// syllable indexed, so a name of up to seven bytes is also kept packed into one number, in an open
// table that a lookup probes without building or comparing a string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fuzzy_match {

// Its bytes are gathered into one number and that is mixed once.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const noexcept {
    uint64_t packed = name.size();
    for (const char c : name) packed = (packed << 8 | packed >> 56) ^ static_cast<uint8_t>(c);
    return static_cast<size_t>(packed * 0x9E3779B97F4A7C15U >> 32);
  }
};

// The gap is among them.
class PhoneMap {
 public:
  using Names = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;
  using const_iterator = Names::const_iterator;

  PhoneMap() = default;
  PhoneMap(std::initializer_list<Names::value_type> names);

  // Keeps the id that a name was given first.
  std::pair<const_iterator, bool> emplace(std::string_view name, int id);

  // Null when the name is not listed.
  std::optional<int> id_of(std::string_view name) const;

  const_iterator find(std::string_view name) const { return names_.find(name); }
  const_iterator begin() const { return names_.begin(); }
  const_iterator end() const { return names_.end(); }
  size_t size() const { return names_.size(); }
  bool empty() const { return names_.empty(); }
  bool operator==(const PhoneMap& other) const { return names_ == other.names_; }

 private:
  // The size in the top byte, so that no name packs to 0, which marks a free place.
  static std::optional<uint64_t> packed(std::string_view name);
  size_t place_of(uint64_t key) const;
  void add_packed(uint64_t key, int id);

  Names names_;
  std::vector<std::pair<uint64_t, int>> places_;  // A power of two long, at most half full.
  int shift_ = 64;                                // Takes a mixed key to a place.
  size_t packed_count_ = 0;
};

}  // namespace fuzzy_match
