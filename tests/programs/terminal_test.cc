// The built programs in a real terminal, on real files.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/scratch_folder.h"

namespace varno {
namespace {

using testing::HasSubstr;

const std::string data = "varno/c/VARNO/MYDATA/";

// A shell in a tmux pane of its own.
struct InTmux : testing::Test {
  // Runs before folder is destroyed, while the socket still exists, and ends whatever is left
  // running in the terminal.
  ~InTmux() override { tmux("kill-server"); }

  std::string tmux(const std::string& command) const {
    // A socket in the scratch folder and an empty configuration keep this server apart from the
    // user's own and from other tests.
    return folder.shell("LC_ALL=C.UTF-8 tmux -u -f /dev/null -S socket " + command);
  }

  void open_terminal(int columns = 80, int rows = 25) {
    folder.make_folder(data);
    folder.make_folder("varno/a");
    // Values inherited from outside could change the drives, the printer or the colours, and ENV
    // would make sh read a startup file.
    folder.write("shell",
                 "unset NO_COLOR VARNO_DRIVE_A VARNO_DRIVE_C VARNO_PRINTER ENV\n"
                 "export XDG_DATA_HOME=\"$PWD\" PS1='ready> '\n"
                 "export COMSPEC='" SOURCE_FOLDER
                 "/batch/command'\n"
                 "export PATH='" BUILD_FOLDER "/bin:" BUILD_FOLDER
                 "/help':$PATH\n"
                 "exec sh\n");
    tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
         " sh shell");
    see("ready>");
  }

