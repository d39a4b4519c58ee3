// The contact expander's seven word lists: loading them, and finding their words at a name's ends.
#include <algorithm>
#include <cstddef>
#include <optional>

#include "pres_build/expanders/contact_expand.h"
#include "pres_build/log.h"
#include "support/files.h"
#include "support/text/gbk.h"
#include "support/text/strings.h"

namespace pres {
namespace {

using sorted_list = std::vector<std::string>;

// Room is made first: a set that grows by its inserts places every word again each time.
template <typename Words>
void insert_all(contact_expand_impl::word_set& set, const Words& words) {
  set.reserve(set.size() + words.size());
  set.insert(words.begin(), words.end());
}

int load_set(const std::string& path, contact_expand_impl::word_set& list) {
  support::text_set loaded;
  const int status = support::load_list_set(path, false, loaded);
  insert_all(list, loaded);
  return status;
}

// The surnames are listed the commonest first, and the first hundred, which some five in six
// people bear, are kept apart too; so are the first hundred and fifty, after which a surname is
// too rare to be asked of the engine where the lists alone cannot tell it.
constexpr size_t commonest_surname_count = 100;
constexpr size_t common_surname_count = 150;

struct surname_sets {
  contact_expand_impl::word_set &all, &common, &commonest;
};

int load_surnames(const std::string& path, const surname_sets& sets) {
  std::vector<std::string> listed;
  const int status = support::load_list_vector(path, false, listed);
  insert_all(sets.all, listed);
  listed.resize(std::min(listed.size(), common_surname_count));
  insert_all(sets.common, listed);
  listed.resize(std::min(listed.size(), commonest_surname_count));
  insert_all(sets.commonest, listed);
  return status;
}

int load_prefixes(const std::string& path, sorted_list& list) {
  const int status = support::load_list_vector(path, false, list);
  std::ranges::sort(list);
  return status;
}

int load_suffixes(const std::string& path, sorted_list& list) {
  const int status = support::load_list_vector(path, false, list);
  for (std::string& suffix : list) std::ranges::reverse(suffix);
  std::ranges::sort(list);
  return status;
}

template <typename List, typename Loader>
bool load(const contact_expand_impl::list_paths& paths, std::string_view key, Loader loader,
          List& list) {
  const auto found = paths.find(key);
  const std::string path = found == paths.end() ? "" : found->second;
  if (!support::file_exists(path)) {
    log_error(the_log, "contact_expand_impl::init | file [%s] is not exist!", path.c_str());
    return false;
  }
  if (loader(path, list) != 0) {
    log_error(the_log, "contact_expand_impl::init  | open file [%s] is failed!", path.c_str());
    return false;
  }
  return true;
}

// A binary search that goes on to the right of a match, towards longer ones, and stops short of the
// last candidate. It may so miss a prefix, or settle for a shorter one; the variants of existing
// lists depend on which, so the order of its probes is fixed. Returns the size of the match, or 0.
size_t find_listed_prefix(const sorted_list& list, std::string_view text) {
  size_t found = 0;
  std::ptrdiff_t low = 0;
  std::ptrdiff_t high = std::ssize(list) - 1;
  while (found > 0 ? low < high : low <= high) {
    const std::ptrdiff_t middle = (low + high) / 2;
    const std::string& entry = list[middle];
    const int order = text.substr(0, entry.size()).compare(entry);
    if (order == 0) found = entry.size();
    if (order < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return found;
}

}  // namespace

int contact_expand_impl::init(const list_paths& paths) {
  trace("contact_expand_impl::init");
  const auto load_commonest_too = [this](const std::string& path, word_set& surnames) {
    return load_surnames(path, {surnames, common_surnames_, commonest_surnames_});
  };
  const bool loaded = load(paths, "family", load_set, family_) &&
                      load(paths, "title", load_set, title_) &&
                      load(paths, "comp_name", load_set, comp_name_) &&
                      load(paths, "family_name", load_commonest_too, family_name_) &&
                      load(paths, "prefix_name", load_prefixes, prefixes_) &&
                      load(paths, "suffix_name", load_suffixes, suffixes_) &&
                      load(paths, "stopwords_name", load_stopwords, stopwords_);
  if (loaded) index_lists();
  return loaded ? 0 : -1;
}

int contact_expand_impl::fini() {
  trace("contact_expand_impl::fini");
  *this = contact_expand_impl(query_);
  return 0;
}

// Unlike the other lists, a stopword is measured before it loses its ';', and may end up empty.
int contact_expand_impl::load_stopwords(const std::string& path, sorted_list& stopwords) {
  std::vector<std::string_view> lines;
  const auto file = support::read_lines(path, lines);
  if (!file) return -1;

  text_set words(stopwords.begin(), stopwords.end());
  for (const std::string_view line : lines) {
    if (line.starts_with('#') || !support::is_valid_gbk(line)) continue;
    const std::string_view word = support::trimmed(line);
    if (word.empty() || word.size() > support::max_list_entry) continue;
    words.insert(support::replace_all(word, ";", ""));
  }
  stopwords.assign(words.begin(), words.end());
  return 0;
}

void contact_expand_impl::index_lists() {
  titles_and_relations_.clear();
  titles_and_relations_.reserve(family_.size() + title_.size());
  insert_all(titles_and_relations_, family_);
  insert_all(titles_and_relations_, title_);
  stopword_set_.clear();
  insert_all(stopword_set_, stopwords_);
  prefix_set_.clear();
  insert_all(prefix_set_, prefixes_);
  suffix_set_.clear();
  suffix_set_.reserve(suffixes_.size());
  for (const std::string& reversed : suffixes_)
    suffix_set_.emplace(std::string(reversed.rbegin(), reversed.rend()));
  index_stopword_edges();
}

bool contact_expand_impl::is_stopword(std::string_view text) const {
  return !text.empty() && stopword_set_.contains(text);
}

bool contact_expand_impl::is_listed_prefix(std::string_view word) const {
  return prefix_set_.contains(word);
}

bool contact_expand_impl::is_listed_suffix(std::string_view word) const {
  return suffix_set_.contains(word);
}

// Whether two or three characters may be a firm's short name or a role before a name by the
// lists, rather than the head of a name of three or four: no surname of the commonest, compound
// surname or prefix begins them, and they are no listed word.
bool contact_expand_impl::may_head_name_as_firm(std::string_view firm) const {
  return !commonest_surnames_.contains(firm.substr(0, wide)) && may_be_short_firm(firm);
}

// Whether two or three characters may be a firm's short name by the lists, whatever surname
// begins them: no compound surname or prefix begins them, and they are no listed word.
bool contact_expand_impl::may_be_short_firm(std::string_view firm) const {
  return !is_listed_prefix(firm.substr(0, wide)) &&
         !comp_name_.contains(firm.substr(0, 2 * wide)) && !is_listed_title(firm) &&
         !is_stopword(firm);
}

// Whether two or three characters may be a firm's short name before a character and 哥 or 姐 by
// the lists: the character is none of the commonest surnames either.
bool contact_expand_impl::may_head_nickname(std::string_view firm,
                                            std::string_view character) const {
  return !commonest_surnames_.contains(character) && may_head_name_as_firm(firm);
}

namespace {

// The first or last byte of a word, or its first or last two, as a key of a stopword's edge. A
// word of one byte has a key of its own, so that it is found beside those of two.
constexpr uint32_t two_bytes = 0x10000;

uint32_t key_of(uint8_t byte) { return byte; }
uint32_t key_of(uint8_t first, uint8_t second) {
  return two_bytes | static_cast<uint32_t>(first) << 8 | second;
}

uint32_t start_key(std::string_view word) {
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(word[at]); };
  return word.size() == 1 ? key_of(byte(0)) : key_of(byte(0), byte(1));
}

uint32_t end_key(std::string_view word) {
  const auto byte = [&](size_t back) { return static_cast<uint8_t>(word[word.size() - back]); };
  return word.size() == 1 ? key_of(byte(1)) : key_of(byte(2), byte(1));
}

// The first place from `from` on under the key, or none.
std::optional<uint32_t> next_under(const std::vector<contact_expand_impl::keyed_place>& index,
                                   uint32_t key, size_t from) {
  const contact_expand_impl::keyed_place wanted{key, static_cast<uint32_t>(from)};
  const auto found = std::lower_bound(index.begin(), index.end(), wanted);
  if (found == index.end() || found->key != key) return std::nullopt;
  return found->place;
}

}  // namespace

void contact_expand_impl::index_stopword_edges() {
  stopwords_by_start_.clear();
  stopwords_by_end_.clear();
  for (size_t place = 0; place < stopwords_.size(); ++place) {
    const std::string& word = stopwords_[place];
    if (word.empty()) continue;
    const auto at = static_cast<uint32_t>(place);
    stopwords_by_start_.push_back({start_key(word), at});
    stopwords_by_end_.push_back({end_key(word), at});
  }
  std::sort(stopwords_by_start_.begin(), stopwords_by_start_.end());
  std::sort(stopwords_by_end_.begin(), stopwords_by_end_.end());
}

// Every name meets every stopword, and a stopword that begins or ends a name has the name's first
// or last two bytes at its edge, or is a single one of them. Only the stopwords under those four
// keys are tried, which for most names are none. An empty stopword is always tried.
size_t contact_expand_impl::next_stopword_for(std::string_view name, size_t from) const {
  if (from >= stopwords_.size() || stopwords_[from].empty()) return from;
  size_t next = stopwords_.size();
  const auto take = [&](const std::vector<keyed_place>& index, uint32_t key) {
    if (const std::optional<uint32_t> place = next_under(index, key, from)) {
      next = std::min<size_t>(next, *place);
    }
  };
  take(stopwords_by_start_, key_of(static_cast<uint8_t>(name.front())));
  take(stopwords_by_end_, key_of(static_cast<uint8_t>(name.back())));
  if (name.size() > 1) {
    take(stopwords_by_start_, start_key(name));
    take(stopwords_by_end_, end_key(name));
  }
  return next;
}

bool contact_expand_impl::strip_stopword(std::string_view name, std::string& core) const {
  bool stripped = false;
  for (size_t place = 0; !name.empty(); ++place) {
    place = next_stopword_for(name, place);
    if (place == stopwords_.size()) break;
    const std::string_view word = stopwords_[place];
    if (starts_with(name, word)) {
      name.remove_prefix(word.size());
      stripped = true;
    } else if (ends_with(name, word)) {
      name.remove_suffix(word.size());
      stripped = true;
    }
  }
  core = stripped ? name : "";
  return stripped;
}

bool contact_expand_impl::strip_listed_prefix(const sorted_list& list, std::string& text) {
  const size_t size = text.size();
  while (const size_t prefix = find_listed_prefix(list, text)) text.erase(0, prefix);
  return text.size() != size;
}

}  // namespace pres
