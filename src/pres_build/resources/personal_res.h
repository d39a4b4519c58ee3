// What the three kinds of resource object share: the settings of the type being built, the outputs
// of the last build, and the road from word lists to an image.
//
// An object serves one build at a time: init, clear_outputs, a build of its kind, reset. The
// outputs outlast the reset. Builds return 0, or another value when they fail.
#pragma once

#include <pres_build.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pres_build/adapters/segmentation_memo.h"
#include "pres_build/adapters/text_kind.h"
#include "pres_build/resources/dictionary_text.h"
#include "support/auto_buffer.h"
#include "support/text/list_text.h"

namespace pres {

class personal_res {
 public:
  // Reads the type's settings. Returns 0, or -1 for an empty name.
  int init(std::string_view type);
  void reset() noexcept;
  void clear_outputs();

  std::span<const pres_outfile> outputs() const { return outputs_; }

 protected:
  ~personal_res() = default;

  // The entries in input order, repeats included; nothing for an input without entries.
  // The log says why when there is no entry, and what the input held besides its entries.
  static std::optional<word_list> parse_entries(const pres_infile* infile);

  // Adds an entry's variants to the set, and each of them after a ';' to the line.
  using variant_maker =
      std::function<void(const std::string& entry, support::text_set& variants, std::string& line)>;

  // True, with a log line, when no word of the lists, or of the text, can be said: then the build
  // fails, as it does for an input without entries.
  static bool says_nothing(std::span<const word_list> lists);
  static bool says_nothing(std::string_view lines);

  // The build of the types whose entries and variants all go into the list that word_id names.
  int build_one_list(const pres_infile* infile, const variant_maker& make_variants);

  // The road to an image, in the order that keeps the peak lowest: the lists become their text,
  // which is far smaller; the fuzzy index, if the type has one, is built and placed; the text is
  // compiled behind it. Each step frees its input as soon as it can. The memo is that of the
  // build's scope: the index asks the engine its last questions, and then empties it. The kind
  // tells the engine what the variants are. Each returns 0, or the status of what failed.
  static int write_lists(std::vector<word_list> lists, std::span<const std::string_view> list_names,
                         std::string& text);
  int begin_image(std::vector<std::string> fuzzy_lines, segmentation_memo& memo,
                  text_kind kind = text_kind::plain);
  int end_image(std::string dictionary_text);

  void add_output(pres_output_kind kind, const support::AutoBuffer& bytes);

 private:
  static void report_input(std::string_view text, const word_list& entries,
                           const support::list_tally& passed_over);

  std::vector<pres_outfile> outputs_;
  support::AutoBuffer image_;
  std::string type_;
  std::string word_id_;
  bool need_fuzzy_ = true;
};

}  // namespace pres
