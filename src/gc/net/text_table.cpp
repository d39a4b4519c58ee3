// Each text is converted to UCS-2 once, when it enters the pool.
#include "gc/net/text_table.h"

#include <algorithm>
#include <utility>

#include "gc/net/label_sort.h"
#include "gc/net/net_format.h"
#include "little_endian.h"
#include "support/text/conversion.h"

namespace gc {
namespace {

constexpr size_t pool_alignment = 8;

void append_to_pool(std::string& pool, std::u16string_view units) {
  size_t at = pool.size();
  const size_t bytes = (units.size() + 1) * sizeof(char16_t);
  pool.resize(at + (bytes + pool_alignment - 1) / pool_alignment * pool_alignment);
  for (const char16_t unit : units) {
    little_endian::store<uint16_t>(&pool[at], unit);
    at += sizeof unit;
  }
}

}  // namespace

void TextTable::Encode(Label text, uint32_t& field) {
  field = 0;
  if (!text.empty()) uses_.push_back({text, &field});
}

void TextTable::lay_out(Reference reference) {
  std::vector<Use> uses = std::move(uses_);
  sort_by_label(uses, &Use::text);

  pool_.assign(pool_alignment, '\0');  // So that no text lies at offset 0.
  uint32_t last_word = word_id_base;
  uint32_t last_other = other_id_base;
  std::u16string units;
  for (const Use& use : uses) {
    if (entries_.empty() || entries_.back().text != use.text) {
      const std::string_view text = use.text.view();
      uint32_t id = 0;
      if (reference == Reference::by_input_id) {
        id = Input_kind(text) == InputKind::word ? ++last_word : ++last_other;
      }
      entries_.push_back({use.text, static_cast<uint32_t>(pool_.size()), id});
      units.clear();
      support::append_utf8_as_ucs2(units, text);
      append_to_pool(pool_, units);
    }
    *use.field = reference == Reference::by_input_id ? entries_.back().id : entries_.back().offset;
  }
}

const TextTable::Entry* TextTable::find(std::string_view text) const {
  const auto found = std::ranges::lower_bound(entries_, text, {},
                                              [](const Entry& entry) { return entry.text.view(); });
  return found != entries_.end() && found->text.view() == text ? &*found : nullptr;
}

}  // namespace gc
