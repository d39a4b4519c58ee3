// Each form of a word is made from the one before, and counts only if it is new.
#include "pres_build/resources/dict_res.h"

#include "pres_build/configuration.h"
#include "pres_build/expanders/cn_numerals.h"
#include "pres_build/expanders/word_format.h"

namespace pres {
namespace {

void normalize_item(const word_format& format, const std::string& word, support::text_set& variants,
                    std::string& line) {
  const auto add_if_new = [&](const std::string& form, const std::string& source) {
    if (form.empty() || form == source) return;
    variants.insert(form);
    line += ';';
    line += form;
  };
  const std::string normalised = format.normalise(word);
  add_if_new(normalised, word);
  add_if_new(convert_cn_numerals(normalised), normalised);
}

}  // namespace

int personal_dict_res::build(const pres_infile* infile) {
  const word_format format = word_format::from(*the_conf);
  return build_one_list(infile, std::bind_front(normalize_item, std::cref(format)));
}

}  // namespace pres
