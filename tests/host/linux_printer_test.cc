/*
 * Prints to real files, shell commands and a serial line, and counts the critical errors raised on
 * the way. `print` runs one job from start to end with a fixed answer to each fault, and a test
 * can mend the cause before that answer is given. The tests then compare the bytes that arrived
 * with those sent, since a job may neither lose nor repeat any.
 */
#include "host/linux_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "host/descriptor.h"
#include "host/signals.h"
#include "tests/support/scratch_folder.h"

namespace varno {
namespace {

using Answer = CriticalErrors::Answer;

struct RealPrinter : testing::Test {
  // Each fault is counted, and answered after `mend` has run.
  void print(
      const std::string& target, const std::vector<std::string>& writes,
      Answer answer = Answer::Ignore, const std::function<void()>& mend = [] {}) {
    // Starts afresh for each job, so a test that prints several times sees the faults of the last
    // one.
    faults = 0;
    critical_errors.install([&](const CriticalError& error) {
      EXPECT_EQ(error.device, "PRN     ");
      ++faults;
      mend();
      return answer;
    });
    const auto printer = make_linux_printer(target, critical_errors, patience);
    for (const std::string& bytes : writes) printer->write(bytes);
    printer->finish_job();
  }

  // The leading | makes the target a command, and the cd lets it use bare file names in the
  // scratch folder.
  std::string command(const std::string& line) { return "|cd '" + folder.path() + "'; " + line; }

  Signals signals;
  ScratchFolder folder;
  CriticalErrors critical_errors;
  // Long enough that a slow machine raises no fault. Tests about waiting set it shorter before
  // they print.
  std::chrono::milliseconds patience = std::chrono::minutes(1);
  int faults = 0;
};

TEST_F(RealPrinter, AppendsBytesUnchangedAndOpensOnlyToPrint) {
  print(folder.path("out"), {});
  EXPECT_FALSE(folder.has("out"));
  // The length is given because the zero byte would otherwise end the string after two characters.
  const std::string odd("\n\r\0\x1a\xff\f", 6);
  print(folder.path("out"), {odd, "\r"});
  print(folder.path("out"), {"more"});
  EXPECT_EQ(folder.read("out"), odd + "\rmore");
}

TEST_F(RealPrinter, HandsACommandOneJob) {
  // More than a Linux pipe holds by default, so the printer must wait for the reader. A single END
  // shows that one command got all three writes.
  const std::string large(300'000, 'x');
  print(command("cat >>out; echo END >>out"), {"\r", "page\f", large});
  EXPECT_EQ(folder.read("out"), "\rpage\f" + large + "END\n");
  EXPECT_EQ(faults, 0);
}

TEST_F(RealPrinter, RaisesACriticalErrorForEveryFailure) {
  const std::string targets[] = {folder.path("no/folder"), "/dev/full", "/dev/no-such-printer",
                                 "|cat; exit 3",           "|true",     "|exec <&-",
                                 "|no-such-command",       "|"};
  for (const std::string& target : targets) {
    // Ten bytes fit into a pipe, so a failure may show only when the job is finished, while the
    // large size can fail during a write. Either way there is one fault per job, not one per
    // write.
    for (const std::size_t size : {10, 300'000}) {
      print(target, {"\n", "\n", std::string(size, 'x')});
      EXPECT_EQ(faults, 1) << target;
    }
  }
}

TEST_F(RealPrinter, ThatTakesNothingIsOffLine) {
  patience = std::chrono::milliseconds(50);
  // The command reads nothing and ignores TERM, so ending it politely does not work. The three
  // bytes fit into the pipe, yet the job must still count as stuck.
  print("|trap '' TERM; sleep 1000", {"abc"});
  EXPECT_EQ(faults, 1);

  // The number of faults is not checked here: the command looks for `ready` every 100 ms, so a
  // patience of 50 ms may run out more than once.
  print(command("until test -e ready; do sleep 0.1; done; cat >>job"), {"abc"}, Answer::Retry,
        [&] { folder.write("ready", ""); });
  EXPECT_EQ(folder.read("job"), "abc");
}

TEST_F(RealPrinter, ThatIsSlowButSteadyIsNotOffLine) {
  patience = std::chrono::seconds(2);
  const std::string job(30, 'x');
  // Thirty bytes at a tenth of a second each take about 3 seconds, more than the patience of 2.
  // The wait must therefore start again whenever some bytes are taken.
  print(command("for i in $(seq 30); do dd bs=1 count=1 >>job; sleep 0.1; done"), {job});
  EXPECT_EQ(faults, 0);
  EXPECT_EQ(folder.read("job"), job);
}

TEST_F(RealPrinter, OnASerialLineGetsItsBytesUnchanged) {
  // The test holds the far end of a pseudo terminal. By default a terminal turns a line feed into
  // a carriage return and a line feed, which would show in the bytes read back.
  const Descriptor line(::posix_openpt(O_RDWR | O_NOCTTY));
  ASSERT_TRUE(line && ::unlockpt(line.get()) == 0);
  print(::ptsname(line.get()), {"a\nb"});
  std::string bytes(9, '.');
  EXPECT_EQ(bytes.substr(0, ::read(line.get(), bytes.data(), bytes.size())), "a\nb");

  patience = std::chrono::milliseconds(50);
  print(::ptsname(line.get()), {std::string(1'000'000, 'x')});
  EXPECT_EQ(faults, 1) << "nobody reads, so the line jams";
}

TEST_F(RealPrinter, RetryNeitherLosesNorRepeatsAByte) {
  rlimit usual{};
  ::getrlimit(RLIMIT_FSIZE, &usual);
  // "012" fits, then only the 3 of "3456\f" does. Once the limit is lifted, the retry must go on
  // with the 4.
  const rlimit four_bytes{4, usual.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &four_bytes);
  print(folder.path("out"), {"012", "3456\f", "789"}, Answer::Retry,
        [&] { ::setrlimit(RLIMIT_FSIZE, &usual); });
  EXPECT_EQ(folder.read("out"), "0123456\f789");
  EXPECT_EQ(faults, 1);

  // The first run fails for want of `ready`. The retry starts the command anew, so it needs the
  // whole job again.
  print(command("test -e ready && cat >job"), {"abc"}, Answer::Retry,
        [&] { folder.write("ready", ""); });
  EXPECT_EQ(folder.read("job"), "abc");
}

}  // namespace
}  // namespace varno
