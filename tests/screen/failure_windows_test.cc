/*
 * Checks the boxes that appear when a program stops, is interrupted or meets a device error, and
 * the text of the report on a fatal error. Keys are scripted first, then the code that waits for
 * them is run, and the picture is compared cell by cell with its shadow. run yields nothing if the
 * program goes on and the exit code if it quits, so EXPECT_FALSE means that it went on, and
 * quitting with 0 would not pass for that. The report needs no keys: it is plain text made from an
 * error, a time, a machine and a list of open files.
 */
#include "screen/critical_error_window.h"
#include "screen/fatal_report.h"
#include "tests/screen/screen_test.h"

namespace varno {
namespace {

using FailureWindows = ScreenTest;
using Answer = CriticalErrors::Answer;
using Cause = CriticalError::Cause;
using Kind = CriticalError::Kind;

TEST_F(FailureWindows, TheStopBox) {
  // The dots show which cells the box and its shadow cover, since the picture reaches a little
  // beyond them. Comparing the frame afterwards proves that the covered cells were put back.
  console.fill(whole_screen, '.', grey_on_blue);
  const Frame before = console.frame();
  EXPECT_FALSE(
      run("x{F1}{Enter}", [&] { screen.stop_box.stop_program("KBRAXOLT: PATH NOT FOUND"); }));
  EXPECT_EQ(pc.picture({{10, 15}, {9, 53}}), R"(
.╔════════════════════════════════════════════════╗..
.║                Program Stop  2.1               ║░.
.║                                                ║░.
.║           'KBRAXOLT: PATH NOT FOUND'           ║░.
.║                                                ║░.
.║  Press Esc to quit program, Enter to continue  ║░.
.╚════════════════════════════════════════════════╝░.
..░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░.
.....................................................)");
  // Each pair is a column and the attribute that starts there: the box in 4F fills 16 to 65, its
  // shadow in 07 is at 66, and the background goes on from 67.
  EXPECT_EQ(pc.colours(13), "1:17 16:4F 66:07 67:17");
  EXPECT_EQ(pc.beeps, 2);
  EXPECT_TRUE(console.frame() == before);
  // The Enter that closed the box must not be left behind as a key for the program.
  EXPECT_EQ(screen.keys.last_key(), Key::None);

  for (const char* key : {"{Esc}", "{CtrlEsc}", "{CtrlQ}"}) {
    EXPECT_EQ(run(key, [&] { screen.stop_box.stop_program(); }), 0);
  }
}

// The message is centred in the 48 cells inside the frame, which begin in column 17. With its
// quotes '42' takes 4 cells and leaves 22 on either side, so it starts in column 39, which is 21
// after the column 18 read here. Trailing blanks do not count for this. With 45 characters the
// closing quote is lost; 251 characters still get the opening one, and 252 get no quotes.
TEST_F(FailureWindows, TheStopBoxFitsItsMessage) {
  const std::string long_text = "  text" + std::string(246, ' ');
  const std::string xs(45, 'x');
  const std::pair<std::optional<Value>, std::string> cases[] = {
      {std::nullopt, std::string(16, ' ') + "NO REASON GIVEN"},
      {"", std::string(22, ' ') + "''"},
      {42, std::string(21, ' ') + "'42'"},
      {xs, '\'' + xs},
      {std::string_view(long_text).substr(1), std::string(20, ' ') + "' text"},
      {long_text, std::string(21, ' ') + "text"},
  };
  for (const auto& c : cases) {
    run("{CtrlEnter}", [&] { screen.stop_box.stop_program(c.first); });
    EXPECT_EQ(pc.text({13, 18}, 47), fitted(c.second, 47));
  }
}

TEST_F(FailureWindows, CtrlBreakInterruptsAKeyWaitAndASecondOneQuits) {
  pc.ctrl_break().then([&] { EXPECT_TRUE(pc.shows(" Ctrl-Break ")); });
  // Enter closes the box and the same ASK goes on waiting, so it is the k that ends it.
  EXPECT_FALSE(run("{Enter}k", [&] { screen.keys.ASK(); }));
  EXPECT_EQ(screen.keys.last_key(), character_key('k'));
  pc.ctrl_break().ctrl_break();
  EXPECT_EQ(run("", [&] { screen.keys.ASK(); }), 0);
}

// A line holds 59 characters, so the b wraps to the next. The log fills rows 10 to 17 from the
// bottom, which puts its five lines in 13 to 17. Neither the keys typed ahead nor Ctrl-Break
// confirm the box; that takes the k.
TEST_F(FailureWindows, TheHaltLogWrapsAndPausesAfterEightLines) {
  screen.halt_log.add("one\r\n" + std::string(59, 'a') + "b\r\n\r\ntail");
  pc.type_ahead("lost");
  pc.ctrl_break();
  EXPECT_FALSE(run("k", [&] { screen.halt_log.confirm(); }));
  EXPECT_TRUE(pc.script_is_used_up());
  EXPECT_EQ(pc.picture({{8, 10}, {13, 64}}), R"(
╔═════════════════════════════════════════════════════════════╗
║                         Program Halt                        ║░
║                                                             ║░
║                                                             ║░
║                                                             ║░
║ one                                                         ║░
║ aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa ║░
║ b                                                           ║░
║                                                             ║░
║ tail                                                        ║░
║                  Press any key to continue                  ║░
╚═════════════════════════════════════════════════════════════╝░
 ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░)");
  EXPECT_FALSE(run("", [&] { screen.halt_log.confirm(); })) << "nothing new to see";

  // The first line feed ends the tail line, and 6, 7 and 8 bring the log to eight lines. The pause
  // comes inside add, before the 9, with the first line in row 10 and the 8 in row 17.
  EXPECT_FALSE(run("k", [&] { screen.halt_log.add("\n6\n7\n8\n9\n"); }));
  EXPECT_EQ(pc.text({10, 12}, 3) + pc.text({17, 12}, 1), "one8");
}

// Midnight is written 0:00 AM, while 12:59 stays 12:59 PM and 13:05 becomes 1:05 PM. The DOS line
// does not repeat the error's own code: error 5 with DOS error 5 prints 0, unless there is a
// second number such as 32, which is printed instead. Codes without a text of their own still get
// a line.
TEST(FatalReport, Lines) {
  using enum ErrorCode;
  const struct {
    FatalError error;
    Moment now;
    std::string report;
  } cases[] = {
      {{KeyFileMustBeRebuilt, "ERROR IN SET", {FileNotFound}},
       {{2026, 3, 9}, 13, 5},
       " 3/09/26  1:05 PM\r\nERROR IN SET\r\nERROR CODE:46 KEY FILE MUST BE REBUILT\r\n"
       "DOS ERROR :2 FILE NOT FOUND\r\n"},
      {{AccessDenied, "X", {AccessDenied}},
       {{1991, 12, 25}, 0, 0},
       "12/25/91  0:00 AM\r\nX\r\nERROR CODE:5 ACCESS DENIED\r\nDOS ERROR :0 \r\n"},
      {{AccessDenied, "X", {AccessDenied, 32}},
       {{1991, 12, 25}, 12, 59},
       "12/25/91 12:59 PM\r\nX\r\nERROR CODE:5 ACCESS DENIED\r\nDOS ERROR :32 SHARING "
       "VIOLATION\r\n"},
      {{ErrorCode{70}, "", {ErrorCode{19}}},
       {{2000, 1, 1}, 11, 0},
       " 1/01/00 11:00 AM\r\n\r\nERROR CODE:70 ** INTERNAL ERROR **\r\n"
       "DOS ERROR :19 UNKNOWN DOS ERROR\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(fatal_report(c.error, c.now, {}), "VARNO 2.1 " + c.report);

  OpenFileList files;
  // Nothing is open yet, so the list and its heading are left out.
  EXPECT_EQ(dump_details({0xF0, 86, true, 3, 30}, files),
            "Computer  :IBM comp(?) 8086 8087\r\nOper. Sys.:3.30\r\n-------------------\r\n");
  // An Entry is in the list for as long as it exists, so both are named variables that outlive the
  // dump. The number after the bar is hexadecimal: 26 appears as 1A.
  const OpenFileList::Entry data(files, {OpenFile::Kind::Data, "A.DAT", true});
  const OpenFileList::Entry key(files, {OpenFile::Kind::Key, "A.K01", false, 26});
  EXPECT_EQ(dump_details({}, files),
            "Computer  :PC-AT 80386  \r\nOper. Sys.:5.0\r\nOpen Files:\r\n"
            "  1| 05 FILE O R A.DAT\r\n  2| 1A KEY      A.K01\r\n-------------------\r\n");
}

TEST_F(FailureWindows, TheCriticalErrorWindow) {
  // F1 is no answer and the box stays, while a small i is as good as a capital.
  pc.type("{F1}i");
  EXPECT_EQ(ask_about_critical_error(console, {Kind::Device, Cause::NotReady, {}, {}, "prn     "}),
            Answer::Ignore);
  EXPECT_EQ(pc.picture({{8, 12}, {9, 55}}), R"(
╔════════════════════════════════════════════════════╗
║                                                    ║░
║ Error on Printer                                   ║░
║ Printer off-line                                   ║░
║ Action:         (R)etry  - After Correcting Error  ║░
║                 (A)bort  - End This Program!       ║░
║                 (I)gnore - Error is not Important  ║░
╚════════════════════════════════════════════════════╝░
 ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░)");
  EXPECT_EQ(pc.colours(14), "1:07 12:4F 31:CF 32:4F 66:07");
  EXPECT_EQ(pc.screen().cursor, (Cursor{{12, 21}, Cursor::Shape::Underline}));
  EXPECT_EQ(pc.beeps, 1);

  const std::pair<CriticalError, std::string> cases[] = {
      {{Kind::Disk, Cause::WriteProtected, 'A', true},
       "\n\nError on disk A: during write\nWrite to write-protected disk"},
      {{Kind::Disk, Cause::NotReady}, "\n\nError on disk C: during read\nDevice not ready"},
      {{Kind::Device, Cause::GeneralFailure, {}, {}, "AUX     "},
       "\n\nError on AUX\nGeneral failure"},
      {{Kind::AllocationTable}, "\nFile allocation table\nMemory image corrupt\n"},
  };
  for (const auto& [error, lines] : cases) {
    const bool device = error.kind == Kind::Device;
    // Ignore is offered for devices only. In the other cases the i has to be passed over, or the
    // answer would not be Retry.
    pc.type(device ? "R" : "iR");
    EXPECT_EQ(ask_about_critical_error(console, error), Answer::Retry);
    EXPECT_EQ(pc.picture({{9, 14}, {3, 50}}), lines);
    EXPECT_EQ(pc.shows("(I)gnore"), device);
  }
}

}  // namespace
}  // namespace varno
