/*
 * Reads a tip file's data and both its key trees number by number, and drives a TipFile through
 * the steps a test needs. audit() takes the live tips from the data file, then has TreeAudit walk
 * the two key files and compares their leaves with what listing_of() derives from those tips. The
 * StoreRig methods share one TipFile and its record buffer, so start() must have opened it before
 * records are added, changed or erased.
 */
#include "tests/support/store_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/dos_path.h"

namespace varno {
namespace {

struct RawNode {
  std::uint32_t next;
  std::uint32_t previous;
  std::uint32_t parent;
  // In a leaf the number beside a key is a record; above the leaves it is the child node.
  KeyListing entries;
};

// Block 0 is the header, so node n starts at byte 512 * n and 0 can stand for "no node" in links.
// An audit runs once, because descend() keeps adding to the same members.
class TreeAudit {
 public:
  explicit TreeAudit(std::string_view bytes) : bytes_(bytes), levels_(number_at(bytes, 0x21, 2)) {}

  KeyListing run() {
    // The walk comes first: it fills the levels, leaves and used nodes that the checks below
    // compare with the header.
    descend(number_at(bytes_, 0), 0, 0);
    for (const auto& level : levels_) check_links(level);
    const std::uint32_t nodes = number_at(bytes_, 0x08);
    EXPECT_EQ(bytes_.size(), 512 * (nodes + 1));
    // A node the walk did not reach may remain in the file, but it must be blank.
    for (std::uint32_t number = 1; number <= nodes; ++number) {
      if (!used_.contains(number)) expect_zeros(number, 0);
    }
    // The last header number, the level count, takes two bytes at 0x21, so unused bytes start at
    // 33 + 2 = 35.
    expect_zeros(0, 35);
    EXPECT_EQ(number_at(bytes_, 0x04), leaves_.size());
    EXPECT_EQ(number_at(bytes_, 0x0C), levels_.back().back());
    EXPECT_EQ(number_at(bytes_, 0x10), leaves_.empty() ? 0 : leaves_.back().second);
    EXPECT_EQ(number_at(bytes_, 0x14), leaves_.empty() ? 0 : leaves_.front().second);
    return leaves_;
  }

 private:
  RawNode read(std::uint32_t number) const {
    const std::string_view block = bytes_.substr(512 * number, 512);
    const std::size_t length = number_at(bytes_, 0x1F, 2);
    RawNode node{number_at(block, 1), number_at(block, 5), number_at(block, 9), {}};
    for (std::size_t i = 0; i < number_at(block, 0, 1); ++i) {
      // An entry is a four-byte number and then the key, padded with blanks. With entries of 16
      // bytes the third starts at 13 + 2 * 16 = 45.
      const std::string_view entry = block.substr(13 + i * length, length);
      node.entries.emplace_back(trim_right(entry.substr(4)), number_at(entry, 0));
    }
    expect_zeros(number, 13 + node.entries.size() * length);
    return node;
  }

  void descend(std::uint32_t number, std::uint32_t parent, std::size_t level) {
    // A node met twice ends this call, so a loop in the tree cannot recurse for ever.
    ASSERT_TRUE(used_.insert(number).second);
    levels_.at(level).push_back(number);
    const RawNode node = read(number);
    EXPECT_EQ(node.parent, parent) << "node " << number;
    // Just a tree of one level may have an empty node: its root, when no key is listed.
    EXPECT_TRUE(!node.entries.empty() || levels_.size() == 1);
    for (const auto& entry : node.entries) {
      if (level + 1 == levels_.size()) {
        leaves_.push_back(entry);
        continue;
      }
      descend(entry.second, number, level + 1);
      // The child's subtree has just been walked, so the last leaf so far is its highest key,
      // which the separator must repeat.
      EXPECT_EQ(entry.first, leaves_.back().first) << "separator in node " << number;
    }
  }

  void check_links(const std::vector<std::uint32_t>& level) const {
    for (std::size_t i = 0; i < level.size(); ++i) {
      const RawNode node = read(level[i]);
      EXPECT_EQ(node.previous, i > 0 ? level[i - 1] : 0);
      EXPECT_EQ(node.next, i + 1 < level.size() ? level[i + 1] : 0);
    }
  }

  void expect_zeros(std::uint32_t block, std::size_t from) const {
    EXPECT_EQ(bytes_.substr(512 * block, 512).find_first_not_of('\0', from), std::string::npos);
  }

