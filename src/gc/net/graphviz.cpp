// A network as Graphviz text, for the watch files.
#include "gc/net/compile_net.h"
#include "gc/net/weight.h"

namespace gc {
namespace {

constexpr std::string_view dump_header =
    "digraph  cnet {\n"
    "\t rankdir = LR;\n"
    "\t size=\"12,12\"\n"
    "\t node [ fontname=\"sans-serif\" ];\n"
    "\t edge [ fontname=\"sans-serif\" ];\n"
    "\t graph [dpi = 600];\n"
    "\t node [shape = regular];\n";

std::string describe(const tagCompileArc& arc) {
  const int run = arc.source->epsilon_run;
  if (Is_filler(arc)) return str_printf("[%d] * : Info:%s", run, arc.mean.c_str());
  const std::string input =
      arc.kind == ArcKind::solid ? str_printf("%s (0x%x)", arc.input.c_str(), arc.input_id) : "EP";
  return str_printf("[Debug:%s][%d] %s : %s (offset %x) Info:%s", arc.gdb.c_str(), run,
                    input.c_str(), arc.output.c_str(), arc.output_id, arc.mean.c_str());
}

// Words and meanings may hold the characters that would end the label.
void append_escaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
}

void append_arc(std::string& out, const tagCompileArc& arc) {
  out += str_printf("\t %u -> %u [label = \"", arc.source->id, arc.target->id);
  append_escaped(out, describe(arc));
  if (arc.weight != 0) out.append("/").append(format_weight(arc.weight));
  out += arc.kind == ArcKind::empty ? "\"]\n" : "\" ]\n";
}

}  // namespace

void CompileNet::dump() {
  const std::span<tagCompileNode* const> by_id = nodes();
  dump_ += dump_header;
  dump_ += str_printf("#\tnode: %zu\n#\tarc:%zu\n", nodes_.size(), arc_count_);
  if (end_ != nullptr) dump_ += str_printf("\t node [shape=doublecircle]; %u;\n", end_->id);
  dump_ += "\t node [shape = circle];\n";
  for (const tagCompileNode* node : by_id) {
    for (const ArcKind kind : {ArcKind::solid, ArcKind::empty, ArcKind::filler}) {
      for (const tagCompileArc& arc : node->out(kind)) append_arc(dump_, arc);
    }
  }
  dump_ += "}\n";
}

std::string_view CompileNet::watch() {
  dump_.clear();
  dump();
  return dump_;
}

}  // namespace gc
