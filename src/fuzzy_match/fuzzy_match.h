// The fuzzy matcher: indexes short Chinese texts by their phones, and finds those that sound most
// like a query.
//
// Texts are GBK. What is indexed, searched for and compared is a text's segmented form: for each
// word its characters, '/', its pinyin with tone digits, and ';', as in
// "张/zhang1;三丰/san1feng1;".
//
// InitFuzzyMatch loads process-wide settings and must not run beside any other call. After it, an
// instance serves one thread at a time, and an index may be searched by several instances at once.
// Errors are codes; only a lack of memory throws.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace fuzzy_match {

enum Status : int {
  ok = 0,
  failed = -1,
  no_instance = 1,
  configuration_unreadable = 2,
  configuration_not_found = 3,  // The XML has no FuzzyMatchCfg element.
  output_unwritable = 7,
  bad_phone_costs = 8,
  input_unreadable = 9,
  out_of_range = 9,
  search_failed = 18,
  bad_index_image = 22,
};

struct FuzzyMatchHandle {
  std::string default_res_bin;
};
class FuzzyMatchInst;
class FuzzyIndex;

// What the matcher has to say besides its codes: a file that it cannot read, and what it loaded.
// The sink may be called from any thread that calls the matcher; it is set or cleared when no other
// call runs, and until it is set the messages are dropped.
enum MessageLevel : int { message_error = 1, message_info = 2 };
using MessageSink = void (*)(MessageLevel level, const char* text);
void SetMessageSink(MessageSink sink);

int InitFuzzyMatch(const char* configuration_path, FuzzyMatchHandle** handle);
int UninitFuzzyMatch(FuzzyMatchHandle** handle);

int FuzzyConnect(const FuzzyMatchHandle* handle, FuzzyMatchInst** instance);
int FuzzyDisConnect(const FuzzyMatchHandle* handle, FuzzyMatchInst** instance);

// An item line holds pairs of segmented form and text, all separated by tabs: first an entry's own
// pair, then those of its aliases. The caller releases the image with DeleteArray.
int BuildIndexToBuf(FuzzyMatchInst* instance, const char* const* lines, int line_count,
                    char** image, int* image_size);
int BuildIndexToFile(FuzzyMatchInst* instance, const char* input_path, const char* output_path);

int DeleteArray(const char* image);

template <typename T>
int DeleteObject(T* object) {
  delete object;
  return ok;
}

// Each loader makes an index that owns its bytes, to be released with FreeIndex.
int LoadIndexFromFile(const char* path, FuzzyIndex** index);
int LoadIndexFromStream(std::FILE* stream, FuzzyIndex** index);
int LoadIndexFromBuf(const char* image, int image_size, FuzzyIndex** index);
int FreeIndex(FuzzyIndex* index);

// Scores are similarities, 1 for equal texts. A match is reported by the text of its main entry.
struct ScoredText {
  float score = 0;
  std::string text;
};

// The texts belong to the instance and last until its next search.
struct FuzzyResult {
  float score = 0;
  const char* text = nullptr;
  const char* matched_text = nullptr;  // That of the entry or alias which matched.
  int whole = 1;                       // 0 when the query is only a run inside that text.
};

// Where a search looks for the query as an unbroken run of an entry's characters.
enum CheckMode : int { check_head_or_tail = 0, check_word_run = 1, check_nothing = 2 };

// Merges the matches into `results`, sorts them best first and keeps `max_results`.
int FuzzySearch(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                std::vector<ScoredText>& results, unsigned max_results, float threshold);

// The array searches fill up to `capacity` records, 128 at most, best first. The plain one scores
// by alignment alone. "Main" also reports entries that begin or end with the query, at 0.98, and
// "Ex" those that pass `check_mode`, the shorter the higher.
int FuzzySearchArray(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                     FuzzyResult* results, int* result_count, int capacity, float threshold);
int FuzzySearchArrayMain(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                         FuzzyResult* results, int* result_count, int capacity, float threshold);
int FuzzySearchArrayEx(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                       FuzzyResult* results, int* result_count, int capacity, float threshold,
                       int check_mode);

// The "Main" search, and the "Ex" search with check_head_or_tail, appending to a list.
int FuzzySearchList(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                    std::vector<ScoredText>& results, int capacity, float threshold);
int FuzzySearchListEx(FuzzyMatchInst* instance, const FuzzyIndex* index, const char* query,
                      std::vector<ScoredText>& results, int capacity, float threshold,
                      int want_alignment);

// The similarity of two forms: 0 when one is empty, -1 when they cannot be compared. The alignment,
// such as "张# 张三", is copied only when it leaves two bytes of the buffer free. `cost_type`
// stands in for the configured CostType.
float FuzzyCompare(FuzzyMatchInst* instance, const char* query, const char* other, char* alignment,
                   unsigned alignment_size, bool want_alignment, const unsigned* cost_type);

// Scores each text, and sets bit i of the fail bits unless text i scores above the threshold. Both
// arrays are the caller's. Unlike the other functions, it answers 1 for done and 0 for not done.
int FuzzyCompareList(FuzzyMatchInst* instance, const char* query,
                     const std::vector<std::string>& texts, float** scores, int** fail_bits,
                     float threshold, bool want_alignment, const unsigned* cost_type);

}  // namespace fuzzy_match