  // After a failure it waits no more.
  void await(const std::string& what, const std::function<bool()>& has_happened) {
    // ASSERT returns from this function only, not from the test, so HasFailure is what lets the
    // later waits return at once instead of taking a minute apiece.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!HasFailure() && !has_happened()) {
      ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << what << '\n' << screen;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // Waits until the screen shows the text, or no longer does.
  void see(const std::string& text, bool shown = true) {
    // The last capture stays in screen, so a test can go on to check the very picture that met the
    // condition.
    await(text, [&] {
      screen = tmux("capture-pane -p");
      return (screen.find(text) != std::string::npos) == shown;
    });
  }

  // The keys are arguments to send-keys: key names such as Enter, or quoted text. Wait for text
  // that is not on the screen yet, or see may return before the program has dealt with the keys.
  void press(const std::string& keys, const std::string& then_see) {
    tmux("send-keys " + keys);
    see(then_see);
  }

  // A table has no bar while it prints, and keys that come then are lost.
  void see_bar_on(const std::string& model) {
    // Background 248 is the grey of level 168, the nearest fixed entry to 0xAA. The capture needs
    // -e to keep colours, because the model number alone is there with or without the bar.
    await("the bar", [&] {
      return tmux("capture-pane -p -e").find("48;5;248m " + model) != std::string::npos;
    });
  }

  // Runs a program, and afterwards says whether it left the terminal's modes as they were.
  void start(const std::string& program, const std::string& then_see = "Main Menu") {
    // exec keeps the process number, so pid names the program itself and a test can signal it.
    // clear removes the words of an earlier run, which would satisfy see too soon. The program
    // stands inside single quotes, so it must not contain any.
    folder.write("start", "clear; before=$(stty -g); sh -c 'echo $$ >pid; exec " + program +
                              "'; echo \"ended with $?\"\n"
                              "[ $before = $(stty -g) ] && echo modes kept");
    press("'sh start' Enter", then_see);
  }

  void expect_terminal_back(int exit_code) {
    see("ended with " + std::to_string(exit_code));
    see("modes kept");
    // The main screen is back, long lines wrap and the cursor is visible.
    EXPECT_EQ(tmux("display -p '#{alternate_on} #{wrap_flag} #{cursor_flag}'"), "0 1 1\n");
  }

  void a_day_in_the_shop(const std::string& program) {
    open_terminal();
    start(program);
    press("Enter Enter", "Record will be Added");
    press("zx-9 Enter Enter 050791 Enter 'no sound Ä'", "NO SOUND Ä");
    press("C-j", "LOCATE");
    EXPECT_THAT(screen, testing::StartsWith("╔═"));
    see("═╧════════════╝\n");  // the last cell, and nothing scrolled
    press("IC", "Record will be Added");
    press("aa-1 Enter Enter 050791 Enter hum C-j", "LOCATE");
    press("F1", "Finding a tip");
    press("C-] C-] C-] C-]", "ended with");
    expect_terminal_back(255);

    start(program);
    press("Enter Enter zx", "zx");
    press("Enter", "Record will be Changed");
    // Four Enters lead to the symptom, and C-End clears the old one before the new text is typed.
    press("Enter Enter Enter Enter C-End 'weak sound' C-j", "LOCATE");
    tmux("send-keys F10");
    await("a page", [&] { return folder.read("varno/printer.prn").ends_with("\f\r\r"); });
    see_bar_on("ZX-9");
    press("Escape", "By Category");
    EXPECT_THAT(folder.read("varno/printer.prn"), HasSubstr("SYMPTOM        : WEAK SOUND "));

    press("C-] f Enter Enter", "Backup complete");
    press("Enter", "Exit File Options Menu");
    // End goes to ZX-9, which sorts after AA-1. The backup above holds it, so the restore below
    // has to bring it back.
    press("C-] Enter Enter End DC", "Press Enter to Delete");
    press("Enter", "LOCATE");
    see("WEAK SOUND", false);
    press("C-] C-] f Enter r Enter", "Type y");
    press("y Enter", "Restore complete");
    press("Enter", "Exit File Options Menu");
    press("C-] Enter Enter", "WEAK SOUND");
    press("C-c", "Ctrl-Break");
    press("Escape", "ended with");
    expect_terminal_back(0);
  }

  ScratchFolder folder;
  std::string screen;
};

TEST_F(InTmux, ADayWithTheTvProgram) { a_day_in_the_shop("KBRAXOLT"); }
TEST_F(InTmux, ADayWithTheVcrProgram) { a_day_in_the_shop("KQUENDOR"); }

TEST_F(InTmux, ASmallTerminalAResizeAndASignal) {
  open_terminal(80, 24);
  start("KBRAXOLT");
  press("Enter Enter a Enter Enter 050791 C-j", "Esc = EXIT");
  EXPECT_THAT(screen, testing::StartsWith("╔═"));
  tmux("resize-window -x 120 -y 40");
  // The 25th row did not fit into 24 and has to be painted once there is room.
  see("═╧════════════╝\n");

  EXPECT_TRUE(folder.has(data + "KBRAXOLT.CHG"));
  folder.shell("kill -TERM $(cat pid)");
  expect_terminal_back(255);
  EXPECT_FALSE(folder.has(data + "KBRAXOLT.CHG"));
}

TEST_F(InTmux, ASecondCopyIsRefusedAndALostTerminalEndsTheFirst) {
  open_terminal();
  start("KBRAXOLT");
  press("Enter Enter a Enter Enter 050791 C-j", "LOCATE");
  tmux("new-window sh shell");
  see("ready>");
  start("KBRAXOLT", "'KBRAXOLT: ACCESS DENIED'");
  // With -a the windows other than the current one go, which here means the first program's.
  tmux("kill-window -a");
  // flock gets the lock only when the first program has let go of it, so ls shows what is left
  // after its end. On a timeout ls would not run and the count would be 0.
  EXPECT_EQ(folder.shell("flock -w 60 " + data + "KBRAXOLT.DAT ls " + data + " | grep -c KBRAXOLT"),
            "3\n");
}

TEST_F(InTmux, KeysTypedWhileAPrintCommandRunsAreLost) {
  open_terminal();
  folder.write("slow", "touch begun; until test -e ready; do sleep 0.05; done; cat >paper");
  start("env VARNO_PRINTER=\"|sh slow\" KBRAXOLT");
  press("Enter Enter zx-9 Enter Enter 050791 C-j", "LOCATE");
  tmux("send-keys F10");
  await("the command", [&] { return folder.has("begun"); });
  // If these were kept, they would ask for the deletion of ZX-9 and confirm it, and the bar would
  // not be found on it below.
  tmux("send-keys DC Enter Escape");
  folder.write("ready", "");
  see_bar_on("ZX-9");
  press("Enter", "Record will be Changed");
}

TEST_F(InTmux, ACommandGetsANormalTerminalAndNoneOfOurFiles) {
  open_terminal();
  folder.write("interpreter",
               "#!/bin/sh\necho \"$*\" >seen; stty -a >>seen; ls -l /proc/$$/fd >>seen\n"
               "echo waiting; read line");
  folder.shell("chmod +x interpreter");
  start("env COMSPEC=./interpreter KQUENDOR");
  press("f Enter Enter", "waiting");
  press("C-c", "Exit File Options Menu");  // that one was for the command
  // The spaces around icanon matter: with line input switched off stty prints -icanon, which does
  // not match.
  EXPECT_THAT(folder.read("seen"), testing::ContainsRegex("^/C BKUP_KQD.BAT\n.* icanon "));
  // The listing of /proc/$$/fd shows the files the command inherited, so a data file left open to
  // it would appear by its path.
  EXPECT_THAT(folder.read("seen"), testing::Not(HasSubstr("MYDATA")));
}

TEST(WithoutATerminal, NothingIsTouched) {
  const ScratchFolder folder;
  folder.make_folder(data);
  // Standard output goes to /dev/null, so the program has no terminal there and the text compared
  // is its error output.
  EXPECT_THAT(folder.shell("VARNO_DRIVE_C=varno/c '" BUILD_FOLDER "/bin/KBRAXOLT' >/dev/null"),
              testing::MatchesRegex("[^\n]* needs a terminal [^\n]*\n.exit 1.\n"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path(data)));
}

}  // namespace
}  // namespace varno
