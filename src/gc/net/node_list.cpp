#include "gc/net/node_list.h"

#include <utility>

namespace gc {

tagCompileNode& NodeList::push_back(NodeHandle handle) {
  tagCompileNode& node = *handle.release();
  node.net_links = {last_, nullptr};
  (last_ != nullptr ? last_->net_links.next : first_) = &node;
  last_ = &node;
  ++size_;
  return node;
}

void NodeList::erase(tagCompileNode& node) noexcept {
  const auto [previous, next] = node.net_links;
  (previous != nullptr ? previous->net_links.next : first_) = next;
  (next != nullptr ? next->net_links.previous : last_) = previous;
  --size_;
  Destroy_compile_node(&node);
}

void NodeList::splice(NodeList& other) noexcept {
  if (other.empty()) return;
  other.first_->net_links.previous = last_;
  (last_ != nullptr ? last_->net_links.next : first_) = other.first_;
  last_ = std::exchange(other.last_, nullptr);
  size_ += std::exchange(other.size_, 0);
  other.first_ = nullptr;
}

void NodeList::clear() noexcept {
  for (tagCompileNode* node = first_; node != nullptr;) {
    Destroy_compile_node(std::exchange(node, node->net_links.next));
  }
  first_ = last_ = nullptr;
  size_ = 0;
}

}  // namespace gc
