// Random grammars against the sets of sentences that they spell.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/gc/abnf/grammar_reader.h"
#include "tests/gc/test_host.h"

namespace {

constexpr size_t longest = 5;  // Every symbol is one character.

// Joins each head with each tail and drops what exceeds the limit. Nothing is lost by that, as
// joining never makes a sentence shorter.
Sentences product(const Sentences& heads, const Sentences& tails) {
  Sentences joined;
  for (const std::string& head : heads) {
    for (const std::string& tail : tails) {
      if (head.size() + tail.size() <= longest) joined.insert(head + tail);
    }
  }
  return joined;
}

struct Expression {
  std::string text;
  Sentences sentences;

  bool optional() const { return sentences.contains(""); }
};

class RandomGrammar {
 public:
  // A finished rule becomes an atom for the rules after it, so references go backwards and no rule
  // is recursive. The last rule, r, is the root.
  explicit RandomGrammar(unsigned seed) : random_(seed) {
    for (const std::string name : {"p", "q", "r"}) {
      const Expression body = required(3);
      text += (below(2) ? '$' : '@') + name + " = " + body.text + ";\n";
      atoms_.push_back({'$' + name, body.sentences});
    }
  }

  const Sentences& sentences() const { return atoms_.back().sentences; }

  std::string text;

 private:
  unsigned below(size_t limit) { return random_() % limit; }

  // Draws again until the empty sentence is excluded: the compiler refuses an optional rule, and a
  // repetition or a meaning on an optional part.
  Expression required(int depth) {
    for (;;) {
      if (Expression e = any(depth); !e.optional()) return e;
    }
  }

  Expression any(int depth) {
    if (depth == 0) return atoms_[below(atoms_.size())];
    const unsigned form = below(8);
    if (form == 0) return repeated(required(depth - 1));
    if (form == 1) {
      const Expression e = required(depth - 1);
      // A meaning or a weight changes what the arcs carry, not the sentences.
      return {'(' + e.text + (below(2) ? "){m}" : ")`0.5`"), e.sentences};
    }
    Expression a = any(depth - 1);
    if (form == 2) {
      a.sentences.insert("");
      return {'[' + a.text + ']', a.sentences};
    }
    // below(depth) is at most depth - 1, so the recursion ends.
    Expression b = any(below(depth));
    if (form < 6) return {a.text + ' ' + b.text, product(a.sentences, b.sentences)};
    a.sentences.merge(b.sentences);
    return {'(' + a.text + '|' + b.text + ')', a.sentences};
  }

  Expression repeated(const Expression& e) {
    // `2-` means from 0 to 2 times. An open range stops at `longest`, because e never yields the
    // empty sentence and a sixth copy would already exceed 5 symbols.
    const struct {
      const char* text;
      size_t minimum, maximum;
    } forms[] = {{"1", 1, 1},        {"2", 2, 2},        {"1-3", 1, 3},     {"2-", 0, 2},
                 {"0+", 0, longest}, {"1+", 1, longest}, {"2+", 2, longest}};
    const auto& form = forms[below(std::size(forms))];
    Expression result = {'(' + e.text + ")<" + form.text + '>', {}};
    Sentences power = {""};
    // `power` holds the sentences of exactly `times` copies, starting from the empty one; `1-3`
    // thus collects the powers 1, 2 and 3.
    for (size_t times = 0; times <= form.maximum; ++times) {
      if (times >= form.minimum) result.sentences.insert(power.begin(), power.end());
      power = product(power, e.sentences);
    }
    return result;
  }

  std::mt19937 random_;
  std::vector<Expression> atoms_ = {{"a", {"a"}},
                                    {"b", {"b"}},
                                    {"c", {"c"}},
                                    {"$_ti_ch_", {"*"}},
                                    {"$_ti_filler_", {"", "*", "**", "***", "****", "*****"}}};
};

// A node's run is one more than the longest run behind its empty arcs, or 0 without such arcs.
// Checking each node against its neighbours covers whole chains.
void expect_epsilon_runs(const GrammarReader& grammar) {
  for (const auto& [offset, node] : grammar.nodes) {
    int run = 0;
    for (const GrammarReader::Arc& arc : node.arcs) {
      if (arc.input.empty()) run = std::max(run, grammar.nodes.at(arc.target).epsilon_run + 1);
    }
    ASSERT_EQ(node.epsilon_run, run) << "node at " << offset;
  }
}

void expect_language(const std::string& body, const Sentences& sentences) {
  SCOPED_TRACE(body);
  TestHost host;
  host.sources["/a.abnf"] = grammar_text(body);
  for (const char* params : {R"({"optimization":0})", R"({"optimization":1})"}) {
    host.set_param(params);
    ASSERT_EQ(host.compile({"/a.abnf"}), 0) << host.error().description;
    const GrammarReader grammar(host.outputs["/a.gram"]);
    EXPECT_EQ(grammar.sentences(longest), sentences) << params;
    expect_epsilon_runs(grammar);
  }
}

TEST(GrammarLanguage, IsWhatARandomGrammarSpells) {
  const InitialisedCompiler compiler;
  // The seed fixes the grammar, so a failure can be repeated, and the loop stops at the first one.
  for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed) {
    const RandomGrammar grammar(seed);
    expect_language(grammar.text, grammar.sentences());
  }
}

TEST(GrammarLanguage, SurvivesMoreEmptyArcsThanOneClosureFollows) {
  const InitialisedCompiler compiler;
  std::string body = "$r = a";
  // 70 skips are more than the 64 that one closure follows. Within 5 symbols, a and c leave room
  // for up to 3 of the b.
  for (int i = 0; i < 70; ++i) body += " [b]";
  expect_language(body + " c;", {"ac", "abc", "abbc", "abbbc"});
}

}  // namespace
