// Backup and restore, on real files, through the command interpreter.
#include <gmock/gmock.h>

#include "base/dos_path.h"
#include "tests/support/scratch_folder.h"
#include "tests/tips/program_test.h"

namespace varno {
namespace {

using testing::HasSubstr;
using FileSet = std::map<std::string, std::string>;

// Ends in a slash because file names are appended to it directly.
const std::string data = "c/VARNO/MYDATA/";

// The TV program's six files, with this many tips in each tip file.
FileSet tip_files(int count) {
  ProgramRig rig;
  for (const auto* file : {&tv::CTV, &tv::PRO}) rig.stock(std::vector<Tip>(count, {"M"}), *file);
  // Keyed by the bare name, so that one set can be laid out on either drive and compared with what
  // `files_in` finds there.
  FileSet files;
  for (const auto& [path, bytes] : rig.pc.files.contents())
    files[std::string(file_name(path))] = bytes;
  return files;
}

// Each test gets a scratch folder in which c/ plays drive C: and a/ drive A:. The two file sets
// differ in their number of tips, two live and one in the backup, so a comparison tells which set
// a transfer left behind. The members are declared last but are ready before the constructor's
// body calls `lay_out`.
struct Transfer : testing::Test {
  Transfer() { lay_out(); }

  // The live tips are `newer`, and the backup holds `older`.
  void lay_out() {
    // The call counter goes too, or a new round of sabotage would go on counting from the last
    // one.
    folder.shell("rm -rf a c count");
    for (const auto& [name, bytes] : newer) folder.write(data + name, bytes);
    for (const auto& [name, bytes] : older) folder.write("a/" + name, bytes);
  }

  // `typed` reaches the script's input through echo and is pasted in unquoted, so a line break in
  // it needs its own quotes. `before` is a command prefix that wraps the interpreter alone.
  std::string run(const std::string& name, const std::string& typed = "",
                  const std::string& before = "") {
    return folder.shell("export VARNO_DRIVE_C=\"$PWD/c\" VARNO_DRIVE_A=\"$PWD/a\"; echo " + typed +
                        " | " + before + " '" SOURCE_FOLDER "/batch/command' /C " + name);
  }
  std::string backup(const std::string& before = "") { return run("BKUP_KBX.BAT", "", before); }
  std::string restore(const std::string& before = "") { return run("RSTR_KBX.BAT", "y", before); }

  // `where` must end in a slash. A folder is listed as well, so one left behind spoils the
  // comparison.
  FileSet files_in(const std::string& where) const {
    FileSet files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(where))) {
      const std::string name = entry.path().filename();
      files[name] = entry.is_directory() ? "a folder" : folder.read(where + name);
    }
    return files;
  }

  // Has `mishap` happen in place of the n-th call of a command that writes. $SCRIPT is the script's
  // process, and $PPID may be a subshell of it.
  std::string sabotage(int call, const std::string& mishap) {
    // Each command gets a namesake in bin/ that adds a line to `count` and strikes when the count
    // reaches `call`. It then runs the real command through `command -p`, which searches the
    // standard path and so does not find the namesake again. The namesake of sync just counts and
    // does no syncing.
    for (const std::string command : {"cat", "mv", "sync"}) {
      folder.write("bin/" + command,
                   "#!/bin/sh\necho >>count\n[ $(wc -l <count) -ne " + std::to_string(call) +
                       " ] || { " + mishap + "; }\n" +
                       (command == "sync" ? "" : "command -p " + command + " \"$@\""));
    }
    // The words that follow this prefix become $0 and the arguments. As exec keeps the process
    // number, $$ is also that of the interpreter.
    return "sh -c 'chmod +x bin/*; SCRIPT=$$ PATH=$PWD/bin:$PATH exec \"$0\" \"$@\"'";
  }

