// A small pack for both languages, and engines over it: one that is given text, and one whose
// English stage is given pieces.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/tts/chinese/test_pack.h"
#include "tests/tts/test_engine.h"
#include "tts/english/stage/processor.h"

namespace tts {

using sub_resources = std::vector<std::pair<res_id, std::string>>;

// The Chinese test pack, a dictionary of hello, happy, leaf and make, and a voice with English
// data. Having no letter trees, it gives each letter its first sound: "dog" is d ah g, "bit" b ih t
// and "salad" s aa l aa d.
chinese_pack english_pack(const sub_resources& more = {}, const sub_resources& in_voice = {});

// Everything else that the English stage opens. The trees read c as k unless an e or an i follows,
// and stress the first syllable; the rules join "an" to the word after it.
sub_resources english_models();

class english_engine : public test_engine {
 public:
  // Its language is English.
  explicit english_engine(const chinese_pack& data, const engine_options& options = {});

  // Of the Latin items of the last text, with blanks between them.
  std::string latin_words() const;
  std::string latin_readings() const;

  std::string latin_words(std::string_view text);
  std::string latin_readings(std::string_view text);
};

// Makes a processor of its own from the engine's factory, and stands in for the router.
class english_stage : public english_engine {
 public:
  explicit english_stage(const chinese_pack& data = english_pack());
  ~english_stage();
  english_stage(const english_stage&) = delete;
  english_stage& operator=(const english_stage&) = delete;

  en_module& module() const { return static_cast<en_module&>(*handle()->factories[2]); }
  en_processor& processor() const { return *processor_; }

  // After a change of the settings that a processor reads when it is made.
  english_stage& rebuild();

  // The first piece after a flush clears `items`.
  bool takes(piece_kind kind, std::string_view text);
  english_stage& feed(piece_kind kind, std::string_view text);
  english_stage& flush();

  // Feeds each word between blanks as a piece, and flushes.
  english_stage& say(const std::string& words);

 private:
  std::vector<std::byte> work_block_ = std::vector<std::byte>(sizeof(en_sentence));
  en_processor* processor_ = nullptr;
  bool flushed_ = false;
};

}  // namespace tts
