// The life of a network, and the operators that put networks together.
//
// Merging ends is sound only between sealed networks, whose start has no arc coming in and whose
// end has none going out: otherwise a loop in one operand would lead into the other.
#include "gc/net/compile_net.h"

#include <algorithm>
#include <utility>

#include "gc/log.h"
#include "gc/net/arc_labels.h"
#include "gc/net/budget.h"
#include "gc/net/serial.h"
#include "gc/pool.h"

namespace gc {
namespace {

constexpr size_t longest_word = 125;
constexpr int32_t filler_weight = -256;

// A network that waits in its pool must not hold the memory of the largest one it ever was.
template <typename Container>
void clear_and_trim(Container& container) noexcept {
  // Counted in elements, not bytes. Clearing alone keeps the capacity, so a larger container is
  // swapped with an empty one: a text with room for 300 characters gives it up, one with room for
  // 200 keeps it.
  constexpr size_t kept_capacity = 256;
  container.clear();
  if (container.capacity() > kept_capacity) Container().swap(container);
}

}  // namespace

NetHandle CreateCNetHandle() {
  NetHandle net(gc_alloc<CompileNet>());
  if (log_is_open())
    log_debug("CreateCNetHandle, 0x%x, %d", log_address(net.get()), int{sizeof *net});
  return net;
}

void DestroCNetHandle(CompileNet* net) noexcept {
  gc_free(net);
  if (log_is_open()) log_debug("DestroCNetHandle, 0x%x", log_address(net));
}

CompileNet::CompileNet() = default;
CompileNet::~CompileNet() = default;

// Puts every field back to its initial value, since the object is used again. A field added to the
// class needs its line here, or its value carries over to the next network.
void CompileNet::reset() noexcept {
  DestroyCNet_Body();
  name_.clear();
  clear_and_trim(text_);
  clear_and_trim(dump_);
  kind_ = Kind::required;
  shell_ = Shell::none;
  gdb_ = keep_body_ = false;
  reference_count_ = 0;
  depth_ = 1;
  writer_.reset();
  error_.reset();
}

// Name, text and kind stay: `unite` and `concat` still read the text and kind of the other network
// after `take_nodes` has emptied it through this.
void CompileNet::DestroyCNet_Body() noexcept {
  nodes_.clear();
  clear_and_trim(numbered_);
  renumber_ = false;
  clear_and_trim(references_);
  start_ = end_ = nullptr;
  arc_count_ = next_reference_ = 0;
}

int CompileNet::fail(int code) {
  error_.set_code(code);
  return code;
}

int CompileNet::over_budget() { return error_.fail("", 0, 0, error::block_too_large); }

void CompileNet::wrap_text(std::string_view before, std::string_view after) {
  text_.insert(0, before).append(after);
}

tagCompileNode& CompileNet::adopt(NodeHandle handle) {
  tagCompileNode& node = nodes_.push_back(std::move(handle));
  // While a renumbering is due, `numbered_` is out of date and an id taken from its size would be
  // wrong, so the node waits for `nodes()` to number it.
  if (!renumber_) {
    node.id = static_cast<uint32_t>(numbered_.size());
    numbered_.push_back(&node);
  }
  return node;
}

// The span looks into `numbered_`, so adding nodes or absorbing a network can invalidate it. Ids
// are to be read only after this call.
std::span<tagCompileNode* const> CompileNet::nodes() const {
  if (renumber_) {
    numbered_.clear();
    numbered_.reserve(nodes_.size());
    for (tagCompileNode& node : nodes_) {
      node.id = static_cast<uint32_t>(numbered_.size());
      numbered_.push_back(&node);
    }
    renumber_ = false;
  }
  return numbered_;
}

tagCompileNode& CompileNet::new_node() { return adopt(Create_compile_node()); }

tagCompileArc& CompileNet::new_arc(ArcKind kind, tagCompileNode& source, tagCompileNode& target) {
  // Arcs made one at a time are counted here; `size()` and with it the budget check in `repeat`
  // depend on the count.
  ++arc_count_;
  return Create_compile_arc(kind, source, target);
}

tagCompileArc& CompileNet::New_empty_arc(tagCompileNode& source, tagCompileNode& target) {
  return new_arc(ArcKind::empty, source, target);
}

tagCompileArc& CompileNet::new_start() {
  tagCompileArc& arc = New_empty_arc(new_node(), *start_);
  start_ = arc.source;
  // The arc that opened a shell is no longer the first one, so the network has no shell at its
  // ends until `add_shell` says otherwise.
  shell_ = Shell::none;
  return arc;
}

tagCompileArc& CompileNet::new_end() {
  tagCompileArc& arc = New_empty_arc(*end_, new_node());
  end_ = arc.target;
  shell_ = Shell::none;
  return arc;
}

// Adds nothing to a network that is sealed already, and at most two nodes and two arcs to one that
// is not, such as the result of `make_loop`.
void CompileNet::seal() {
  if (!No_in_arc(*start_)) new_start();
  if (!No_out_arc(*end_)) new_end();
}

// Only the ends of the other network can have been merged into ours, which leaves them without
// arcs; they go with the rest of the other body.
void CompileNet::take_nodes(CompileNet& other) {
  for (tagCompileNode* end : {other.start_, other.end_}) {
    if (No_in_arc(*end) && No_out_arc(*end)) other.nodes_.erase(*end);
    if (other.start_ == other.end_) break;
  }
  nodes_.splice(other.nodes_);
  renumber_ = true;
  arc_count_ += other.arc_count_;
  other.DestroyCNet_Body();
}

// Into an empty network.
void CompileNet::copy_body(const CompileNet& source) {
  // Name, debug flag and references are not copied.
  text_ = source.text_;
  kind_ = source.kind_;
  shell_ = source.shell_;
  // Asking for the nodes first brings the source's ids up to date; they serve below as indexes
  // into the new nodes, which are numbered in the same order from 0.
  const std::span<tagCompileNode* const> models = source.nodes();
  if (models.empty()) return;

  numbered_.reserve(models.size());
  while (nodes_.size() < models.size()) new_node();
  for (const tagCompileNode* node : models) {
    for_each_out_arc(*node, [&](const tagCompileArc& arc) {
      CopyCompileArc(arc, *numbered_[node->id], *numbered_[arc.target->id]);
    });
  }
  start_ = numbered_[source.start_->id];
  end_ = numbered_[source.end_->id];
  // `CopyCompileArc` is called past `new_arc`, so the count is taken over whole.
  arc_count_ = source.arc_count_;
}

// Expects an empty network, because it overwrites both ends.
tagCompileArc& CompileNet::make_single_arc(ArcKind kind, std::string_view text) {
  text_ = text;
  start_ = &new_node();
  end_ = &new_node();
  return new_arc(kind, *start_, *end_);
}

int CompileNet::make_word(std::string_view word) {
  // The limit is in bytes: 125 pass and 126 fail, before a node is made.
  if (word.size() > longest_word) return error_.fail("", 0, 0, error::name_too_long, word);
  tagCompileArc& arc = make_single_arc(ArcKind::solid, word);
  if (const int status = Set_arc_input_type(arc, InputKind::word, word)) return status;
  if (gdb_) arc.gdb = arc.input;
  return error::ok;
}

void CompileNet::make_ref(std::string_view rule_name) {
  name_ = rule_name;
  tagCompileArc& arc = make_single_arc(ArcKind::solid, rule_name);
  Set_arc_input_type(arc, InputKind::other, rule_name);
  Set_output(arc, reference_output);
}

void CompileNet::make_filler(std::string_view text) { make_single_arc(ArcKind::filler, text); }

int CompileNet::make_special(std::string_view rule_name) {
  if (rule_name != any_symbol_rule && rule_name != filler_rule) {
    return error::undefined_special_rule;
  }
  make_filler(rule_name);
  if (rule_name == any_symbol_rule) return error::ok;
  // The weight has to come before the repeat, which makes the network optional, and `add_weight`
  // refuses an optional one. It sits inside the loop and so counts again for each symbol passed.
  add_weight(filler_weight);
  return repeat(0, unbounded_repeat);
}

void CompileNet::unite(CompileNet& other) {
  seal();
  other.seal();
  Merge_compile_node(*start_, *other.start_);
  Merge_compile_node(*end_, *other.end_);
  take_nodes(other);
  text_.append("|").append(other.text_);
  // An alternative that can be empty makes the whole union so.
  if (other.kind_ == Kind::optional) kind_ = Kind::optional;
  shell_ = Shell::none;
}

tagCompileNode& CompileNet::concat(CompileNet& other) {
  seal();
  other.seal();
  // The old end becomes the junction and the other's end takes its place; this must precede
  // `take_nodes`, which resets the other's ends to null.
  tagCompileNode& junction = *std::exchange(end_, other.end_);
  Merge_compile_node(junction, *other.start_);
  take_nodes(other);
  text_.append(" ").append(other.text_);
  // A sequence can be empty only if both parts can, so one required part settles it.
  if (other.kind_ == Kind::required) kind_ = Kind::required;
  shell_ = Shell::none;
  return junction;
}

void CompileNet::make_optional() {
  seal();
  New_empty_arc(*start_, *end_);
  kind_ = Kind::optional;
  wrap_text("[ ", " ]");
}

// Leaves the network unsealed, with an arc into its start and one out of its end; the next
// operator seals it again. Text and kind do not change.
void CompileNet::make_loop() {
  seal();
  New_empty_arc(*end_, *start_);
}

int CompileNet::repeat(int minimum, int maximum) {
  // Even a minimum of 0 builds one instance, which `make_optional` at the end lets the path skip.
  // A maximum of 0 is therefore illegal.
  const int required = std::max(minimum, 1);
  if (minimum < 0 || maximum < required) return fail(error::illegal_repeat);
  const int instances = maximum == unbounded_repeat ? required : maximum;
  // Sealing a copy and linking it in takes at most five more nodes and arcs, and the last seal and
  // the way round it six.
  constexpr uint64_t joints = 5;
  if (!within_budget((instances - 1) * (size() + joints) + joints + 1)) return over_budget();

  // All copies are made before the first is linked in; a copy made later would hold the instances
  // already joined.
  std::vector<NetHandle> copies(instances - 1);
  for (NetHandle& copy : copies) {
    copy = CreateCNetHandle();
    copy->copy_body(*this);
  }
  // Entry i is the node where instance i begins, counted from 0. The first is taken before
  // `concat` can seal the start, and is used only when a single instance loops.
  std::vector<tagCompileNode*> instance_starts = {start_};
  for (const NetHandle& copy : copies) instance_starts.push_back(&concat(*copy));

  // Only the last instance loops: a minimum of 3 without a maximum gives three in a row, with a
  // way from the end back to the start of the third.
  if (maximum == unbounded_repeat) New_empty_arc(*end_, *instance_starts.back());
  // Each arc leaves after `passed` instances. For 2 to 4 there are four instances, and arcs to the
  // end from the starts of the third and the fourth.
  for (int passed = required; passed < instances; ++passed) {
    New_empty_arc(*instance_starts[passed], *end_);
  }
  seal();
  if (minimum == 0) make_optional();
  return error::ok;
}

int CompileNet::serialize(std::string& out) {
  // The writer is kept after the call, as `show_input_table` reads from it; a second call replaces
  // it.
  writer_ = std::make_unique<Serial>();
  if (const int status = writer_->write(*this, out)) return fail(status);
  return error::ok;
}

void CompileNet::show_input_table() const {
  if (writer_) writer_->show_input_table();
}

}  // namespace gc
