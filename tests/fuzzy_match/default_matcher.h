// A connection to the matcher with the configuration that we ship.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy_match/fuzzy_match.h"

namespace fuzzy_match {

using OwnedIndex = std::unique_ptr<FuzzyIndex, decltype(&FreeIndex)>;

class DefaultMatcher {
 public:
  DefaultMatcher() {
    check(InitFuzzyMatch(DATA_DIRECTORY "/fuzzy_match.xml", &handle_));
    check(FuzzyConnect(handle_, &instance_));
  }
  ~DefaultMatcher() {
    // The instance was connected through the handle, so it is released first.
    FuzzyDisConnect(handle_, &instance_);
    UninitFuzzyMatch(&handle_);
  }
  // A copy would release the same handle and instance a second time.
  DefaultMatcher(const DefaultMatcher&) = delete;
  DefaultMatcher& operator=(const DefaultMatcher&) = delete;

  FuzzyMatchInst* get() const { return instance_; }

  std::string image_of(const std::vector<std::string>& lines) const {
    // These pointers borrow from lines, which outlives the call. The bytes that come back belong
    // to the caller, so they are copied by size, zeros included, and then freed with DeleteArray.
    std::vector<const char*> pointers;
    for (const std::string& line : lines) pointers.push_back(line.c_str());
    char* bytes = nullptr;
    int size = 0;
    check(
        BuildIndexToBuf(instance_, pointers.data(), static_cast<int>(lines.size()), &bytes, &size));
    std::string image(bytes, size);
    DeleteArray(bytes);
    return image;
  }

  // Goes through an image, so the index has also passed the loader's checks. The caller owns it,
  // and it is freed with FreeIndex.
  OwnedIndex index_of(const std::vector<std::string>& lines) const {
    const std::string image = image_of(lines);
    FuzzyIndex* index = nullptr;
    check(LoadIndexFromBuf(image.data(), static_cast<int>(image.size()), &index));
    return {index, FreeIndex};
  }

 private:
  static void check(int status) {
    // Throws because gtest's ASSERT macros cannot be used in constructors or in functions that
    // return a value.
    if (status != ok) throw std::runtime_error("the matcher answered " + std::to_string(status));
  }

  FuzzyMatchHandle* handle_ = nullptr;
  FuzzyMatchInst* instance_ = nullptr;
};

}  // namespace fuzzy_match
