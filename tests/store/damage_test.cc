/*
 * Damages the files of a data store at chosen or random places and checks which error results, or
 * that a repair brings the tips back. The fixture keeps the bytes of sound, closed files; a case
 * damages them and then runs outcome() or a restart. Using the files changes them again, so each
 * case in a loop has to put the sound bytes back first. Slot n of the data file starts at 437 + (n
 * - 1) x 472, and node n of a key file at n x 512.
 */
#include "tests/store/store_test.h"
#include "tests/support/dice.h"

namespace varno {
namespace {

using enum ErrorCode;

// 60 slots, of which 7 is free. The category key has leaves 1, 2 and 4 under root 3.
struct Damage : StoreTest {
  Damage() {
    rig.add_ascending(60);
    rig.erase(7);
    file().close();
    sound = pc.files.contents();
  }

  // Opens the file and does something of everything. Gives "soft N", "fatal N" or "fine".
  std::string outcome() {
    ErrorCode soft = None;
    const ErrorCode fatal = rig.fatal_error_of([&] {
      if ((soft = file().open()) == None) use_everything();
      file().close();
    });
    if (fatal != None) return "fatal " + std::to_string(number_of(fatal));
    return soft == None ? "fine" : "soft " + std::to_string(number_of(soft));
  }

  // Reads both keys in both directions, then adds, which takes the free slot 7 before it appends,
  // and last deletes slots 20 to 60. The order lets damage to the keys, the chain and the nodes
  // each come to light.
  void use_everything() {
    for (const TipKey key : tip_keys) {
      for (file().set(key); file().next() == None;) {
      }
      for (file().set(key); file().previous() == None;) {
      }
    }
    for (const char* value : {"M0003X", "M0003Y", "M0030X", "Z"}) rig.add({value, value});
    for (RecordNumber number = 20; number <= 60; ++number) {
      if (file().get(number) == None) file().erase();
    }
  }

