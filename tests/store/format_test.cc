// The bytes on disk, which other programs read and write too.
#include "tests/store/store_test.h"
#include "vcr/kquendor.h"

namespace varno {
namespace {

using namespace std::string_literals;

struct Format : StoreTest {
  // Slots, deleted, highest, lowest, chain head.
  std::vector<std::uint32_t> counts() {
    std::vector<std::uint32_t> numbers;
    for (const int offset : {0x05, 0x09, 0x19, 0x1D, 0x21}) {
      numbers.push_back(rig.number("DAT", offset));
    }
    return numbers;
  }
  std::string prefix(int slot) { return rig.bytes("DAT").substr(437 + (slot - 1) * 472, 5); }

  // The category key's nodes in file order, each as "count^parent"; a zeroed one is "-".
  std::string shape() {
    // Node numbers count blocks of 512 bytes and the header is block 0, so the first node listed
    // is number 1. A parent of 0 marks the root.
    std::string nodes = "root " + std::to_string(rig.number("K01", 0)) + ':';
    for (std::size_t at = 512; at < rig.bytes("K01").size(); at += 512) {
      const std::uint32_t count = rig.number("K01", at, 1);
      nodes += count == 0
                   ? " -"
                   : ' ' + std::to_string(count) + '^' + std::to_string(rig.number("K01", at + 9));
    }
    audited();
    return nodes;
  }

