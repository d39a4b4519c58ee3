// The function interface: checks the pointers, hands the work to an instance or an index, and
// passes ownership of what was made to the caller.
#include "fuzzy_match/fuzzy_match.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <new>
#include <utility>

#include "fuzzy_match/index.h"
#include "fuzzy_match/instance.h"
#include "fuzzy_match/state.h"
#include "fuzzy_match/text.h"

namespace fuzzy_match {
namespace {

// A null pointer stands for an empty text, because a string_view must not be made from null.
std::string_view text_or_empty(const char* text) { return text != nullptr ? text : ""; }

unsigned cost_type_or_default(const unsigned* cost_type) {
  return cost_type != nullptr ? *cost_type : FuzzyMatchState::shared().cost_type;
}

// A failure of any kind in fill comes out as failed, so bad_index_image does not get past here.
// The caller's pointer is written only on success; until then the unique_ptr owns the index and
// frees it.
template <typename Fill>
int load_index(FuzzyIndex** index, Fill fill) {
  auto loaded = std::make_unique<FuzzyIndex>();
  if (fill(*loaded) != ok) return failed;
  *index = loaded.release();
  return ok;
}

// What follows want_alignment is passed to the member function behind the request. A null instance
// is reported before a null index, and a null query is searched for as an empty one.
template <typename Search, typename... Arguments>
int run_search(FuzzyMatchInst* instance, Search search, const FuzzyIndex* index, const char* query,
               float threshold, bool want_alignment, Arguments&&... arguments) {
  if (instance == nullptr) return no_instance;
  if (index == nullptr) return search_failed;
  const SearchRequest request{*index, text_or_empty(query), threshold, want_alignment};
  return (instance->*search)(request, std::forward<Arguments>(arguments)...);
}

}  // namespace

// On failure *handle stays as it was, but settings read before the failing one remain in the
// matcher's state.
int InitFuzzyMatch(const char* configuration_path, FuzzyMatchHandle** handle) {
  auto loaded = std::make_unique<FuzzyMatchHandle>();
  const int status = load_fuzzy_cfg(*loaded, std::string(text_or_empty(configuration_path)));
  if (status == ok) *handle = loaded.release();
  return status;
}

// Clears the caller's pointer before deleting, so a second call deletes null and does nothing.
// Only the handle goes; the shared settings stay.
int UninitFuzzyMatch(FuzzyMatchHandle** handle) {
  return DeleteObject(std::exchange(*handle, nullptr));
}

// The handle is ignored, as each instance is made from the one shared state. If the object cannot
// be allocated, nothrow gives null and *instance is left alone; what the constructor throws still
// passes through.
int FuzzyConnect(const FuzzyMatchHandle*, FuzzyMatchInst** instance) {
  auto* made = new (std::nothrow) FuzzyMatchInst(FuzzyMatchState::shared());
  if (made == nullptr) return no_instance;
  *instance = made;
  return ok;
}

int FuzzyDisConnect(const FuzzyMatchHandle*, FuzzyMatchInst** instance) {
  return DeleteObject(std::exchange(*instance, nullptr));
}

int BuildIndexToBuf(FuzzyMatchInst* instance, const char* const* lines, int line_count,
                    char** image, int* image_size) {
  if (instance == nullptr) return no_instance;
  // Owns the image until the build has succeeded; on an error it is freed and the caller's outputs
  // stay untouched.
  std::unique_ptr<char[]> bytes;
  size_t size = 0;
  // A negative count is taken as no lines, since an end before the start would be no valid range.
  const int status =
      instance->build_index_image({lines, lines + std::max(line_count, 0)}, [&](size_t wanted) {
        // make_unique zeroes the bytes, as ImageStorage promises.
        bytes = std::make_unique<char[]>(wanted);
        size = wanted;
        return bytes.get();
      });
  if (status != ok) return status;

  *image = bytes.release();
  *image_size = static_cast<int>(size);
  return ok;
}

int BuildIndexToFile(FuzzyMatchInst* instance, const char* input_path, const char* output_path) {
  if (instance == nullptr) return no_instance;
  FuzzyIndex index;
  const int status = build_index_from_file(*instance, input_path, index);
  if (status != ok) return status;

  // Opened only after the build, so a failed build does not empty an existing file.
  std::ofstream output(output_path, std::ios::binary);
  index.write(output);
  // Closing flushes what is still buffered. An error in opening, writing or closing stays in the
  // stream's state, so the one test afterwards catches it and write's own status can be dropped.
  output.close();
  return output ? ok : output_unwritable;
}

// Pairs with the char array that BuildIndexToBuf releases; delete[] also accepts null.
int DeleteArray(const char* image) {
  delete[] image;
  return ok;
}

int LoadIndexFromFile(const char* path, FuzzyIndex** index) {
  // The temporary File lasts to the end of the statement, so the stream is open throughout the
  // load. A path that does not open arrives as null and gives failed.
  return LoadIndexFromStream(File(std::fopen(path, "rb")).get(), index);
}

int LoadIndexFromStream(std::FILE* stream, FuzzyIndex** index) {
  if (stream == nullptr) return failed;
  return load_index(index, [&](FuzzyIndex& loaded) { return loaded.read(stream); });
}

// attach copies the bytes, so the buffer may go afterwards. It must hold the image and nothing
// more: bytes left over make the load fail, as does a size of 0.
int LoadIndexFromBuf(const char* image, int image_size, FuzzyIndex** index) {
  if (image == nullptr || image_size < 0) return failed;
  return load_index(index, [&](FuzzyIndex& loaded) {
    return loaded.attach({image, image + image_size});
  });
}

int FreeIndex(FuzzyIndex* index) { return DeleteObject(index); }

int FuzzySearch(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                std::vector<ScoredText>& results, unsigned max_results, float threshold) {
  return run_search(instance, &FuzzyMatchInst::search, index, query, threshold, false, results,
                    max_results);
}

int FuzzySearchArray(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                     FuzzyResult* results, int* result_count, int capacity, float threshold) {
  // result_count must not be null even without an instance, because it is dereferenced before
  // run_search tests anything.
  return run_search(instance, &FuzzyMatchInst::search_array, index, query, threshold, false,
                    ResultArray{results, capacity, *result_count});
}

int FuzzySearchArrayMain(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                         FuzzyResult* results, int* result_count, int capacity, float threshold) {
  return run_search(instance, &FuzzyMatchInst::search_array_main, index, query, threshold, false,
                    ResultArray{results, capacity, *result_count});
}

int FuzzySearchArrayEx(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                       FuzzyResult* results, int* result_count, int capacity, float threshold,
                       int check_mode) {
  return run_search(instance, &FuzzyMatchInst::search_array_ex, index, query, threshold, false,
                    ResultArray{results, capacity, *result_count}, check_mode);
}

int FuzzySearchList(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                    std::vector<ScoredText>& results, int capacity, float threshold) {
  return run_search(instance, &FuzzyMatchInst::search_list_main, index, query, threshold, false,
                    results, capacity);
}

int FuzzySearchListEx(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                      std::vector<ScoredText>& results, int capacity, float threshold,
                      int want_alignment) {
  return run_search(instance, &FuzzyMatchInst::search_list_ex, index, query, threshold,
                    want_alignment != 0, results, capacity, check_head_or_tail);
}

float FuzzyCompare(FuzzyMatchInst* instance, const char* query, const char* other, char* alignment,
                   unsigned alignment_size, bool want_alignment, const unsigned* cost_type) {
  if (instance == nullptr) return not_comparable;
  std::string text;
  const float similarity =
      instance->compare(text_or_empty(query), text_or_empty(other),
                        want_alignment ? &text : nullptr, cost_type_or_default(cost_type));
  // An alignment of 5 bytes needs a size of at least 7, since 5 + 1 < 7. A smaller buffer is left
  // untouched, and the result does not show it.
  if (want_alignment && text.size() + 1 < alignment_size) {
    std::copy_n(text.c_str(), text.size() + 1, alignment);
  }
  return similarity;
}

// For a null instance the && gives 0 before the arrays are touched. no_instance would not do here,
// as its 1 means done.
int FuzzyCompareList(FuzzyMatchInst* instance, const char* query,
                     const std::vector<std::string>& texts, float** scores, int** fail_bits,
                     float threshold, bool want_alignment, const unsigned* cost_type) {
  std::string discarded;
  return instance != nullptr &&
         instance->compare_list(text_or_empty(query), texts, *scores, *fail_bits, threshold,
                                want_alignment ? &discarded : nullptr,
                                cost_type_or_default(cost_type));
}

}  // namespace fuzzy_match
