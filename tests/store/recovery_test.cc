// A stop or a failure at every write and sync of every change.
#include "tests/store/store_test.h"
#include "tests/support/dice.h"

namespace varno {
namespace {

using Mishap = MemoryFiles::Mishap;
using Disk = std::map<std::string, std::string>;

// expect_whole_or_absent replays one piece of work with the mishap at operation 1, then 2 and so
// on; interrupt runs the work, and after_next_start tells what a new start makes of the remains.
struct Recovery : StoreTest {
  // The user answers a disk fault with Abort.
  Recovery() {
    // The throw carries a DiskFault out of the work; a retry would let the operation succeed as if
    // nothing had happened.
    pc.critical_errors.install(
        [](const CriticalError&) -> CriticalErrors::Answer { throw ProgramEnd{}; });
  }

  // Both keys have a full leaf, so that an add splits; slots 9 and 4 are free if asked for.
  Disk some_tips(bool with_free_slots) {
    rig.add_ascending(with_free_slots ? 33 : 31);
    if (with_free_slots) {
      rig.erase(4);
      rig.erase(9);
    }
    file().close();
    return pc.files.contents();
  }

  // Gives false if the work got by before the mishap was due.
  bool interrupt(const std::function<void()>& work, int operation, Mishap mishap,
                 const std::function<bool()>& survives) {
    // This turns true before the close, so a mishap during the close strikes a change that has
    // already returned, and the old state will no longer do.
    returned = false;
    pc.files.plan(operation, mishap);
    try {
      rig.fatal_error_of([&] {
        work();
        returned = true;
        file().close();
      });
    } catch (const PowerCut&) {
    }
    // This must be asked before restart, which drops the plan.
    const bool struck = !pc.files.mishap_is_still_planned();
    rig.kill();
    pc.files.restart(survives);
    return struck;
  }

  Tips after_next_start() {
    EXPECT_EQ(rig.fatal_error_of([&] { rig.start(); }), ErrorCode::None);
    // The probe shows that the recovered file still takes an add. It is left out of the result, so
    // that tips compare without it.
    const RecordNumber probe = rig.add({"PROBE"});
    file().close();
    EXPECT_EQ(pc.files.contents().size(), 3) << "at rest a tip file is its three files";
    Tips tips = audited();
    tips.erase(probe);
    return tips;
  }

  void expect_whole_or_absent(const Disk& disk, const std::function<void()>& work) {
    const auto outcome_of = [&](const std::function<void()>& step) {
      pc.files.put_all(disk);
      step();
      file().close();
      return after_next_start();
    };
    // Both yardsticks pass through the same next start as the damaged disks, so that repair and
    // probe affect all alike.
    const Tips before = outcome_of([] {});
    const Tips after = outcome_of(work);

    const std::function<bool()> keep = [] { return true; };
    const std::function<bool()> lose = [] { return false; };
    // A throw for each uncommitted write lets a later one survive while an earlier one is lost.
    // The dice run on, so the three listings of this fate get throws of their own.
    const std::function<bool()> toss = [&] { return dice.one_in(2); };
    const std::pair<Mishap, std::function<bool()>> fates[] = {
        {Mishap::PowerCut, keep}, {Mishap::PowerCut, lose}, {Mishap::PowerCut, toss},
        {Mishap::PowerCut, toss}, {Mishap::PowerCut, toss}, {Mishap::DiskFull, keep},
        {Mishap::DiskFault, keep}};
    for (const auto& [mishap, survives] : fates) {
      int operation = 0;
      // Work with six operations, its close included, is struck at 1 to 6; the pass with 7 runs
      // unharmed, is checked too, and ends the loop.
      for (bool struck = true; struck && !HasFailure();) {
        SCOPED_TRACE("operation " + std::to_string(++operation));
        pc.files.put_all(disk);
        struck = interrupt(work, operation, mishap, survives);
        const Tips found = after_next_start();
        EXPECT_TRUE(found == after || (found == before && !returned));
      }
      // The last pass is not struck, so this asks for at least four operations that were.
      EXPECT_GT(operation, 4);
    }
  }