  // A tip that sorts just after the n-th of `add_ascending`.
  void add_after(int n) { rig.add({"", model_name(n) + 'X'}); }
};

using Counts = std::vector<std::uint32_t>;

TEST_F(Format, NewFiles) {
  // 85 bytes of header, 11 fields of 27, two keys of 25 and 5 bytes for the picture make 437 =
  // 0x1B5. The last field ends at 407 + 60 = 467, and with the 5-byte prefix a slot is 472 =
  // 0x1D8. The time is 14:05:09.25 in hundredths of a second, plus one.
  const std::string& data = rig.bytes("DAT");
  ASSERT_EQ(data.size(), 437);
  EXPECT_EQ(data.substr(0, 85),
            "HX\xA0\0\x02\0\0\0\0\0\0\0\0\x0B\0\x01\0\0\0\xD8\x01\xB5\x01\0\0"s +
                std::string(12, 0) + "RECORD                  CTV   " + std::string(8, 0) +
                bytes_of(14 * 360000 + 5 * 6000 + 9 * 100 + 25 + 1) + bytes_of(69526) + "\0\0"s);
  EXPECT_EQ(data.substr(85, 27),
            "\x03"
            "CTV:MODEL       \0\0\x0C\0\0\0\0\0\0\0"s);
  EXPECT_EQ(data.substr(85 + 2 * 27, 27),
            "\x04"
            "CTV:DATE        \x18\0\x08\0\0\0\0\0\x01\0"s);
  EXPECT_EQ(data.substr(85 + 10 * 27),
            "\x03"
            "CTV:COMMENTS2   \x97\x01\x3C\0\0\0\0\0\0\0"
            "\x01"
            "CTV:CAT_KEY     \x30\x0F\x03\x04\0\x20\0\x0F"
            "\x01"
            "CTV:MODEL_KEY   \x30\x0C\x03\x01\0\0\0\x0C"
            "\x03\0D1\0"s);
  // An entry is the 15-byte category and a 4-byte number, 19 = 0x13. Behind a node's 13-byte head,
  // 26 = 0x1A of them fit into 512 bytes.
  EXPECT_EQ(rig.bytes("K01"), "\1\0\0\0\0\0\0\0\1\0\0\0\1\0\0\0"s + std::string(12, 0) +
                                  "\x30\x1A\x01\x13\0\x01\0"s + std::string(1024 - 35, 0));
  EXPECT_EQ(pc.files.contents().size(), 3);
}

TEST_F(Format, TheOtherThreeFiles) {
  const struct {
    const FileDeclaration& declaration;
    std::string name, prefix;
    std::uint32_t slot_length, category_offset, models_per_node;
  } cases[] = {{tv::PRO, "PPRO_SVC", "PRO", 588, 148, 31},
               {vcr::VCR, "KQUENDOR", "VCR", 466, 26, 35},
               {vcr::CAM, "PCAM_SVC", "CAM", 466, 26, 35}};
  for (const auto& c : cases) {
    StoreRig other(pc, c.declaration);
    other.start();
    EXPECT_EQ(other.path("DAT"), R"(C:\VARNO\MYDATA\)" + c.name + ".DAT");
    EXPECT_EQ(other.bytes("DAT").substr(0x3D, 3), c.prefix);
    EXPECT_EQ(other.number("DAT", 0x13, 2), c.slot_length);
    EXPECT_EQ(other.number("DAT", 85 + 11 * 27 + 22, 2), c.category_offset);
    EXPECT_EQ(other.number("K02", 0x1D, 1), c.models_per_node);
  }
}

TEST_F(Format, SlotsAndTheDeletedChain) {
  rig.add({"ab", "IF", "HUM"});
  EXPECT_EQ(rig.bytes("DAT").substr(437),
            "\1\0\0\0\0"s + fitted("ab                       5/07/91IF             HUM", 467));
  EXPECT_EQ(rig.bytes("K02").substr(512, 30),
            "\1"s + std::string(12, 0) + "\1\0\0\0AB          \0"s);
  EXPECT_EQ(rig.number("DAT", 0x4B), 5070927) << "a second change in the same hundredth";

  rig.add_ascending(4);
  rig.change(5, {"X"});
  EXPECT_EQ(prefix(5)[0], 0x05);
  // The slot deleted last heads the chain: 1 leads to 5, 5 to 3, and 3 to 0, the end. Deleting
  // adds 0x10 to the status, so 05 becomes 15, and leaves the record's bytes alone. New tips take
  // the slots in that order before the file grows.
  for (const int slot : {3, 5, 1}) rig.erase(slot);
  EXPECT_EQ(prefix(1) + prefix(5) + prefix(3), "\x11\5\0\0\0\x15\3\0\0\0\x11\0\0\0\0"s);
  EXPECT_EQ(rig.bytes("DAT").substr(442, 2), "ab");
  EXPECT_EQ(counts(), (Counts{5, 3, 4, 2, 1}));

  for (const RecordNumber slot : {1, 5, 3, 6}) EXPECT_EQ(rig.add({"N"}), slot);
  EXPECT_EQ(prefix(5)[0], 0x01);
  EXPECT_EQ(counts(), (Counts{6, 0, 6, 1, 0}));

  file().close();
  pc.files.patch(rig.path("DAT"), 0x21, bytes_of(2));
  EXPECT_EQ(rig.add({"N"}), 7) << "a chain head that is live is not taken";
  EXPECT_EQ(counts(), (Counts{7, 0, 7, 1, 2}));
}

TEST_F(Format, AppendingLeavesNodesFullAndRemovalZeroesThem) {
  // The 27th entry goes into a new leaf by itself and the full one stays full. Nodes emptied later
  // are zeroed but not used again: Z brings nodes 4 and 5.
  rig.add_ascending(27);
  EXPECT_EQ(shape(), "root 3: 26^3 1^3 2^0");
  rig.erase(27);
  EXPECT_EQ(shape(), "root 1: 26^0 - -");
  rig.add({"", "Z"});
  EXPECT_EQ(shape(), "root 5: 26^5 - - 1^5 2^0");
  for (int number = 1; number <= 27; ++number) rig.erase(number);
  EXPECT_EQ(shape(), "root 4: - - - - -");
}

TEST_F(Format, AFullLeafSplitsToTheLeftAroundItsMiddle) {
  rig.add_ascending(26);
  file().close();
  const auto full = pc.files.contents();
  // The new leaf, node 2, takes the lower half. An entry after 13 falls into that half and makes
  // it 14; one after 14 falls into the upper half, which stays in node 1.
  const std::pair<int, std::string> cases[] = {
      {0, "root 3: 13^3 14^3 2^0"}, {13, "root 3: 13^3 14^3 2^0"}, {14, "root 3: 14^3 13^3 2^0"}};
  for (const auto& [index, expected] : cases) {
    pc.files.put_all(full);
    add_after(index);
    EXPECT_EQ(shape(), expected);
    file().close();
  }
}

TEST_F(Format, AFullLeafFirstLendsToItsLeftNeighbour) {
  rig.add_ascending(52);
  // This leaves room for one entry in the left leaf, so M0027 moves there from the full right one
  // and no node is added. As the last entry on the left it becomes the separator in the root.
  rig.erase(1);
  add_after(30);
  EXPECT_EQ(shape(), "root 3: 26^3 26^3 2^0");
  EXPECT_EQ(rig.bytes("K01").substr(3 * 512 + 17, 5), model_name(27));
}

TEST_F(Format, AFullBranchGivesUpOneSeparator) {
  // 676 tips fill 26 leaves and the root above them. The split makes a 27th leaf, node 28. The old
  // root, node 3, keeps 26 children and passes only the first leaf to node 29, and both go under
  // the new root 30.
  rig.add_ascending(26 * 26);
  add_after(100);
  const std::string nodes = shape();
  EXPECT_TRUE(nodes.starts_with("root 30: 26^29 26^3 26^30 26^3 14^3 26^3")) << nodes;
  EXPECT_TRUE(nodes.ends_with(" 13^3 1^30 2^0")) << nodes;
}

TEST_F(Format, ARebuildIsCompactWithTheRootFirst) {
  const std::string created = rig.bytes("K01");
  // A blank category gets no entry, so the rebuilt category key equals the new, empty one.
  rig.add({"ONLY A MODEL", ""});
  file().build();
  EXPECT_EQ(rig.bytes("K01"), created);

  rig.add_ascending(26);
  file().build();
  EXPECT_EQ(shape(), "root 1: 26^0");
  add_after(1);
  const std::string data = rig.bytes("DAT");
  file().build();
  EXPECT_EQ(shape(), "root 1: 2^0 26^1 1^1");
  EXPECT_EQ(rig.bytes("DAT"), data);
  EXPECT_EQ(trim_right(text_of(file().field(CATAGORY))), "M0001X");
  EXPECT_EQ(file().pointer(), 0);

  // 27 + 650 = 677 tips need 27 leaves, two branches and a root, 30 nodes in all, numbered level
  // by level from the top.
  rig.add_ascending(650);
  file().build();
  const std::string nodes = shape();
  EXPECT_TRUE(nodes.starts_with("root 1: 2^0 26^1 1^1 26^2 ")) << nodes;
  EXPECT_TRUE(nodes.ends_with(" 26^2 1^3")) << nodes;
  EXPECT_EQ(rig.number("K01", 8), 30);
}

}  // namespace
}  // namespace varno
