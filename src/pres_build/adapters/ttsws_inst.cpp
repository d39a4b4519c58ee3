// The engine's three lists, read side by side into one text.
#include "pres_build/adapters/ttsws_inst.h"

#include <algorithm>
#include <new>
#include <utility>

#include "gbk_literal.h"
#include "support/text/ascii.h"
#include "support/text/gbk.h"
#include "support/text/strings.h"
#include "tts/tts.h"

namespace pres {
namespace {

// Trivially destructible, so that a thread may outlive the library.
thread_local constinit segmentation_tally this_threads_tally;

int counted(int status) {
  ++this_threads_tally.asked;
  if (status != 0) ++this_threads_tally.failed;
  return status;
}

auto entry_count(std::string_view list) { return std::ranges::count(list, '/'); }

bool begins_with_surname_reading(std::string_view text) {
  return text.size() >= 2 && support::is_gbk_lead(text[0]) &&
         tts::tts_has_surname_reading(support::gbk_code(text.substr(0, 2)));
}

bool starts_character(std::string_view text, size_t position) {
  size_t at = 0;
  while (at < position) at += support::gbk_char_size(text, at);
  return at == position;
}

// Where a contact's variant names the firm before the person, the person ends it: 的, a surname and
// a given name of one or two characters, after at least one character of the firm. The two places
// where 的 may then stand are looked at, not the whole text.
bool has_surname_reading_after_of(std::string_view text) {
  constexpr std::string_view of = "的"_gbk;
  constexpr size_t wide = of.size();
  const auto person_after_of = [&](size_t person) {
    if (text.size() < person + 2 * wide) return false;
    const size_t at = text.size() - person - wide;
    return text[at] == of[0] && text[at + 1] == of[1] &&
           begins_with_surname_reading(text.substr(at + wide)) && starts_character(text, at);
  };
  return person_after_of(2 * wide) || person_after_of(3 * wide);
}

// Only a surname of several readings reads otherwise where a person begins the text (区建国) or
// follows 的 in it (分公司的召冈). The answer for any other text would differ at most in how the
// words of a name are grouped, which the index does not hear, and the plain answer is the one that
// the build's memo may hold.
text_kind kind_for(std::string_view text, text_kind kind) {
  if (kind != text_kind::person_first) return text_kind::plain;
  return begins_with_surname_reading(text) || has_surname_reading_after_of(text) ? kind
                                                                                 : text_kind::plain;
}

// Takes the first entry off a list that has one.
std::string_view take_entry(std::string_view& list) {
  const std::string_view entry = list.substr(0, list.find('/'));
  list.remove_prefix(entry.size() + 1);
  // The engine's entries seldom have anything to trim.
  const auto goes = [](char byte) { return support::is_control(byte) || byte == ' '; };
  return !entry.empty() && (goes(entry.front()) || goes(entry.back())) ? support::trimmed(entry)
                                                                       : entry;
}

}  // namespace

void ttsws_inst::init() {
  int status = 0;
  engine_.reset(ttsws_init(status));
  if (status == -1 && !the_ttsws_param_manager->image.empty()) throw std::bad_alloc();
  ready_ = status == 0;
}

template <typename Take>
int ttsws_inst::each_word(std::string_view text, text_kind kind, Take take) {
  engine_lists lists;
  if (!ready_ || engine_->segment_lists(text, lists, kind) != 0) return -1;
  // Only a reading can hold a '/' of its own, and put the lists out of step.
  if (entry_count(lists.readings) != entry_count(lists.words)) return -1;
  if (given_characters::may_be_replaced(text)) {
    // Asking for a stand-in runs the engine again, which takes its lists away.
    words_ = lists.words;
    readings_ = lists.readings;
    tags_ = lists.tags;
    given_.restore(text, words_, report_of, engine_.get());
    lists = {words_, readings_, tags_};
  }

  std::string_view words = lists.words, readings = lists.readings, tags = lists.tags;
  while (!words.empty()) {
    const std::string_view word = take_entry(words);
    const std::string_view tag = take_entry(tags);
    const std::string_view reading = take_entry(readings);
    if (!word.empty()) take(word, tag, reading);
  }
  return 0;
}

int ttsws_inst::segment(std::string_view text, std::string& segmentation, text_kind kind) {
  return counted(segment_uncounted(text, kind_for(text, kind), segmentation));
}

int ttsws_inst::segment_uncounted(std::string_view text, text_kind kind,
                                  std::string& segmentation) {
  segmentation.clear();
  return each_word(
      text, kind, [&](std::string_view word, std::string_view tag, std::string_view reading) {
        segmentation.append(word).append("/").append(tag).append("/").append(reading).append(";");
      });
}

// The segmentation without its tags, in strip_seg_middle's words, so that the two never disagree
// on where a word ends. Each word's item ends with ';', so the items are stripped one by one; an
// item that strip_seg_middle takes as it stands, with no ';' of its own and not too long to keep
// whole, is its word and reading, whose ends were trimmed as its own would be.
int ttsws_inst::pronounce(std::string_view text, std::string& pronunciation, text_kind kind) {
  constexpr size_t longest_item = support::split_options{}.max_token;
  pronunciation.clear();
  const int status = each_word(
      text, kind_for(text, kind),
      [&](std::string_view word, std::string_view tag, std::string_view reading) {
        // A tag is one of the engine's few names, none of them with a ';'.
        const auto whole = [](std::string_view entry) { return entry.find(';') == entry.npos; };
        if (word.size() + tag.size() + reading.size() + 2 <= longest_item && whole(word) &&
            whole(reading)) {
          pronunciation.append(word).append("/").append(reading).append(";");
          return;
        }
        segmentation_.assign(word).append("/").append(tag).append("/").append(reading) += ';';
        pronunciation += support::strip_seg_middle(segmentation_);
      });
  if (status != 0) pronunciation.clear();
  return counted(status);
}

std::string ttsws_inst::report_of(void* engine, std::string_view text) {
  std::string words, readings, tags;
  ttsws_segment(*static_cast<TTSWs*>(engine), text, words, readings, tags);
  std::erase(words, '/');
  return words;
}

int segment_with_pooled_handle(std::string_view text, std::string& segmentation) {
  const ttsws_inst_guard handle = g_ttsws_pool->take();
  return handle ? handle->segment(text, segmentation) : counted(-1);
}

segmentation_tally restart_segmentation_tally() { return std::exchange(this_threads_tally, {}); }

}  // namespace pres
