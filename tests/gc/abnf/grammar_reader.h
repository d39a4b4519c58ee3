// Reads a grammar resource as a recogniser would, from its bytes alone. Throws on a bad layout.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using Sentences = std::set<std::string>;

class GrammarReader {
 public:
  struct Arc {
    std::string input;  // A word, '$' and a variable, "*" for a filler, or empty.
    std::string output;
    std::string mean;
    std::string gdb;
    int32_t weight;
    uint32_t target;
  };

  struct Node {
    uint16_t epsilon_run;
    std::vector<Arc> arcs;
  };

  explicit GrammarReader(std::string_view resource);

  // The sentences of at most `longest` symbols, each written without blanks.
  Sentences sentences(size_t longest) const;

  // Every path of a network without loops, such as "{{ a/128 {meaning}r".
  Sentences paths() const;

  std::vector<std::string> mounts;
  std::vector<std::string> dictionaries;
  std::string network;
  std::map<std::string, std::string> sections;
  std::map<uint32_t, Node> nodes;  // By offset.
  uint32_t start = 0;
  uint32_t end = 0;

 private:
  void read_sections();
  void read_nodes();
  std::map<uint32_t, std::string> read_inputs();
  void find_start();
  void collect_paths(uint32_t node, const std::string& path, Sentences& paths) const;
};
