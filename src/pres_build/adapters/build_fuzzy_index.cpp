// A line becomes an item of the matcher, in which each variant follows its pronounced form:
//
//   王小明;小明   ->   王小明/wang2xiao3ming2; <tab> 王小明 <tab> 小明/xiao3ming2; <tab> 小明
#include "pres_build/adapters/build_fuzzy_index.h"

#include <malloc.h>
#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>

#include "pres_build/adapters/ttsws_inst.h"
#include "pres_build/log.h"
#include "support/text/strings.h"

namespace pres {
namespace {

constexpr catch_site connect_site{"fuzzy_match", 30, nullptr};
constexpr catch_site disconnect_site{"fuzzy_match", 47,
                                     "~FuzzyPoolItem | FuzzyDisConnect is exception"};
constexpr catch_site build_site{"build_fuzzy_index", 132,
                                "build_fuzzy_index | BuildIndexToBuf is exception"};
constexpr catch_site delete_site{"build_fuzzy_index", 144,
                                 "build_fuzzy_index | DeleteArray is exception"};

// Keeps its work texts from one line to the next.
class item_writer {
 public:
  item_writer(ttsws_inst& engine, text_kind kind) : engine_(engine), kind_(kind) {}

  // Empty when the line gives no item. Valid until the next call.
  std::string_view item_of(std::string_view line) {
    item_.clear();
    if (line.starts_with("//")) return item_;
    variants_.clear();
    support::split_tokens(line, variants_, ";");  // Its trimming also takes a line end off.
    for (const std::string_view variant : variants_) add_pair(variant);
    return item_;
  }

 private:
  void add_pair(std::string_view variant) {
    if (variant.find('\t') != std::string_view::npos) return;
    if (engine_.pronounce(variant, pronunciation_, kind_) != 0) return;
    // An empty field would make the matcher lose the whole item.
    if (pronunciation_.empty()) return;

    if (!item_.empty()) item_ += '\t';
    item_.append(pronunciation_).append("\t").append(variant);
  }

  ttsws_inst& engine_;
  text_kind kind_;
  std::vector<std::string_view> variants_;
  std::string pronunciation_;
  std::string item_;
};

// Item texts one after another, each ended by a zero byte, in blocks that never move: the matcher
// points into them while it writes the index, and they take little more than their bytes.
class item_texts {
 public:
  const char* add(std::string_view item) {
    const size_t size = item.size() + 1;
    if (blocks_.empty() || block_size_ - used_ < size) {
      const size_t new_size = std::max(size, usual_block_size);
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(new_size));
      block_size_ = new_size;
      used_ = 0;
    }
    char* const text = blocks_.back().get() + used_;
    item.copy(text, item.size());
    text[item.size()] = '\0';
    used_ += size;
    return text;
  }

 private:
  static constexpr size_t usual_block_size = size_t{1} << 20;

  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t block_size_ = 0;
  size_t used_ = 0;
};

struct array_deleter {
  void operator()(const char* image) const {
    containing_exceptions(delete_site, [&] { fuzzy_match::DeleteArray(image); });
  }
};

using index_image = std::unique_ptr<const char, array_deleter>;

int index_items(fuzzy_match::FuzzyMatchInst* matcher, const std::vector<const char*>& items,
                index_image& image, size_t& size) {
  char* bytes = nullptr;
  int count = 0;
  const int status = reporting_exceptions(build_site, [&] {
    return fuzzy_match::BuildIndexToBuf(matcher, items.data(), static_cast<int>(items.size()),
                                        &bytes, &count);
  });
  image.reset(bytes);
  size = static_cast<size_t>(count);
  return status;
}

// Gives the pages of freed blocks back to the system. The C library sets its allocator up on first
// use, and where another allocator stands in for its malloc (a host's, or a sanitizer's), that
// first use is this call, which two threads may not make at once: it is made once before any other.
void return_free_pages() {
  static std::once_flag set_up;
  std::call_once(set_up, [] { malloc_trim(0); });
  malloc_trim(0);
}

}  // namespace

fuzzy_match::FuzzyMatchInst* FuzzyPoolItem::instance() {
  if (instance_ == nullptr) connect();
  return instance_;
}

void FuzzyPoolItem::connect() {
  try {
    fuzzy_match::FuzzyConnect(the_fuzzy_matcher, &instance_);
  } catch (...) {
    log_current_exception(connect_site);
    disconnect();
    throw;
  }
}

void FuzzyPoolItem::disconnect() noexcept {
  containing_exceptions(disconnect_site,
                        [this] { fuzzy_match::FuzzyDisConnect(the_fuzzy_matcher, &instance_); });
}

int build_fuzzy_index(std::vector<std::string> lines, support::AutoBuffer& index,
                      segmentation_memo* answered, text_kind kind) {
  const ttsws_inst_guard engine = g_ttsws_pool->take();
  if (!engine || !engine->ready()) return -1;
  // Taken while little memory is in use, so that running out of it stays an exception.
  const auto connection = fuzzy_item_pool->take();
  fuzzy_match::FuzzyMatchInst* const matcher = connection ? connection->instance() : nullptr;
  if (matcher == nullptr) return -1;

  // Each line goes once its item is written.
  item_writer writer(*engine, kind);
  item_texts texts;
  std::vector<const char*> items;
  items.reserve(lines.size());
  for (std::string& line : lines) {
    const std::string_view item = writer.item_of(line);
    if (!item.empty()) items.push_back(texts.add(item));
    std::string().swap(line);
  }
  std::vector<std::string>().swap(lines);
  if (answered != nullptr) answered->forget();  // The engine has answered its last question.
  // The memo and the lines lay in many small blocks, whose pages malloc would keep beside the
  // matcher's work otherwise.
  return_free_pages();
  index_image image;
  size_t size = 0;
  const int status = index_items(matcher, items, image, size);
  // The items are as large as the index, so they go before it is copied.
  std::vector<const char*>().swap(items);
  texts = {};
  return_free_pages();
  if (status == 0) index.append(image.get(), size);
  return status;
}

int build_fuzzy_index(const support::text_set& lines, support::AutoBuffer& index) {
  return build_fuzzy_index(std::vector<std::string>(lines.begin(), lines.end()), index);
}

}  // namespace pres
