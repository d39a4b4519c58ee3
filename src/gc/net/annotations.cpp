// Weights, meanings and rule names on a network. Meanings and names ride on the last arc of a
// shell, so that a recogniser learns which stretch of its input they stand for.
#include <utility>

#include "gc/net/arc_labels.h"
#include "gc/net/compile_net.h"
#include "gc/net/weight.h"

namespace gc {

int CompileNet::add_weight(int32_t weight) {
  if (kind_ == Kind::optional) return fail(error::annotation_on_optional);
  if (!No_in_arc(*start_)) {
    // On the first arcs it would count again at every pass through the start.
    new_end().weight = weight;
    return error::ok;
  }
  if (const int status = Add_out_weight(*start_, weight)) return fail(status);
  return error::ok;
}

int CompileNet::set_weight(std::string_view text) {
  int32_t weight = 0;
  if (const int status = parse_weight(text, weight)) return fail(status);
  if (const int status = add_weight(weight)) return status;
  text_.append(" `").append(text).append("` ");
  return error::ok;
}

int CompileNet::set_rule_weight(std::string_view text) {
  int32_t weight = 0;
  if (const int status = parse_weight(text, weight)) return fail(status);
  new_end().weight = weight;
  return error::ok;
}

void CompileNet::add_shell() {
  tagCompileArc& open = new_start();
  Set_output(open, shell_open);
  open.output_id = shell_open_id;
  tagCompileArc& close = new_end();
  Set_output(close, shell_close);
  close.output_id = shell_close_id;
  shell_ = Shell::unnamed;
}

bool CompileNet::shell_intact() const {
  return end_->in.size() == 1 && Out_arc_count(*start_) == 1 &&
         !start_->out(ArcKind::empty).empty();
}

int CompileNet::tag_shell(std::string_view name) {
  if (name.size() >= longest_label) return error::name_too_long;
  if (shell_ != Shell::unnamed) {
    add_shell();
    shell_ = Shell::named;
  }
  Set_output(shell_close_arc(), name);
  if (gdb_) Set_gdb(shell_open_arc(), name);
  return error::ok;
}

int CompileNet::set_mean(std::string_view text) {
  if (text.size() >= longest_label) return fail(error::mean_too_long);
  if (kind_ == Kind::optional) return fail(error::annotation_on_optional);
  text_.append(" {").append(text).append("} ");
  if (shell_ == Shell::none) add_shell();
  if (!shell_intact()) return fail(error::shell_missing);

  // Meanings stack up inside the shell, whose closing output moves on to the newest.
  if (tagCompileArc& old_close = shell_close_arc(); Has_mean(old_close)) {
    const Shell shell = shell_;
    tagCompileArc& close = new_end();
    Copy_output(old_close, close);
    Clear_output(old_close);
    close.output_id = std::exchange(old_close.output_id, 0);
    shell_ = shell;
  }
  Set_mean(shell_close_arc(), text);
  return error::ok;
}

}  // namespace gc
