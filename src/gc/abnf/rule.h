// One statement of a grammar, compiled: a rule with its network, or a dynamic variable, which is
// only a name for words that are supplied later. Rules come from the calling thread's pool.
#pragma once

#include <string>

#include "gc/abnf/token.h"
#include "gc/errors.h"
#include "gc/net/compile_net.h"
#include "gc/params.h"

namespace gc {

class Rule {
 public:
  // With `gdb` the words and the rule's own shell get debug labels.
  int compile(const AbnfRuleTokens& tokens, BuildMode buildmode, bool gdb);
  void reset() noexcept;

  // Puts the network in a shell that outputs the rule's name, unless it is in one already.
  int tag(bool gdb);

  const std::string& name() const { return name_; }
  bool is_dynamic() const { return net_ == nullptr; }
  CompileNet& net() const { return *net_; }

  // A public rule is visible to the units that include its own.
  bool is_public() const { return public_; }
  void set_public(bool on) { public_ = on; }
  bool is_tagged() const { return tagged_; }
  bool is_watched() const { return watched_; }
  void set_watch() { watched_ = true; }

  // The tagged, public and watch flags, one in each byte from the lowest up.
  int flags() const { return int{tagged_} | int{public_} << 8 | int{watched_} << 16; }

  // Without the name of the file.
  const ErrorRecord& error() const { return error_; }

 private:
  void set_tagged() { tagged_ = true; }

  int parse_name(Tokens head);
  int parse_dynamic(Tokens head);
  int parse_head(Tokens head);
  int apply_head_token(const AbnfToken& token);

  std::string name_;
  NetHandle net_;
  bool public_ = false;
  bool tagged_ = false;
  bool watched_ = false;
  ErrorRecord error_;
};

}  // namespace gc
