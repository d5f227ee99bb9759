// An open key file, node by node. The header and the root stay in memory; the other nodes come
// from the disk each time. Whatever is found damaged is fatal with `InvalidKeyFile`.
#pragma once

#include <memory>
#include <string>

#include "store/engine_file.h"
#include "store/key_format.h"

namespace varno {

class KeyFile {
 public:
  KeyFile(Engine& engine, std::unique_ptr<File> file, std::string path);

  // Reads the header and the root. A header that cannot be right is an error to hand on.
  [[nodiscard]] ErrorCode load(const KeyDeclaration& key);

  KeyHeader& header() { return header_; }
  bool is_full(const Node& node) const { return node.entries.size() >= header_.entries_per_node; }

  // Gives a node with entries, or the root of an empty key.
  Node read(NodeNumber number);
  void write(const Node& node);

  // The number is used up at once; the node reaches the disk with `write`.
  Node new_node() { return {.number = ++header_.nodes}; }
  void discard(NodeNumber number) { write({.number = number}); }
  void make_root(Node node);

  // Changes one link of a node, unless `number` is 0.
  void relink(NodeNumber number, NodeNumber Node::*link, NodeNumber target);

  // Where a parent lists its child.
  std::size_t index_in(const Node& parent, NodeNumber child) const;

  // Carries a node's new highest value up to the separators that repeat it.
  void renew_separators(Node node);

  // Writes the header and syncs, if any node was written since the last time.
  void commit();

  void require(bool sound) const {
    if (!sound) halt(ErrorCode::InvalidKeyFile);
  }
  [[noreturn]] void halt(ErrorCode code) const { file_.halt(code); }

 private:
  Node read_from_disk(NodeNumber number);

  EngineFile file_;
  KeyHeader header_;
  Node root_;
  bool changed_ = false;
};

}  // namespace varno