  // At each step in turn, a command fails for good or the script is killed. The last round is
  // clean.
  void fail_at_every_step(const std::function<std::string(const std::string&)>& transfer,
                          const std::function<void(bool struck)>& check) {
    // The first mishap overwrites the namesake itself, so later calls of that command fail as
    // well. The second leaves the script no chance to clean up.
    for (const std::string mishap :
         {"echo exit 1 >$0; exit 1", "kill -KILL $SCRIPT $PPID; exit 1"}) {
      int call = 0;
      for (bool struck = true; struck && !HasFailure();) {
        SCOPED_TRACE(mishap + " at " + std::to_string(++call));
        lay_out();
        const std::string said = transfer(sabotage(call, mishap));
        // A call adds one empty line, a single byte, so the size of `count` is the number of
        // calls. If a transfer makes 20 of them, round 21 is not struck and ends the loop.
        struck = std::ssize(folder.read("count")) >= call;
        EXPECT_EQ(said.find(" complete:") == std::string::npos, struck) << said;
        check(struck);
      }
      // Guards against an empty pass: if the script did not use the namesakes, the first round
      // would already count as clean.
      EXPECT_GT(call, 15);
    }
  }

  ScratchFolder folder;
  const FileSet older = tip_files(1);
  const FileSet newer = tip_files(2);
};

TEST_F(Transfer, BackupCopiesAndRestoreAsksFirst) {
  // Even "yes please" is not a yes. The backup below must then find the newer files still in
  // place.
  for (const char* answer : {"", "n", "yes please"}) {
    EXPECT_THAT(run("RSTR_KBX.BAT", answer), HasSubstr("Nothing was changed"));
  }
  EXPECT_THAT(backup(), testing::ContainsRegex("Backup complete.*Press Enter to go on.$"));
  EXPECT_EQ(files_in("a/"), newer);
  lay_out();
  EXPECT_THAT(restore(), HasSubstr("Restore complete"));
  EXPECT_EQ(files_in(data), older);
}

TEST_F(Transfer, EmptyFilesDoNotReplaceABackupUnasked) {
  for (const auto& [name, bytes] : tip_files(0)) folder.write(data + name, bytes);
  // The input is one empty line here, which does not agree to the question. The quotes further
  // down let echo type two lines of y.
  EXPECT_THAT(backup(), HasSubstr("Nothing was changed"));
  EXPECT_EQ(files_in("a/"), older);
  EXPECT_THAT(run("BKUP_KBX.BAT", "'y\ny'"), HasSubstr("Backup complete"));
}

TEST_F(Transfer, RestoreChecksWhatItHasReallyCopied) {
  // The backup is cut at the script's first counted call, so it was still whole when the script
  // started.
  EXPECT_THAT(restore(sabotage(1, "truncate -s 500 a/PPRO_SVC.DAT")), HasSubstr("FAILED"));
  EXPECT_EQ(files_in(data), newer);
}

TEST_F(Transfer, ASignalDuringTheRenamesEndsTheRestoreOnceItIsComplete) {
  // The first rename is therefore call 15 and the second call 16. TERM arrives with the files half
  // exchanged, and the script has to finish the job before it ends.
  const int second_rename = 16;  // 13 calls to stage the copies, and one for the marker
  EXPECT_THAT(restore(sabotage(second_rename, "kill -TERM $SCRIPT $PPID $$")),
              testing::EndsWith("are as they were at the backup.\n"));
  EXPECT_EQ(files_in(data), older);
}

TEST_F(Transfer, FollowsNamesInAnyCase) {
  folder.shell(
      "mv a/KBRAXOLT.K01 a/kbraxolt.k01; cd c; mv VARNO/MYDATA VARNO/mydata; mv VARNO Varno;"
      "mv Varno/mydata/KBRAXOLT.DAT Varno/mydata/kbraxolt.dat");
  EXPECT_THAT(restore(), HasSubstr("Restore complete"));
  EXPECT_EQ(folder.read("c/Varno/mydata/kbraxolt.dat"), older.at("KBRAXOLT.DAT"));
  EXPECT_THAT(backup(), HasSubstr("Backup complete"));
  // Six files on each side: a copy made beside a file under another spelling of its name would
  // raise the sum.
  EXPECT_EQ(files_in("c/Varno/mydata/").size() + files_in("a/").size(), 12);
}