  std::map<std::string, std::string> sound;
};

TEST_F(Damage, EndsInTheRightError) {
  // By the layout, 437 + 59 x 472 + 100 lies 100 bytes inside slot 60, 442 is the first byte of
  // slot 1 after its 5-byte prefix, and 512 + 13 + 19 is the second entry of leaf 1. A count of
  // 0x1B is 27, one more than a node of this key holds.
  const struct {
    const char* what;
    const char* extension;
    std::size_t offset;
    std::string bytes;  // none: the file is cut there
    const char* outcome;
  } cases[] = {
      {"the stamp", "DAT", 0x4B, "any", "fine"},
      {"signature", "DAT", 0, "XX", "fatal 36"},
      {"cut in the header", "DAT", 84, "", "fatal 36"},
      {"cut in a slot", "DAT", 437 + 59 * 472 + 100, "", "fatal 36"},
      {"cut in an earlier slot", "DAT", 437 + 58 * 472 + 100, "", "fatal 36"},
      {"end-of-file marks behind", "DAT", 437 + 60 * 472, std::string(1000, '\x1A'), "fine"},
      {"refusal bit", "DAT", 2, "\xB0", "soft 27"},
      {"reuse bit", "DAT", 2, "\x80", "fatal 47"},
      {"key count", "DAT", 4, "\3", "fatal 47"},
      {"another file's slots", "DAT", 0x13, bytes_of(588, 2), "fatal 47"},
      {"slot 1 in the header", "DAT", 0x15, bytes_of(10), "fatal 36"},
      {"slot 1 a slot too far", "DAT", 0x15, bytes_of(437 + 472), "fatal 36"},
      {"too many slots", "DAT", 0x05, bytes_of(0x7FFFFFFF), "fatal 36"},
      {"too few slots", "DAT", 0x05, bytes_of(30), "fatal 36"},
      {"deleted count", "DAT", 0x09, bytes_of(61), "fatal 36"},
      {"chain head", "DAT", 0x21, bytes_of(9999), "fatal 36"},
      {"chain link", "DAT", 437 + 6 * 472 + 1, bytes_of(9999), "fatal 36"},
      {"entry of a deleted slot", "DAT", 437, "\x11", "fatal 46"},
      {"entry of another value", "DAT", 442, "X", "fatal 46"},
      {"entry of no slot", "K01", 512 + 13 + 19, bytes_of(999), "fatal 46"},
      {"cut in the header", "K01", 34, "", "soft 38"},
      {"cut in the root", "K01", 3 * 512 + 100, "", "fatal 38"},
      {"another key's entries", "K02", 0x1F, "\x0E", "soft 38"},
      {"entries per node", "K01", 0x1D, "\xFF", "soft 38"},
      {"depth 0", "K01", 0x21, bytes_of(0, 2), "soft 38"},
      {"depth too great", "K01", 0x21, bytes_of(3, 2), "fatal 38"},
      {"node count", "K01", 0x08, bytes_of(0xFFFFFFFF), "soft 38"},
      {"root", "K01", 0x00, bytes_of(9), "fatal 38"},
      {"last leaf", "K01", 0x0C, bytes_of(3), "fatal 38"},
      {"last record", "K01", 0x10, bytes_of(30), "fatal 38"},
      {"a node's count", "K01", 2 * 512, "\x1B", "fatal 38"},
      {"leaves in a circle", "K01", 4 * 512 + 1, bytes_of(1), "fatal 38"},
      {"leaves cut off", "K01", 2 * 512 + 1, bytes_of(0), "fatal 38"},
      {"a wrong parent", "K01", 2 * 512 + 9, bytes_of(1), "fatal 38"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = rig.path(c.extension);
    pc.files.put_all(sound);
    pc.files.patch(path, c.offset, c.bytes);
    if (c.bytes.empty()) pc.files.put(path, sound[path].substr(0, c.offset));
    EXPECT_EQ(outcome(), c.outcome);
    if (rig.fatal.code == KeyFileMustBeRebuilt) {
      rig.start();
      file().close();
      EXPECT_EQ(outcome(), "fine") << "the next start mends it";
    }
  }
}

TEST_F(Damage, ARootThatIsItsOwnChild) {
  // Only 27 is left in the second leaf. The patch makes the root's first child pointer name node
  // 3, the root itself; when 27 goes, that child is the only one left to become the new root.
  for (RecordNumber number = 28; number <= 60; ++number) rig.erase(number);
  file().close();
  pc.files.patch(rig.path("K01"), 3 * 512 + 13, bytes_of(3));
  EXPECT_EQ(rig.fatal_error_of([&] { rig.erase(27); }), InvalidKeyFile);
}

TEST_F(Damage, ATipThatTheHeaderForgotIsNotWrittenOver) {
  // With slot 7 filled again a new tip must be appended, and a count of 59 points at slot 60,
  // which still holds M0060.
  rig.add({"INTO THE GAP"});
  file().close();
  for (const int offset : {0x05, 0x19}) pc.files.patch(rig.path("DAT"), offset, bytes_of(59));
  EXPECT_EQ(rig.fatal_error_of([&] { file().add(); }), InvalidDataFile);
  rig.start();
  EXPECT_EQ(audited().at(60).model, "M0060");
}

TEST_F(Damage, SlackIsIgnoredByTheRepairAndWrittenOver) {
  const std::string data = sound[rig.path("DAT")];
  const std::string tip = data.substr(437, 472);
  const std::size_t date = tip.find(" 5/07/91");
  // A slot counts as a tip only with a known status and a real date, and the repair stops at the
  // first that lacks either: a good tip after 472 bytes of slack is not taken up. Status 5 counts
  // as well as 1.
  const struct {
    const char* what;
    std::string tail;
    std::size_t tips = 0;
  } cases[] = {
      {"text", std::string(4000, 'e')},
      {"a status but no date", std::string(tip).replace(date, 8, "13/45/91")},
      {"a date but no status", "e" + tip.substr(1)},
      {"a tip behind slack", std::string(472, 'e') + tip},
      {"slack behind tips", tip + "\5" + tip.substr(1) + std::string(1000, 'e'), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pc.files.put_all(sound);
    pc.files.put(rig.path("DAT"), data + c.tail);
    pc.files.put(rig.path("CHG"), "");
    rig.start();
    rig.add({"INTO THE GAP"});
    // The first tip went into slot 7, so this one is appended right behind those the repair
    // accepted. 59 live tips and the two added here make 61.
    EXPECT_EQ(rig.add({"AT THE END"}), 61 + c.tips);
    file().close();
    EXPECT_EQ(audited().size(), 61 + c.tips);
  }
}

TEST_F(Damage, ALostLastSlotIsReportedOnceAndThenRepaired) {
  // Slot 60 is gone or has 100 bytes left. The first start reports it and the second repairs it:
  // 59 slots less the free one are 58 tips.
  for (const std::size_t left : {0, 100}) {
    for (const bool with_keys : {true, false}) {
      pc.files.put_all(with_keys ? sound : decltype(sound){});
      pc.files.put(rig.path("DAT"), sound[rig.path("DAT")].substr(0, 437 + 59 * 472 + left));
      EXPECT_EQ(rig.fatal_error_of([&] { rig.start(); }), InvalidDataFile);
      ASSERT_EQ(rig.fatal_error_of([&] { rig.start(); }), None);
      file().close();
      EXPECT_EQ(audited().size(), 58);
      EXPECT_EQ(outcome(), "fine");
    }
  }
}

TEST_F(Damage, LongerDeclarationTablesAreNoDamage) {
  // The last table grows by a byte, from length 3 to 4, so slot 1 moves from 437 to 438 and the
  // header has to say so.
  pc.files.put(rig.path("DAT"), sound[rig.path("DAT")].replace(432, 2, bytes_of(4, 2) + '@'));
  pc.files.patch(rig.path("DAT"), 0x15, bytes_of(438));
  EXPECT_EQ(outcome(), "fine");
}

TEST_F(Damage, TipsThatWereCutOffAreNotRepairedAway) {
  // The last length is one byte short of 59 slots, so more than the final slot is lost. Such a
  // file must be refused and every file left as it was.
  for (const std::size_t length : {0, 84, 437, 437 + 40 * 472, 437 + 59 * 472 - 1}) {
    for (const char* gone_or_marked : {"K01", "CHG"}) {
      pc.files.put_all(sound);
      pc.files.put(rig.path("DAT"), sound[rig.path("DAT")].substr(0, length));
      if (pc.files.remove(rig.path(gone_or_marked))) pc.files.put(rig.path(gone_or_marked), "");
      const auto before = pc.files.contents();
      EXPECT_EQ(rig.fatal_error_of([&] { rig.start(); }), InvalidDataFile) << length;
      EXPECT_TRUE(pc.files.contents() == before) << length;
    }
  }
}

TEST_F(Damage, MutatedFilesNeverCrashHangOrGrowWild) {
  Dice dice(7);
  for (int round = setting("VARNO_TEST_FILES", 600); round > 0 && !HasFailure(); --round) {
    pc.files.put_all(sound);
    const bool data = dice.one_in(3);
    const std::string path = rig.path(data ? "DAT" : dice.one_in(2) ? "K01" : "K02");
    pc.files.put(path, dice.mutated(sound[path], data ? 437 : 512, data ? 472 : 512));
    if (dice.one_in(8)) pc.files.put(rig.path("CHG"), "");
    outcome();
    const ErrorCode rebuild = rig.fatal_error_of([&] { file().build(); });
    file().close();
    for (const auto& [name, bytes] : pc.files.contents()) ASSERT_LT(bytes.size(), 40'000) << name;
    if (data) continue;
    ASSERT_EQ(rebuild, None) << "a damaged key never costs the data file";
    const Tips tips = audited();
    // outcome() neither fills nor deletes these slots, so while the data file itself is undamaged
    // they must survive the rebuild.
    for (RecordNumber number = 8; number < 20; ++number) ASSERT_TRUE(tips.contains(number));
  }
}

}  // namespace
}  // namespace varno
