// Expansion from the top down. A network deeper than the atom layer is copied in as it stands, and
// its references become ours; only the shallower ones are expanded in place. No compile takes this
// road yet.
#include <unordered_map>

#include "gc/net/arc_labels.h"
#include "gc/net/budget.h"
#include "gc/net/compile_net.h"
#include "gc/settings.h"

namespace gc {

int CompileNet::expand_refs_layered() {
  if (!has_refs()) return error::ok;
  while (has_refs()) {
    if (const int status = expand_ref(take_reference())) {
      return status == error::block_too_large ? over_budget() : fail(status);
    }
  }
  finalize();
  return error::ok;
}

int CompileNet::expand_ref(Reference reference) {
  const bool deep = reference.net->depth_ > settings().atom_layer;
  return deep ? expand_ref_shallow(reference) : expand_ref_full(reference);
}

int CompileNet::expand_ref_full(Reference reference) {
  const NetHandle copy = CreateCNetHandle();
  if (const int status = copy->copy_expanded(*reference.net)) return status;
  if (const int status = substitute(*copy, *reference.arc)) return status;
  reference.net->release_reference();
  return error::ok;
}

int CompileNet::copy_expanded(CompileNet& source) {
  if (const int status = source.expand_all()) return status;
  if (!within_budget(source.size())) return error::block_too_large;
  copy_body(source);
  return error::ok;
}

int CompileNet::expand_ref_shallow(Reference reference) {
  if (!within_budget(reference.net->size())) return error::block_too_large;
  const NetHandle copy = CreateCNetHandle();
  const std::vector<Reference> carried_over = copy->copy_with_refs(*reference.net);
  if (const int status = substitute(*copy, *reference.arc)) return status;
  for (const Reference& inner : carried_over) add_reference(*inner.arc, *inner.net);
  reference.net->release_reference();
  return error::ok;
}

// Returns the references of `source` that are still open, as they lie in the copy.
std::vector<CompileNet::Reference> CompileNet::copy_with_refs(const CompileNet& source) {
  copy_body(source);
  std::unordered_map<const tagCompileArc*, tagCompileArc*> copies;
  for (const tagCompileNode* node : source.nodes()) {
    OutArcs::Iterator copy = numbered_[node->id]->out(ArcKind::solid).begin();
    for (const tagCompileArc& arc : node->out(ArcKind::solid)) {
      if (Has_output(arc)) copies.emplace(&arc, &*copy);
      ++copy;
    }
  }
  std::vector<Reference> references;
  for (size_t i = source.next_reference_; i < source.references_.size(); ++i) {
    references.push_back({copies.at(source.references_[i].arc), source.references_[i].net});
  }
  return references;
}

// The references of a body that goes have all been carried over, so their networks stay in use.
void CompileNet::release_reference() {
  if (--reference_count_ != 0 || keep_body_) return;
  while (has_refs()) --take_reference().net->reference_count_;
  DestroyCNet_Body();
}

}  // namespace gc
