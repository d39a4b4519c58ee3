// Giving the engine its memory, its pack and its parameters.
#include "pres_build/adapters/ttsws.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <utility>

#include "little_endian.h"
#include "pres_build/log.h"
#include "support/files.h"

namespace pres {
namespace {

constexpr size_t work_block_size = 1 << 20;
// Pages are large because a read that crosses a page goes the slow way, unit by unit, and the
// character table's longer word lists cross pages of 1 KiB.
constexpr size_t page_size = 16384;
constexpr size_t extra_pages = 4;

constexpr uint64_t with_readings_and_tags = 1;

// A run of no characters, which no text reads as: after the reading of a text, it keys the answer
// for the text as the variant of a contact.
constexpr std::string_view person_first_key{"\0\0", 2};

// GB 2312's ideographs: rows B0 to F7, but for the last five codes of row D7.
constexpr uint8_t first_ideograph_row = 0xB0, last_ideograph_row = 0xF7;
constexpr uint8_t first_ideograph_cell = 0xA1, last_ideograph_cell = 0xFE;
constexpr uint8_t short_row = 0xD7, short_row_last_cell = 0xF9;

std::string gb2312_ideographs() {
  std::string ideographs;
  for (unsigned row = first_ideograph_row; row <= last_ideograph_row; ++row) {
    const unsigned last_cell = row == short_row ? short_row_last_cell : last_ideograph_cell;
    for (unsigned cell = first_ideograph_cell; cell <= last_cell; ++cell) {
      ideographs.append({static_cast<char>(row), static_cast<char>(cell)});
    }
  }
  return ideographs;
}

void log_pack_fault(const std::string& path, size_t size, const tts::tts_pack_fault& fault) {
  if (fault.kind == tts::tts_pack_no_pack) {
    log_error(the_log, "TTSWs::load | ws resource [%s] of %zu bytes is cut short or no speech pack",
              path.c_str(), size);
    return;
  }
  const char* const what = fault.kind == tts::tts_pack_outside   ? "passes the end of the pack"
                           : fault.kind == tts::tts_pack_missing ? "is missing"
                                                                 : "does not match its checksum";
  char id[2 * sizeof fault.id + 1];
  for (size_t i = 0; i < sizeof fault.id; ++i) {
    std::snprintf(&id[2 * i], 3, "%02x", unsigned{fault.id[i]});
  }
  log_error(the_log, "TTSWs::load | ws resource [%s]: sub-resource %s (entry %u) %s", path.c_str(),
            id, unsigned{fault.entry}, what);
}

}  // namespace

page_cache_size page_cache_for(size_t pack_size) {
  const size_t pages = std::max<size_t>(1, (pack_size + page_size - 1) / page_size);
  return {page_size, std::bit_ceil(pages), extra_pages};
}

int32_t ttsws_read_resource(void* pack, void* destination, uint32_t offset,
                            uint32_t length) noexcept {
  const std::string_view bytes = *static_cast<const std::string_view*>(pack);
  if (offset <= bytes.size()) bytes.copy(static_cast<char*>(destination), length, offset);
  return little_endian::fits(bytes.size(), offset, length) ? -1 : 0;
}

int TTSWs::load(ttsws_param_manager& manager, const std::string& path) {
  // A pipe would hold start-up until something writes to it, and a device may never end.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    log_error(the_log, "TTSWs::load | ws resource [%s] is no regular file", path.c_str());
    return -1;
  }
  std::optional<std::string> image;
  try {
    image = support::read_bytes(path);
  } catch (const std::bad_alloc&) {
    std::error_code ignored;
    log_error(the_log, "TTSWs::load | new [%d] failed!\n",
              static_cast<int>(std::filesystem::file_size(path, ignored)));
    return -1;
  }
  if (!image) {
    log_error(the_log, "TTSWs::load | Open ws resource [%s] failed!\n", path.c_str());
    return -1;
  }
  // A cut or altered pack would give engines that find fewer or other words, and builds that
  // succeed.
  tts::tts_pack_fault fault;
  if (tts::tts_check_pack(image->data(), image->size(), &fault) != tts::TTS_OK) {
    log_pack_fault(path, image->size(), fault);
    return -1;
  }
  manager.image = std::move(*image);
  return 0;
}

int TTSWs::init() {
  log_info(the_log, "ZorvWs::init | enter");
  const int status = create_engine();
  if (status != 0) fini();
  log_trace(the_log, "TTSWs::init | leave, ret = %d", status);
  return status_ = status;
}

int TTSWs::create_engine() {
  if (!the_ttsws_param_manager || the_ttsws_param_manager->image.empty()) return -1;
  pack_ = the_ttsws_param_manager->image;

  // calloc leaves the pages that the engine never uses untouched.
  const page_cache_size cache = page_cache_for(pack_.size());
  const size_t slots = cache.page_count + cache.extra;
  work_block_.reset(std::calloc(work_block_size, 1));
  page_index_.reset(std::malloc(slots * sizeof(uint32_t)));
  page_area_.reset(std::malloc(slots * cache.page_size));
  if (!work_block_ || !page_index_ || !page_area_) return -1;

  resource_ = {.user_data = &pack_,
               .read = ttsws_read_resource,
               .page_index = static_cast<uint32_t*>(page_index_.get()),
               .page_area = static_cast<uint8_t*>(page_area_.get()),
               .page_size = cache.page_size,
               .page_count = cache.page_count,
               .extra = cache.extra};
  const auto status = static_cast<int>(
      tts::tts_create(&engine_, work_block_.get(), work_block_size, &results_, &resource_, 1, 0));
  if (status != 0) return status;
  if (const int set = set_parameters()) return set;
  learn_ideographs();
  return 0;
}