  std::string_view bytes_;
  std::vector<std::vector<std::uint32_t>> levels_;
  std::set<std::uint32_t> used_;
  KeyListing leaves_;
};

Tips audit_data(std::string_view bytes, const FileDeclaration& declaration) {
  // A slot is a flag byte and a four-byte link, followed by the record.
  const std::size_t length = declaration.record_length() + 5;
  Tips tips;
  std::map<RecordNumber, RecordNumber> deleted;
  for (RecordNumber number = 1; number <= number_at(bytes, 0x05); ++number) {
    const std::string_view slot = bytes.substr(437 + (number - 1) * length, length);
    const auto field = [&](RecordField name) {
      return std::string(
          trim_right(slot.substr(5 + declaration.offset(name), declaration.width(name))));
    };
    // This bit marks a deleted slot, whose link names the next deleted one.
    if ((slot.at(0) & 0x10) != 0) {
      deleted[number] = number_at(slot, 1);
    } else {
      tips[number] = {field(MODEL), field(CATAGORY), field(PROBLEM)};
    }
  }
  EXPECT_EQ(number_at(bytes, 0x09), deleted.size());
  EXPECT_EQ(number_at(bytes, 0x19), tips.empty() ? 0 : tips.rbegin()->first);
  EXPECT_EQ(number_at(bytes, 0x1D), tips.empty() ? 0 : tips.begin()->first);
  // Each step takes its slot out of the map, so a looping chain stops too, with a link other than
  // 0. With 2 leading to 5 and 5 to 0, a head of 2 empties the map and ends on 0.
  RecordNumber link = number_at(bytes, 0x21);
  while (deleted.contains(link)) link = deleted.extract(link).mapped();
  EXPECT_TRUE(link == 0 && deleted.empty()) << "the chain must hold just the deleted slots";
  return tips;
}

}  // namespace

KeyListing listing_of(const Tips& tips, TipKey key) {
  KeyListing listing;
  for (const auto& [number, tip] : tips) {
    const std::string& value = key == CAT_KEY ? tip.category : tip.model;
    // Keys ignore case, and a blank field has no entry in its tree.
    if (!value.empty()) listing.emplace_back(upper(value), number);
  }
  // Pairs sort by key and then by number, so equal keys must stand in record order.
  std::sort(listing.begin(), listing.end());
  return listing;
}

Tips audit(const MemoryFiles& files, const FileDeclaration& declaration) {
  const auto bytes = [&](std::string_view extension) -> const std::string& {
    return files.bytes(with_extension(declaration.path, extension));
  };
  Tips tips = audit_data(bytes("DAT"), declaration);
  EXPECT_EQ(TreeAudit(bytes("K01")).run(), listing_of(tips, CAT_KEY));
  EXPECT_EQ(TreeAudit(bytes("K02")).run(), listing_of(tips, MODEL_KEY));
  return tips;
}

// The low byte comes first, so the loop starts at the highest: bytes 34 12 (hex) give 0x12 * 256 +
// 0x34 = 0x1234. The cast keeps bytes above 127 from counting as negative.
std::uint32_t number_at(std::string_view bytes, std::size_t offset, std::size_t width) {
  std::uint32_t number = 0;
  while (width-- > 0) number = number * 256 + static_cast<unsigned char>(bytes.at(offset + width));
  return number;
}

// The inverse of number_at(): 300 in two bytes is 44, then 1. Higher bytes that do not fit are
// dropped.
std::string bytes_of(std::uint32_t number, std::size_t width) {
  std::string bytes;
  for (; bytes.size() < width; number /= 256) bytes += static_cast<char>(number % 256);
  return bytes;
}

std::string model_name(int number) { return 'M' + right_aligned(number, 4, '0'); }

StoreRig::StoreRig(MemoryPc& on, const FileDeclaration& declaration)
    : pc(on), declaration_(declaration) {
  kill();
}

std::string StoreRig::path(std::string_view extension) const {
  return with_extension(declaration_.path, extension);
}

void StoreRig::kill() { file_.emplace(engine, declaration_); }

void StoreRig::start() {
  // Each step runs just for the error it can cure, and what is left after the last one takes the
  // fatal path.
  ErrorCode error = file().open();
  if (error == ErrorCode::FileNotFound) error = file().create();
  if (error == ErrorCode::KeyFileMustBeRebuilt) error = file().build();
  if (error != ErrorCode::None) fatal_path.halt({error});
}

void StoreRig::fill_buffer(const Tip& tip) {
  // Clearing first keeps the fields that a Tip lacks from holding an earlier record's text.
  file().clear_record();
  assign(file().field(MODEL), tip.model);
  assign(file().field(DATE), " 5/07/91");
  assign(file().field(CATAGORY), tip.category);
  assign(file().field(PROBLEM), tip.symptom);
}

RecordNumber StoreRig::add(const Tip& tip) {
  fill_buffer(tip);
  EXPECT_EQ(file().add(), ErrorCode::None);
  return file().pointer();
}

void StoreRig::add_ascending(int count) {
  for (int i = 1; i <= count; ++i) add({model_name(i), model_name(i), "TIP " + std::to_string(i)});
}

void StoreRig::change(RecordNumber number, const Tip& tip) {
  // put() is given no number, so the record to overwrite must be fetched first.
  EXPECT_EQ(file().get(number), ErrorCode::None);
  fill_buffer(tip);
  EXPECT_EQ(file().put(), ErrorCode::None);
}

void StoreRig::erase(RecordNumber number) {
  EXPECT_EQ(file().get(number), ErrorCode::None);
  EXPECT_EQ(file().erase(), ErrorCode::None);
}

ErrorCode StoreRig::fatal_error_of(const std::function<void()>& step) {
  // Without this reset a step that succeeds would return the code of an earlier failure.
  fatal = {};
  try {
    step();
  } catch (const ProgramEnd&) {
    file().close();
  }
  return fatal.code;
}

}  // namespace varno
