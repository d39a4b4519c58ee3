// Sorts items by the bytes of a label. Comparing two labels follows two pointers into the string
// pool, which misses the cache once a grammar is large. So each label is read once, its first bytes
// are sorted as a number, and only labels that begin alike are compared.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "gc/net/label.h"

namespace gc {

// The first eight bytes, as a number that orders as they do.
inline uint64_t label_prefix(Label label) {
  uint64_t prefix = 0;
  const char* next = label.c_str();
  for (int shift = 56; shift >= 0 && *next != '\0'; shift -= 8) {
    prefix |= uint64_t{static_cast<uint8_t>(*next++)} << shift;
  }
  return prefix;
}

template <typename Item>
struct Prefixed {
  uint64_t prefix;
  Item item;
};

// By radix, lowest byte first. A byte that all prefixes share costs no pass.
template <typename Item>
void sort_by_prefix(std::vector<Prefixed<Item>>& items) {
  uint64_t differing_bits = 0;
  for (const auto& entry : items) differing_bits |= entry.prefix ^ items.front().prefix;
  std::vector<Prefixed<Item>> spare(items.size());
  for (int shift = 0; shift < 64; shift += 8) {
    const auto digit = [shift](uint64_t bits) { return static_cast<uint8_t>(bits >> shift); };
    if (digit(differing_bits) == 0) continue;
    std::array<size_t, 256> places{};
    for (const auto& entry : items) ++places[digit(entry.prefix)];
    std::exclusive_scan(places.begin(), places.end(), places.begin(), size_t{0});
    for (const auto& entry : items) spare[places[digit(entry.prefix)]++] = entry;
    items.swap(spare);
  }
}

// The order among items with equal labels is unspecified.
template <typename Item>
void sort_by_label(std::vector<Item>& items, Label Item::*label) {
  constexpr size_t fewest_for_radix = 256;
  const auto less = [label](const Item& a, const Item& b) { return a.*label < b.*label; };
  if (std::is_sorted(items.begin(), items.end(), less)) return;
  if (items.size() < fewest_for_radix) return std::sort(items.begin(), items.end(), less);

  std::vector<Prefixed<Item>> prefixed;
  prefixed.reserve(items.size());
  for (const Item& item : items) prefixed.push_back({label_prefix(item.*label), item});
  sort_by_prefix(prefixed);
  for (size_t first = 0, end = 0; first < items.size(); first = end) {
    for (; end < items.size() && prefixed[end].prefix == prefixed[first].prefix; ++end) {
      items[end] = prefixed[end].item;
    }
    std::sort(items.begin() + first, items.begin() + end, less);
  }
}

}  // namespace gc