// Most names are written in GB 2312's ideographs, and all of them are read at once, which costs
// less than reading the sentences of a build until it has met each.
void TTSWs::learn_ideographs() {
  try {
    reading_of(gb2312_ideographs() + ".");
  } catch (const std::bad_alloc&) {
    // Then each sentence is read until its characters are known.
  }
  std::string().swap(reading_);  // That of a name takes a few bytes.
}

// The engine keeps its settings from one run to the next, and nothing that a run reads changes
// them, so they are set once for the life of the handle; the kind of text alone is told anew.
int TTSWs::set_parameters() {
  constexpr tts::result_callback callback = ttsws_on_result;
  const std::pair<tts::public_param, uint64_t> parameters[] = {
      {tts::tts_param_code_page, tts::code_page_gbk},
      {tts::tts_param_result_callback, reinterpret_cast<uintptr_t>(callback)},
      {tts::tts_param_reading_form, with_readings_and_tags}};
  for (const auto& [id, value] : parameters) {
    if (const auto status = static_cast<int>(tts::tts_set_param(engine_, id, value))) return status;
  }
  return 0;
}

int TTSWs::fini() {
  if (engine_ != nullptr) {
    status_ = static_cast<int>(tts::tts_destroy(std::exchange(engine_, nullptr)));
  }
  page_index_.reset();
  page_area_.reset();
  work_block_.reset();
  pack_ = {};
  known_.forget();  // Nothing reads as anything without the engine.
  return status_;
}

int TTSWs::run(const char* text) {
  results_.clear();
  return status_ = static_cast<int>(tts::tts_process_text(engine_, text, tts::tts_terminated));
}

// A run of characters reads as its class, its size and its bytes. A GBK character reads as at most
// two bytes, and a symbol, which may take one byte of the text (its full-width form takes two), is
// a run of its own: so a sentence never reads as more than four bytes a byte, however long its
// line. Should the engine still ask for more room, the sentence goes unkeyed and the engine runs.
std::string_view TTSWs::reading_of(std::string_view sentence) {
  if (known_.predict(sentence, reading_)) return reading_;
  constexpr size_t most_read_per_byte = 4;
  reading_.resize(most_read_per_byte * sentence.size());
  uint64_t size = reading_.size();
  const tts::tts_status status =
      tts::tts_read_text(engine_, sentence.data(), sentence.size(), reading_.data(), &size);
  if (status != tts::TTS_OK) return {};
  const std::string_view reading = std::string_view(reading_).substr(0, size);
  known_.learn(sentence, reading);
  return reading;
}

int TTSWs::tell_kind(text_kind kind) {
  if (kind == kind_) return 0;
  const auto status = static_cast<int>(
      tts::tts_set_param(engine_, tts::tts_param_person_text, kind == text_kind::person_first));
  if (status == 0) kind_ = kind;
  return status;
}

engine_lists TTSWs::lists_of(std::string_view text, text_kind kind) {
  sentence_.assign(text).append(".");
  // The engine reads the sentence up to its first zero byte, and the memo keys what it reads.
  const std::string_view sentence = sentence_.c_str();
  segmentation_memo* const memo = segmentation_memo::current();
  std::string_view reading = memo != nullptr ? reading_of(sentence) : std::string_view();
  if (!reading.empty() && kind == text_kind::person_first) {
    reading_.resize(reading.size());
    reading_.append(person_first_key);
    reading = reading_;
  }
  if (!reading.empty()) {
    if (const std::optional<engine_lists> known = memo->find(reading)) {
      status_ = 0;
      return *known;
    }
  }
  if ((status_ = tell_kind(kind)) != 0) return {};
  run(sentence.data());
  results_.finish();
  const engine_lists lists{results_.words(), results_.readings(), results_.tags()};
  if (memo != nullptr) memo->count_engine_run();
  // A failed run may have been cut short, so only a whole answer is kept.
  if (!reading.empty() && status_ == 0) memo->keep(reading, lists);
  return lists;
}

int TTSWs::segment_words(std::string_view text, std::string& words, std::string& readings) {
  const engine_lists lists = lists_of(text, text_kind::plain);
  words = lists.words;
  readings = lists.readings;
  return status_;
}

int TTSWs::segment_tagged(std::string_view text, std::string& words, std::string& readings,
                          std::string& tags, text_kind kind) {
  const engine_lists lists = lists_of(text, kind);
  words = lists.words;
  readings = lists.readings;
  tags = lists.tags;
  return status_;
}

int TTSWs::segment_lists(std::string_view text, engine_lists& lists, text_kind kind) {
  lists = lists_of(text, kind);
  return status_;
}

TTSWs* ttsws_init(int& status) {
  auto* const engine = new (std::nothrow) TTSWs;
  if (engine == nullptr) log_critical(the_log, "ttsws_init | alloc instance failed!");
  status = engine == nullptr ? -1 : engine->init();
  return engine;
}

int ttsws_fini(TTSWs* engine) {
  delete engine;
  return 0;
}

}  // namespace pres
