// How the pack recognises personal names: the word grammar, and the classes that it asks about.
//
// The engine first cuts a text into dictionary words, so a name reaches the grammar in pieces:
// 王|小|明, 王|建国, 高明|华. A piece's weight in a class is the logarithm of how much likelier it
// is in that place of a name than as a word of ordinary text. A rule adds these up, with a bonus
// for what stands on either side, and its threshold is the odds against meeting a name at all.
#pragma once

#include <string_view>
#include <vector>

#include "default_pack/sources.h"
#include "pack_writer/chinese/character_table.h"
#include "pack_writer/chinese/word_grammar.h"

namespace default_pack {

// Estimated from the words that the dictionary tags as persons. Probabilities go in and out as
// natural logarithms; `as_word` is that of the text as a word of its own.
class name_model {
 public:
  explicit name_model(const sources& from);

  // Whether the word is tagged as a person and made like a Chinese name.
  bool looks_like_name(std::string_view text, const counted_word& word) const;

  // Whether the word is a name wherever it stands. One of two characters never is: 高峰, 黎明.
  bool is_person(std::string_view text, const counted_word& word) const;

  std::vector<pack_writer::weighted_letter> classes_of(std::string_view text,
                                                       const counted_word& word,
                                                       double as_word) const;

 private:
  // How often each text fills one place of a name.
  class place {
   public:
    void count(std::string_view text, double times);
    double probability(std::string_view text) const;

   private:
    by_text<double> counts_;
    double total_ = 0;
  };

  void count_dictionary(const sources& from);
  void count_given(place& where, std::string_view character, double times);
  size_t surname_size(std::string_view text) const;
  double as_given_name(std::string_view text) const;
  double as_full_name(std::string_view text) const;
  double as_other_word(std::string_view text) const;

  const name_lists& lists_;
  place surname_, middle_, last_, pair_;
  place other_words_[3];  // the characters of the words of three that are not tagged as persons
};

std::vector<pack_writer::merge_rule> name_grammar();

}  // namespace default_pack
