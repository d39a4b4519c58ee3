// Sorts items by the bytes of a label.
#pragma once

#include <algorithm>
#include <vector>

#include "gc/net/label.h"

namespace gc {

// The order among items with equal labels is unspecified.
template <typename Item>
void sort_by_label(std::vector<Item>& items, Label Item::*label) {
  std::sort(items.begin(), items.end(),
            [&](const Item& a, const Item& b) { return a.*label < b.*label; });
}

}  // namespace gc
