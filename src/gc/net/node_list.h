// The nodes of one network, in the order in which they are numbered. The list owns them and chains
// them through their own links, so that one network takes in all the nodes of another in constant
// time, however many there are.
#pragma once

#include <cstddef>

#include "gc/net/graph.h"

namespace gc {

class NodeList {
 public:
  struct Iterator {
    tagCompileNode* node;

    tagCompileNode& operator*() const { return *node; }
    void operator++() { node = node->net_links.next; }
    bool operator==(const Iterator&) const = default;
  };

  NodeList() = default;
  NodeList(const NodeList&) = delete;
  NodeList& operator=(const NodeList&) = delete;
  ~NodeList() { clear(); }

  Iterator begin() const { return {first_}; }
  Iterator end() const { return {nullptr}; }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }

  tagCompileNode& push_back(NodeHandle handle);

  // Gives the node back, with the arcs that leave it.
  void erase(tagCompileNode& node) noexcept;

  // Moves all of `other` behind ours.
  void splice(NodeList& other) noexcept;

  void clear() noexcept;

 private:
  tagCompileNode* first_ = nullptr;
  tagCompileNode* last_ = nullptr;
  size_t size_ = 0;
};

}  // namespace gc