  Dice dice{5};
  bool returned = false;
};

TEST_F(Recovery, AnAppendedAdd) {
  expect_whole_or_absent(some_tips(false), [&] { rig.add({"M0005X", "M0005X"}); });
}

// A slot takes 472 bytes, so the slack is two slots and 56 bytes over.
TEST_F(Recovery, AnAddOverSlack) {
  Disk disk = some_tips(false);
  disk[rig.path("DAT")] += std::string(1000, 'e');
  expect_whole_or_absent(disk, [&] { rig.add({"M0005X", "M0005X"}); });
}

TEST_F(Recovery, TheFirstAdd) {
  file().close();
  expect_whole_or_absent(pc.files.contents(), [&] { rig.add({"A"}); });
}

TEST_F(Recovery, AnAddIntoAFreeSlot) {
  expect_whole_or_absent(some_tips(true), [&] { rig.add({"M0005X", "M0005X"}); });
}

TEST_F(Recovery, AChange) {
  expect_whole_or_absent(some_tips(true), [&] { rig.change(2, {"Z", "Z", "CHANGED"}); });
}

TEST_F(Recovery, ADelete) {
  expect_whole_or_absent(some_tips(true), [&] { rig.erase(33); });
}

TEST_F(Recovery, ACreate) {
  file().close();
  expect_whole_or_absent({}, [&] { rig.start(); });
}

TEST_F(Recovery, ACreateBesideOldKeys) {
  Disk disk = some_tips(false);
  disk.erase(rig.path("DAT"));
  expect_whole_or_absent(disk, [&] { rig.start(); });
}

// The count of three files after the next start would also catch a spill file left behind.
TEST_F(Recovery, ARebuildThatSpills) {
  Disk disk = some_tips(true);
  disk.erase(rig.path("K02"));
  rig.engine.sort_memory = 300;
  expect_whole_or_absent(disk, [&] { rig.start(); });
}

// The disk of an add cut at its third operation is the starting point, and the start that repairs
// it is interrupted in turn.
TEST_F(Recovery, TheRepairItself) {
  some_tips(true);
  interrupt([&] { rig.add({"HALF DONE"}); }, 3, Mishap::PowerCut, [] { return true; });
  expect_whole_or_absent(pc.files.contents(), [&] { rig.start(); });
}

// No uncommitted write survives, yet three adds less one erase must give 2 tips, so a change has
// to commit its data before it returns.
TEST_F(Recovery, ChangesThatReturnedOutliveAKill) {
  rig.add_ascending(3);
  rig.erase(2);
  rig.kill();
  pc.files.restart([] { return false; });
  EXPECT_EQ(file().open(), ErrorCode::KeyFileMustBeRebuilt);
  const std::string data = rig.bytes("DAT");
  file().build();
  EXPECT_EQ(rig.bytes("DAT"), data) << "a sound data file is left alone";
  EXPECT_EQ(audited().size(), 2);
}

// MemoryFiles will not open a read-only file for writing but does remove it, so three files can
// still be left at rest.
TEST_F(Recovery, AMarkerThatCannotBeWrittenServesToo) {
  some_tips(false);
  pc.files.put(rig.path("CHG"), "");
  pc.files.make_read_only(rig.path("CHG"));
  EXPECT_EQ(after_next_start().size(), 31);
}

TEST_F(Recovery, ZerosAtTheEndAreNotTakenForATip) {
  const Disk disk = some_tips(false);
  // Slot 1 begins at 437: these are the first 100 bytes of a real tip, filled up with zeros to
  // 472.
  const std::string torn = rig.bytes("DAT").substr(437, 100) + std::string(372, '\0');
  const std::pair<std::string, int> cases[] = {{std::string(472, '\0'), 32},
                                               {std::string(2000, '\0'), 31},
                                               {"\1....TORN" + std::string(463, '\0'), 31},
                                               {torn, 31}};
  for (const auto& [tail, slots_in_header] : cases) {
    pc.files.put_all(disk);
    // The 31 slots end at 437 + 31 * 472 = 15069, so the tail begins where slot 32 would.
    pc.files.patch(rig.path("DAT"), 437 + 31 * 472, tail);
    pc.files.patch(rig.path("DAT"), 0x05, bytes_of(slots_in_header));
    pc.files.put(rig.path("CHG"), "");
    EXPECT_EQ(after_next_start().size(), 31);
  }
}

}  // namespace
}  // namespace varno
