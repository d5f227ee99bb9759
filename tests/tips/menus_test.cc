/*
 * Walks the menus of both programs and checks their looks, the ways back to the main menu, and the
 * batch files that back up and restore the data. Each run() starts the program anew at the main
 * menu, but the disk and the interpreter stay with the rig, so a later run sees what an earlier
 * one left. The interpreter callback stands in for DOS: it receives the batch command, may look at
 * or change the disk, and returns whether the command could be run.
 */
#include "tests/tips/program_test.h"

namespace varno {
namespace {

using Menus = ProgramTest;

TEST_F(Menus, TheMainMenuAndAChoiceBesideIt) {
  run("{Enter}");
  // The area is given as its top left corner, row 6 and column 21, and its size, 18 rows by 60
  // columns.
  EXPECT_EQ(pc.picture({{6, 21}, {18, 60}}), R"(
█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█
█      Varno CTV Service Main Menu     █▒
█─────┬──────────────────────────┬─────█▒
█  ►  │     Display Color TV     │  ◄  █▒
█     │                          ╔════════════════════════╗
█  ►  │   Display Projection TV  ║       Esc to EXIT      ║
█     │                          ╟────────────────────────╢
█  ►  │    Print Options Menu    ║         By Item        ║
█     │                          ║                        ║
█  ►  │     File Options Menu    ║       By Category      ║
█     │                          ╟────────────────────────╢
█  ►  │       Exit Program       ║ Use ↓ ↑ Keys to Select ║
█─────┴──────────────────────────╚════════════════════════╝
█    Make Selection and Press Enter    █▒
█▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█▒
   ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒

         Version 2.1  May, 1991)");
  EXPECT_EQ(pc.colours(3), "1:70 12:74 70:70");
  EXPECT_EQ(pc.colours(7), "1:70 28:7F 55:70");
  // While the choice is open the main menu shows no bar on row 9, its first item; the bar is on
  // row 13, on "By Item".
  EXPECT_EQ(pc.colours(9), "1:70");
  EXPECT_EQ(pc.colours(11), "1:70 54:2F 66:2E 73:2F 80:70");
  EXPECT_EQ(pc.colours(13), "1:70 54:2F 61:70 74:2F 80:70");
  EXPECT_EQ(pc.colours(17), "1:70 54:2F 56:2E 59:2F 69:2E 78:2F 80:70");
}

TEST(MenusOfTheVcrProgram, LookAsTheyShould) {
  ProgramRig rig(vcr::KQUENDOR);
  rig.run("p{Enter}");
  EXPECT_EQ(rig.pc.picture({{6, 24}, {15, 34}}), R"(
╔════════════════════════════════╗
║       Print Options Menu       ║
╟────────────────────────────────╢
║      VCR Reports by Model      ║
║                                ║
║     VCR Reports by Category    ║
║                                ║
║   Camcorder Reports by Model   ║
║                                ║
║  Camcorder Reports by Category ║
║                                ║
║     Exit Print Options Menu    ║
╟────────────────────────────────╢
║ Make Selection and Press Enter ║
╚════════════════════════════════╝)");
  EXPECT_EQ(rig.pc.colours(9), "1:70 24:5F 25:70 57:5F 58:70");
  EXPECT_EQ(rig.pc.colours(19), "1:70 24:5F 26:5E 50:5F 58:70");

  rig.run("f{Enter}");
  EXPECT_EQ(rig.pc.picture({{4, 23}, {11, 36}}), R"(
╔══════════════════════════════════╗
║         File Options Menu        ║
╟──────────────────────────────────╢
║   Backup Data Files to Drive A:  ║
║                                  ║
║ Restore Data Files from Drive A: ║
║                                  ║
║      Exit File Options Menu      ║
╟──────────────────────────────────╢
║  Make Selection and Press Enter  ║
╚══════════════════════════════════╝)");
  EXPECT_EQ(rig.pc.colours(5), "1:70 23:2F 33:2E 50:2F 59:70");

  // Items are two rows apart and the choice opens beside its own item, so for the second item "By
  // Model" is on row 15 and not 13.
  rig.run("{Down}{Enter}");
  EXPECT_EQ(rig.pc.text({15, 54}, 26), "║        By Model        ║");
}

TEST_F(Menus, EveryWayBackStartsOnTheFirstItem) {
  // With an empty file the form for a new tip would open in place of the table, and the keys would
  // mean something else.
  stock_numbered(1);
  for (const char* keys : {"{Up}{Down}", "dd", "e{CtrlEnter}", "d{Enter}{Esc}", "p{Enter}{CtrlEsc}",
                           "p{Enter}e{Enter}", "f{Enter}{Up}{Enter}", "{Enter*2}{CtrlEsc*2}"}) {
    run(keys);
    // Row 9 is the first item, and 07 is the colour of its bar.
    EXPECT_EQ(pc.colours(9), "1:70 28:07 54:70") << keys;
    // The main menu's frame is made of blocks, so this corner means that another menu is still
    // open.
    EXPECT_FALSE(pc.shows("╔")) << keys;
  }
  for (const std::string keys : {"{Esc}", "{CtrlEsc}", "{Up}{Enter}"}) {
    ProgramRig rig;
    // The spare "x" must remain unread. It shows that the program ended by itself, and not because
    // the keys ran out.
    EXPECT_EQ(rig.run(keys + "x"), 255);
    EXPECT_FALSE(rig.pc.script_is_used_up()) << keys;
  }
}

TEST(BatchFiles, RunOnABlankScreenWithTheTipFilesClosed) {
  std::string commands;
  for (const Program* program : {&tv::KBRAXOLT, &vcr::KQUENDOR}) {
    ProgramRig rig(*program);
    // The checks run inside the callback, at the moment the batch file would start.
    rig.pc.interpreter = [&](std::string_view command) {
      commands.append(command).append(" ");
      EXPECT_EQ(rig.pc.files.open_count(), 0);
      EXPECT_TRUE(rig.pc.last_shown == (Frame{.cursor = {{25, 1}, Cursor::Shape::Underline}}));
      return true;
    };
    rig.run("f{Enter}{Enter}r{Enter}");
    // After each batch file the File Options Menu returns with its bar on the first item, hence
    // "r" to reach Restore.
    EXPECT_EQ(rig.pc.colours(7), "1:70 23:2F 24:70 58:2F 59:70");
    EXPECT_EQ(rig.pc.screen().cursor.shape, Cursor::Shape::Hidden);
  }
  EXPECT_EQ(commands, "BKUP_KBX.BAT RSTR_KBX.BAT BKUP_KQD.BAT RSTR_KQD.BAT ");
}

TEST_F(Menus, ABackupThatCannotStartSaysSo) {
  // The first pass uses the interpreter the rig comes with, the second one that refuses. Both must
  // give the same message.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The check is queued between the keys, because the {Enter} typed by run() clears the message.
    pc.type("f{Enter}{Enter}").then([&] { EXPECT_TRUE(pc.shows("'BAD COMMAND GIVEN TO RUN'")); });
    run("{Enter}");
    EXPECT_TRUE(pc.shows("Exit File Options Menu"));
    pc.interpreter = [](std::string_view) { return false; };
  }
}

TEST_F(Menus, RestoredFilesAreUsedAtOnceButMustHaveTheirKeys) {
  stock({{"RESTORED"}});
  // A copy of the whole disk. The callback refers to it, so erasing a file from it below changes
  // what the next restore brings back.
  auto backup = pc.files.contents();
  pc.files.put_all({});
  pc.interpreter = [&](std::string_view) {
    pc.files.put_all(backup);
    return true;
  };
  const std::string restore_and_look = "f{Enter}r{Enter}{Esc}" + first_by_model;
  run(restore_and_look);
  EXPECT_TRUE(pc.shows("RESTORED"));

  // K01 is the category key. The table by model does not list by it, yet the program must refuse
  // to go on without it. The files are whole when the program starts, so the loss is met after the
  // restore.
  backup.erase(R"(C:\VARNO\MYDATA\KBRAXOLT.K01)");
  run(restore_and_look);
  EXPECT_EQ(pc.picture({{14, 12}, {3, 59}}),
            "\nERROR IN SET\nERROR CODE:46 KEY FILE MUST BE REBUILT\nDOS ERROR :2 FILE NOT FOUND");
}

}  // namespace
}  // namespace varno