TEST_F(Transfer, RefusesPlainlyAndChangesNothing) {
  // A row holds the damage done first, the batch file, a part of the message, and a prefix for the
  // interpreter. `ulimit -f` caps the size of written files to act as a full disk, and flock holds
  // a live file as a second copy of the program would.
  const struct {
    std::string harm, batch_file, message, before = "";
  } cases[] = {
      {"rm -r a", "BKUP_KBX.BAT", "is not there"},
      {"rm -r a", "RSTR_KBX.BAT", "is not there"},
      {"rm a/*", "RSTR_KBX.BAT", "holds no backup"},
      {"true", "RSTR_KQD.BAT", "holds no backup"},
      {"rm a/PPRO_SVC.K02", "RSTR_KBX.BAT", "not complete: PPRO_SVC.K02"},
      {"truncate -s -1 a/KBRAXOLT.DAT", "RSTR_KBX.BAT", "not complete: KBRAXOLT.DAT"},
      {"truncate -s 512 a/KBRAXOLT.K01", "RSTR_KBX.BAT", "not complete: KBRAXOLT.K01"},
      {"truncate -s 600 " + data + "PPRO_SVC.DAT", "BKUP_KBX.BAT", "PPRO_SVC.DAT on drive C: is"},
      {"cp a/PPRO_SVC.DAT a/KBRAXOLT.DAT", "RSTR_KBX.BAT", "not complete: KBRAXOLT.DAT"},
      {"truncate -s 437 a/PPRO_SVC.DAT; truncate -s 1025 a/PPRO_SVC.DAT", "RSTR_KBX.BAT",
       "not complete: PPRO_SVC.DAT"},
      {"printf x | dd of=a/PPRO_SVC.DAT bs=1 seek=25 conv=notrunc", "RSTR_KBX.BAT",
       "not complete: PPRO_SVC.DAT"},
      {"touch " + data + "KBRAXOLT.CHG", "BKUP_KBX.BAT", "not closed properly"},
      {"true", "BKUP_KBX.BAT", "drive A: is full", "sh -c 'ulimit -f 2; exec \"$0\" \"$@\"'"},
      {"true", "RSTR_KBX.BAT", "Another copy", "flock " + data + "PPRO_SVC.DAT"},
      {"true", "../batch/RSTR_KBX.BAT", "Bad command"},
      {"true", "transfer.sh", "Bad command"},
  };
  for (const auto& c : cases) {
    lay_out();
    folder.shell(c.harm);
    // Checksum, size and path of each file on both drives. It is sorted because find promises no
    // order.
    const std::string listing = "find a c -exec cksum {} + | sort";
    const std::string before = folder.shell(listing);
    // The y is typed so that a refusal cannot be due to a missing consent.
    EXPECT_THAT(run(c.batch_file, "y", c.before), HasSubstr(c.message));
    EXPECT_EQ(folder.shell(listing), before) << c.message;
  }
}

TEST_F(Transfer, ABackupThatFailsAnywhereLeavesAWholeOne) {
  fail_at_every_step([&](const std::string& before) { return backup(before); },
                     [&](bool struck) {
                       // With the live files gone, the restore can draw on the backup alone. It
                       // must give one whole set: the older one is accepted after a strike, but a
                       // mixture is not.
                       folder.shell("rm " + data + "*");
                       restore();
                       EXPECT_TRUE(files_in(data) == newer || (struck && files_in(data) == older));
                     });
}

TEST_F(Transfer, ARestoreThatFailsAnywhereNeverPairsNewDataWithOldKeys) {
  fail_at_every_step([&](const std::string& before) { return restore(before); },
                     [&](bool struck) {
                       // The program is started on whatever the restore left in the folder, so its
                       // own check at the start takes part. Without a strike each file must hold
                       // the one older tip. After a strike, one or two will do, judged for each
                       // tip file by itself.
                       ProgramRig next_start;
                       for (const auto& [name, bytes] : files_in(data)) {
                         next_start.pc.files.put(R"(C:\VARNO\MYDATA\)" + name, bytes);
                       }
                       next_start.run("");
                       for (const auto* file : {&tv::CTV, &tv::PRO}) {
                         EXPECT_THAT(next_start.tips(*file).size(),
                                     testing::AnyOf(1, struck ? 2 : 1));
                       }
                     });
}

}  // namespace
}  // namespace varno
