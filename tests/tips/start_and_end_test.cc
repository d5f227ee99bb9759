/*
 * Plays scripted keys to whole programs on a simulated machine and checks what a user would see
 * and what stays on disk. A test first stocks files or spoils something, then compares the screen,
 * the exit code and the files. Callbacks queued between keys strike at a chosen moment. The ending
 * tests start the program again on the same files to show what survived.
 */
#include "tests/tips/program_test.h"

namespace varno {
namespace {

using StartUp = ProgramTest;
using testing::ElementsAre;

const std::string folder = R"(C:\VARNO\MYDATA\)";

TEST_F(StartUp, CreatesAndRebuildsFilesAndSaysSo) {
  stock({{"A1"}}, tv::PRO);
  pc.files.remove(folder + "PPRO_SVC.K02");
  std::vector<std::string> notices;
  // Row 25 is cells[24] here, but 25 in the place used for the attribute. A star marks a notice on
  // a reversed row, so text and colour are checked together.
  pc.on_show = [&] {
    std::string line;
    for (const Cell& cell : pc.last_shown.cells[24]) line += cell.character;
    const bool reversed = pc.last_shown[{25, 80}].attribute == black_on_grey;
    if (!is_blank(line)) notices.push_back(std::string(trim_right(line)) + (reversed ? "*" : ""));
  };
  EXPECT_EQ(run("e{Enter}"), 255);
  EXPECT_THAT(notices, ElementsAre(std::string(29, ' ') + "OPENING FILE: KBRAXOLT",
                                   std::string(29, ' ') + "OPENING FILE: PPRO_SVC",
                                   std::string(24, ' ') + "REBUILDING KEY FILES FOR PPRO_SVC*"));
  EXPECT_EQ(pc.files.contents().size(), 6);
  EXPECT_EQ(tips(tv::PRO).size(), 1);
  EXPECT_TRUE(pc.last_shown == (Frame{.cursor = {{25, 1}, Cursor::Shape::Underline}}));
}

TEST_F(StartUp, OtherOpenErrorsRepeatTheStopBoxUntilTheUserQuits) {
  stock({}, tv::PRO);
  pc.files.make_read_only(folder + "PPRO_SVC.DAT");
  EXPECT_EQ(run("{Enter}{F1}{Enter}{Esc}"), 0);
  EXPECT_TRUE(pc.shows("'PPRO_SVC: FILE OPENED READ-ONLY'"));
  EXPECT_EQ(pc.beeps, 1);

  ProgramRig no_folder(vcr::KQUENDOR);
  no_folder.pc.files.folders.clear();
  EXPECT_EQ(no_folder.run("{Enter}{Esc}"), 0);
  EXPECT_TRUE(no_folder.pc.shows("'KQUENDOR: PATH NOT FOUND'"));
}

TEST(Refusals, ComeBeforeAnyFileOrWindow) {
  // Seventeen letters make eighteen arguments, because the gap between the two commas counts as
  // one while the blank after a comma does not. Adding r makes nineteen, which is refused.
  const std::string eighteen = " a,b, c d e f g h i j k l m n o p,,q";
  const struct {
    Machine machine;
    std::string tail, message;
  } cases[] = {
      {{}, eighteen, ""},
      {{}, eighteen + " r", "\r\nToo many arguments on the command line!\r\n"},
      {{.dos_major = 1}, "", "\r\nMust be DOS Version 2.00 or greater\r\n"},
      {{.memory = 1000}, "", "\r\nNot enough memory to run\r\n"},
  };
  for (const auto& [machine, tail, message] : cases) {
    ProgramRig rig;
    rig.pc.pc.machine = machine;
    EXPECT_EQ(rig.run("", tail), 255);
    EXPECT_EQ(rig.pc.standard_output, message);
    // The accepted row ends with 255 as well, so the exit code alone tells nothing. Files exist
    // only where no message was printed.
    EXPECT_EQ(rig.pc.files.contents().empty(), !message.empty());
  }
}

using ProgramEnding = ProgramTest;

TEST_F(ProgramEnding, AFullDiskHaltsOverTheFormAndTheNextStartHeals) {
  stock_numbered(2);
  pc.type(first_by_model + "{Ins}new{Enter*2}050791").then([&] {
    // Planned once the form is filled in, so it can strike only what Ctrl-Enter writes.
    pc.files.plan(2, MemoryFiles::Mishap::DiskFull);
  });
  pc.type("{CtrlEnter}").then([&] { EXPECT_EQ(pc.files.open_count(), 0); });
  EXPECT_EQ(run("k"), 255);
  EXPECT_TRUE(pc.script_is_used_up());
  EXPECT_TRUE(pc.shows("Record will be Added"));
  EXPECT_EQ(pc.picture({{13, 12}, {5, 59}}), R"(
VARNO 2.1  5/07/91  2:05 PM
C:\VARNO\MYDATA\KBRAXOLT.DAT :39
ERROR CODE:5 ACCESS DENIED
DOS ERROR :0
)");
  EXPECT_THAT(pc.files.dump,
              testing::HasSubstr("  6| 0A KEY      " + folder + "PPRO_SVC.K02\r\n---"));

  run(first_by_model + "{Ins}new{Enter*2}050791{CtrlEnter}");
  // Two stocked tips and this one make three, so the tip of the halted run left no record.
  EXPECT_EQ(tips().size(), 3);
}

TEST_F(ProgramEnding, ADiskFaultCanBeRetriedOrAborted) {
  for (const std::string answer : {"r", "a"}) {
    stock_numbered(1);
    pc.type(first_by_model + "{Enter}x").then([&] {
      pc.files.plan(3, MemoryFiles::Mishap::DiskFault);
    });
    pc.type("{CtrlEnter}").then([&] { EXPECT_TRUE(pc.shows("Error on disk C: during write")); });
    EXPECT_EQ(run(answer), 255);
    EXPECT_EQ(pc.shows("LOCATE"), answer == "r");
    EXPECT_EQ(pc.files.exists(folder + "KBRAXOLT.CHG"), answer == "a");
    run("");
    // The typed x turns M0001 into X0001. After a retry the changed tip is number 1; after an
    // abort and another start it is number 2.
    EXPECT_EQ(tips().at(answer == "r" ? 1 : 2).model, "X0001");
  }
}

}  // namespace
}  // namespace varno
