// The suffix trie maps words to lists of values. It is loaded from UTF-8 lines "key,value" and
// written once, as the image that gc/net/suffix_trie_format.h lays out.
//
// The handle functions return 0, or -1 for any failure, lack of memory included. They log nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/fresh_pages.h"

namespace gc {

class SuffixTrie;

int SuffixTrie_create_handle(SuffixTrie** handle);

// Adds the lines of a zero-terminated text; `length` need only be positive. A line without a comma,
// or whose key is empty or holds U+0000 or U+FFFF, ends the load. The lines before it stay.
int SuffixTrie_load_resource(SuffixTrie* handle, const char* text, int length);

// The image is the caller's until it is passed to SuffixTrie_free_buffer. After a write the trie
// can neither be loaded nor written again.
int SuffixTrie_write_handle(SuffixTrie* handle, char** image, int* size);
int SuffixTrie_free_buffer(SuffixTrie* handle, char* const* image);

int SuffixTrie_destroy_handle(SuffixTrie* handle);

enum class TrieOutcome { built, not_created, not_loaded, not_written };

// The whole life of a handle in one call: appends the image of `lines` to `out`. A load or write
// that runs out of memory throws, so that the host can tell that from a bad text.
TrieOutcome append_suffix_trie(const std::string& lines, std::string& out);
// The same for lines that the caller gives up, whose memory goes as soon as they are loaded. Given
// the size of the image, `allocate` returns as many zero bytes, where the image is written.
TrieOutcome build_suffix_trie(support::fresh_string&& lines,
                              const std::function<char*(size_t)>& allocate);

}  // namespace gc
