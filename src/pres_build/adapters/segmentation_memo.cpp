#include "pres_build/adapters/segmentation_memo.h"

namespace pres {
namespace {

thread_local segmentation_memo* memo_of_thread = nullptr;

}  // namespace

segmentation_memo::scope::scope() : outer_(memo_of_thread) { memo_of_thread = &memo_; }

segmentation_memo::scope::~scope() { memo_of_thread = outer_; }

segmentation_memo* segmentation_memo::current() { return memo_of_thread; }

const engine_lists* segmentation_memo::find(std::string_view reading) const {
  const auto found = answers_.find(reading);
  return found != answers_.end() ? &found->second.lists : nullptr;
}

void segmentation_memo::keep(std::string_view reading, const engine_lists& lists) {
  const auto [kept, added] = answers_.try_emplace(std::string(reading));
  if (!added) return;
  answer& stored = kept->second;
  stored.bytes.reserve(lists.words.size() + lists.readings.size() + lists.tags.size());
  stored.bytes.append(lists.words).append(lists.readings).append(lists.tags);
  const std::string_view bytes = stored.bytes;
  stored.lists = {bytes.substr(0, lists.words.size()),
                  bytes.substr(lists.words.size(), lists.readings.size()),
                  bytes.substr(lists.words.size() + lists.readings.size())};
}

}  // namespace pres
