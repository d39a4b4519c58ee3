#include "fuzzy_match/phone_map.h"

#include <algorithm>
#include <bit>

namespace fuzzy_match {
namespace {

constexpr size_t most_packed_size = 7;
constexpr size_t first_place_count = 64;

}  // namespace

PhoneMap::PhoneMap(std::initializer_list<Names::value_type> names) {
  for (const auto& [name, id] : names) emplace(name, id);
}

std::optional<uint64_t> PhoneMap::packed(std::string_view name) {
  if (name.empty() || name.size() > most_packed_size) return std::nullopt;
  uint64_t key = uint64_t{name.size()} << 56;
  for (size_t i = 0; i < name.size(); ++i) key |= uint64_t{static_cast<uint8_t>(name[i])} << 8 * i;
  return key;
}

size_t PhoneMap::place_of(uint64_t key) const {
  const size_t last = places_.size() - 1;
  for (size_t at = static_cast<size_t>(key * 0x9E3779B97F4A7C15U >> shift_);;
       at = (at + 1) & last) {
    if (places_[at].first == key || places_[at].first == 0) return at;
  }
}

void PhoneMap::add_packed(uint64_t key, int id) {
  if (2 * (packed_count_ + 1) > places_.size()) {
    std::vector<std::pair<uint64_t, int>> kept(std::max(first_place_count, 2 * places_.size()));
    kept.swap(places_);
    shift_ = 64 - std::countr_zero(places_.size());
    for (const auto& entry : kept) {
      if (entry.first != 0) places_[place_of(entry.first)] = entry;
    }
  }
  places_[place_of(key)] = {key, id};
  ++packed_count_;
}

std::pair<PhoneMap::const_iterator, bool> PhoneMap::emplace(std::string_view name, int id) {
  const auto added = names_.emplace(name, id);
  if (added.second) {
    if (const auto key = packed(name)) add_packed(*key, id);
  }
  return added;
}

std::optional<int> PhoneMap::id_of(std::string_view name) const {
  if (const auto key = packed(name)) {
    if (packed_count_ == 0) return std::nullopt;
    const auto& entry = places_[place_of(*key)];
    return entry.first != 0 ? std::optional(entry.second) : std::nullopt;
  }
  const auto found = names_.find(name);
  return found != names_.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace fuzzy_match
