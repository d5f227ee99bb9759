#include "store/key_insertion.h"

#include <utility>

namespace varno {
namespace {

// Carries one entry into a node, and then the separator of each new node into the level above.
class Insertion {
 public:
  Insertion(KeyFile& file, const Entry& entry) : file_(file), entry_(entry) {}

  // Nothing sorts after the entry: full nodes stay full, and new ones begin to their right.
  void append() {
    const auto last = KeyCursor::at_start(file_, Direction::Backward);
    node_ = last ? last->leaf() : file_.read(file_.header().root);
    file_.require(node_.number == file_.header().last_leaf);
    while (file_.is_full(node_)) {
      Node right = file_.new_node();
      right.previous = node_.number;
      right.parent = node_.parent;
      right.entries = {entry_};
      adopt_last(right);
      node_.next = right.number;
      if (height_ == 0) file_.header().last_leaf = right.number;
      if (!climb(node_, right)) return;
      entry_ = right.separator();
    }
    node_.entries.push_back(entry_);
    file_.write(node_);
    file_.renew_separators(node_);
  }

  // The entry goes before another: a full node sheds entries to its left.
  void insert(const KeyCursor& before) {
    node_ = before.leaf();
    std::size_t index = before.index();
    while (true) {
      const bool was_full = file_.is_full(node_);
      node_.entries.insert(node_.entries.begin() + static_cast<std::ptrdiff_t>(index), entry_);
      if (!was_full) return file_.write(node_);
      if (rotate()) return;

      const NodeNumber right = node_.number;
      const Node left = split(index);
      if (!climb(left, node_)) return;
      entry_ = left.separator();
      index = file_.index_in(node_, right);
    }
  }

 private:
  // Hands the first entry of the overfull node to its left neighbour, if that has room.
  bool rotate() {
    if (node_.previous == 0) return false;
    Node left = file_.read(node_.previous);
    if (file_.is_full(left)) return false;
    move_front(left, 1);
    write_pair(left, node_);
    file_.renew_separators(left);
    return true;
  }

  // A leaf gives up half of its entries, a branch only one.
  Node split(std::size_t new_index) {
    Node left = file_.new_node();
    left.previous = std::exchange(node_.previous, left.number);
    left.next = node_.number;
    left.parent = node_.parent;
    file_.relink(left.previous, &Node::next, left.number);
    const std::size_t half = file_.header().entries_per_node / 2;
    move_front(left, height_ > 0 ? 1 : new_index <= half ? half + 1 : half);
    return left;
  }

  void move_front(Node& left, std::size_t count) {
    const auto begin = node_.entries.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(count);
    left.entries.insert(left.entries.end(), begin, end);
    node_.entries.erase(begin, end);
    adopt_last(left);
  }

  // Writes the node and its new neighbour, and goes on to their parent. When there is none they
  // get a new root, and the insertion is over.
  bool climb(Node left, Node right) {
    KeyHeader& header = file_.header();
    if (node_.number == header.root) {
      Node root = file_.new_node();
      root.entries = {left.separator(), right.separator()};
      left.parent = right.parent = root.number;
      write_pair(left, right);
      file_.make_root(root);
      ++header.depth;
      return false;
    }
    write_pair(left, right);
    file_.require(++height_ < header.depth);
    node_ = file_.read(right.parent);
    return true;
  }

  void write_pair(const Node& left, const Node& right) {
    file_.write(left);
    file_.write(right);
  }

  // The last entry of `node` has just come from a neighbour; a child must hear of that.
  void adopt_last(const Node& node) {
    if (height_ > 0) file_.relink(node.entries.back().number, &Node::parent, node.number);
  }

  KeyFile& file_;
  Entry entry_;     // what is to go into this level
  Node node_;       // and into which node
  int height_ = 0;  // levels above the leaves
};

}  // namespace

void insert_entry(KeyFile& file, const Entry& entry, const std::optional<KeyCursor>& above) {
  KeyHeader& header = file.header();
  const bool is_first = above ? above->at_end(Direction::Backward) : header.entries == 0;
  if (above) {
    Insertion(file, entry).insert(*above);
  } else {
    Insertion(file, entry).append();
    header.last_record = entry.number;
  }
  if (is_first) header.first_record = entry.number;
  ++header.entries;
}

}  // namespace varno
