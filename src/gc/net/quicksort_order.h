// Records that share an input keep, in the format, the order that one particular quicksort leaves
// them in: the last record of a range is its pivot, a pass from the front moves each record that is
// not above the pivot to the front part, and a range stops as soon as its tail is in order.
//
// Run as written, that sort takes quadratic time on lists in falling order or with few inputs. This
// one makes the same moves on ranges held as balanced trees: a pass costs a logarithm for each run
// of records on one side of the pivot, and it finds the runs from the side that has fewer records.
// That side holds at most half of the range, so a record is found at most a logarithm of times, and
// the whole sort takes O(n log² n).
#pragma once

#include <span>

#include "gc/net/net_format.h"

namespace gc {

// By input, with ties where the quicksort leaves them.
void Quicksort_by_input(std::span<NetArcRecord> records);

}  // namespace gc
