/*
 * Runs the DOS view of files against a real Linux folder. DOS paths go in, and the tests look at
 * the DOS error that comes back and at what then lies on the disk. They cover names in any case,
 * missing files and folders, locks between two openings, and faults passed to the critical error
 * handler.
 */
#include "host/linux_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/scratch_folder.h"

namespace varno {
namespace {

using enum Files::Access;

struct RealFiles : testing::Test {
  // The opened file is a temporary that is gone when this returns, so a successful call leaves no
  // lock behind.
  ErrorCode error_of(std::string_view path, Files::Access access = ReadWriteDenyWrite) {
    return files.open(path, access).error.code;
  }

  ScratchFolder folder;
  CriticalErrors critical_errors;
  // Declared after the folder and the critical errors because it is built from both.
  LinuxFiles files{{.drive_c = folder.path("c"), .drive_a = folder.path("a"), .path = "/x/y:/z"},
                   critical_errors};
};

TEST_F(RealFiles, MatchAnyCaseAndGiveNewFilesCapitals) {
  folder.write("c/Varno/mydata/old.dat", "12345");
  std::string bytes(9, '.');
  // Nine bytes are asked for from offset 2 of a file of five: three arrive, and the rest of the
  // buffer is untouched.
  EXPECT_EQ(files.open(R"(C:\VARNO\MYDATA\OLD.DAT)", Read).file->read(2, bytes).bytes, 3);
  EXPECT_EQ(bytes, "345......");

  // Creating a file that exists empties it but keeps its small letters, so one "x" remains under
  // the old name.
  files.create(R"(C:\VARNO\MYDATA\OLD.DAT)").file->write(0, "x");
  files.create(R"(c:\varno\mydata\new.dat)");
  EXPECT_EQ(folder.shell("cd c/Varno/mydata && LC_ALL=C ls && cat old.dat"), "NEW.DAT\nold.dat\nx");
  EXPECT_FALSE(files.remove(R"(C:\VARNO\MYDATA\OLD.DAT)"));
  EXPECT_FALSE(files.exists(R"(C:\VARNO\MYDATA\OLD.DAT)"));

  EXPECT_EQ(files.search_path(), R"(\x\y;\z)");
  // A Linux path with no drive letter works as well, again in any case.
  EXPECT_TRUE(files.exists(folder.path("c") + R"(\VARNO\MYDATA\NEW.DAT)"));
}

TEST_F(RealFiles, TellAMissingFileFromAMissingFolder) {
  folder.write("c/VARNO/FILE", "");
  ::mkfifo(folder.path("c/PIPE").c_str(), 0666);
  EXPECT_EQ(error_of(R"(C:\VARNO\X.DAT)"), ErrorCode::FileNotFound);
  // A missing folder, a file used as a folder, a drive whose folder was not made, and a drive that
  // is not set up.
  for (const char* path :
       {R"(C:\VARNO\MYDATA\X.DAT)", R"(C:\VARNO\FILE\X)", R"(A:\X)", R"(Q:\X)"}) {
    EXPECT_EQ(error_of(path), ErrorCode::PathNotFound) << path;
    EXPECT_EQ(files.create(path).error.code, ErrorCode::PathNotFound) << path;
  }
  EXPECT_EQ(error_of(R"(C:\VARNO)", Read), ErrorCode::AccessDenied);
  // Simply opening a pipe to read would wait for a writer and hang the test.
  EXPECT_EQ(error_of(R"(C:\PIPE)", Read), ErrorCode::AccessDenied);
}

TEST_F(RealFiles, KeepAReadOnlyOrOpenFileFromBeingWritten) {
  folder.write("c/LOCKED", "tips");
  folder.write("c/FIXED", "tips");
  ::chmod(folder.path("c/FIXED").c_str(), 0444);
  EXPECT_EQ(error_of(R"(C:\FIXED)"), ErrorCode::AccessDenied);
  EXPECT_EQ(error_of(R"(C:\FIXED)", ReadDenyWrite), ErrorCode::None);
  {
    // `first` has to live to the end of this block, as it holds the lock. The denial applies
    // although both openings are in the same process.
    const Files::Opened first = files.open(R"(C:\LOCKED)", ReadWriteDenyWrite);
    EXPECT_EQ(error_of(R"(C:\LOCKED)"), ErrorCode::AccessDenied);
    EXPECT_EQ(files.open(R"(C:\LOCKED)", ReadDenyWrite).error.extended,
              DosError::sharing_violation);
    // A create that went ahead would empty the file, so the contents are checked along with the
    // error.
    for (const std::string name : {"FIXED", "LOCKED"}) {
      EXPECT_EQ(files.create("C:\\" + name).error.code, ErrorCode::AccessDenied);
      EXPECT_EQ(folder.read("c/" + name), "tips");
    }
  }
  EXPECT_EQ(error_of(R"(C:\LOCKED)"), ErrorCode::None);
}

TEST_F(RealFiles, ShowAFullDiskAsAShortWriteAndAFaultAsACriticalError) {
  std::string faults;
  critical_errors.install([&](const CriticalError& error) {
    // A fault adds two letters. After the first the length is 2 and the answer is Retry; after the
    // second it is 4 and the answer is Abort. Hence "ArAr" in the end.
    faults += {error.drive, error.writing ? 'w' : 'r'};
    return faults.size() < 4 ? CriticalErrors::Answer::Retry : CriticalErrors::Answer::Abort;
  });
  const DriveFaults drive(critical_errors, 'A');

  // /dev/full refuses each write for lack of space. That must show as zero bytes written, with no
  // error and no call of the handler.
  const File::Count written =
      LinuxFile(Descriptor(::open("/dev/full", O_RDWR)), drive).write(0, "x");
  EXPECT_TRUE(written.bytes == 0 && !written.error);

  // Address 0 of our own memory gives an I/O error.
  std::string bytes(1, '\0');
  EXPECT_TRUE(
      LinuxFile(Descriptor(::open("/proc/self/mem", O_RDONLY)), drive).read(0, bytes).error);
  EXPECT_EQ(faults, "ArAr");
}

}  // namespace
}  // namespace varno
