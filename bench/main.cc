// Measures speed and memory on real files, and prints each figure beside its target. Times count
// only as ratios within one run. It needs about 1.5 GB in the build folder.
#include <fcntl.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "bench/measure.h"
#include "bench/running_program.h"
#include "bench/shop.h"
#include "bench/sqlite_yardstick.h"

namespace varno {
namespace {

constexpr unsigned million = 1'000'000;
const std::string into_the_table = "\r\r";

// A figure equal to its target counts as met. A miss is only printed and leaves the exit status
// alone.
void print(const char* work, double figure, double target, const char* unit,
           const std::string& detail = "") {
  std::printf("%-55s %7.2f %-5s at most %6.2f  %-6s %s\n", work, figure, unit, target,
              figure <= target ? "met" : "MISSED", detail.c_str());
  // Lines would otherwise sit in the buffer during the long measurements when the output goes to a
  // pipe or file.
  std::fflush(stdout);
}

// The ratio is what is judged; both times, held in seconds, go beside it as milliseconds.
void print(const char* work, Comparison times, double target) {
  std::array<char, 64> detail{};
  std::snprintf(detail.data(), detail.size(), "(%.2f ms / %.2f ms)", times.ours * 1000,
                times.yardstick * 1000);
  print(work, times.ratio(), target, "x", detail.data());
}

// Gives the program time to finish its output, so that late writes do not fall into the next
// difference of counters.
void let_it_settle() { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }

// From the start of the program to its main menu.
void rebuild(Shop& shop) {
  SqliteYardstick sqlite(shop.path("tips.sqlite"), million);
  double memory = 0;
  // The key files go before the clock starts, so each run has to build them again and the removal
  // is not timed. The temporary program ends inside the timed part, and the highest peak of all
  // runs is kept.
  const auto ours = [&] {
    shop.remove_key_files();
    return seconds_for([&] { memory = std::max(memory, RunningProgram(shop).peak_mebibytes()); });
  };
  print("rebuild 1,000,000 tips / SQLite's two indexes",
        compare(5, ours, [&] { return sqlite.seconds_to_index(); }), 0.5);
  print("  memory", memory, 64, "MiB");
}

// Compares the same session on a file a thousand times larger, which may take at most 1.5 times as
// long. Each session starts its own program, so the start is part of the time.
void start_locate_and_page(const Shop& large) {
  const Shop small(1000);
  double memory = 0;
  const auto browse = [&](const Shop& shop) {
    RunningProgram program(shop);
    for (const char* choice : {"\r\r", "\x1d\x1b[B\r"}) {  // by model, then by category
      program.press(choice);
      // The last two are the xterm sequences for Ctrl-PgUp and Ctrl-PgDn; the loops below send
      // plain PgUp and PgDn.
      for (const char* key : {"p", "o", "w", "\x1b[5;5~", "\x1b[6;5~"}) program.press(key);
      for (int page = 0; page < 10; ++page) program.press("\x1b[5~");
      for (int page = 0; page < 10; ++page) program.press("\x1b[6~");
    }
    // Both file sizes pass through here, so the memory figure is the worst of either.
    memory = std::max(memory, program.peak_mebibytes());
  };
  print("start, locate and page: 1,000,000 / 1,000 tips",
        compare(
            41, [&] { return seconds_for([&] { browse(large); }); },
            [&] { return seconds_for([&] { browse(small); }); }),
        1.5);
  print("  memory", memory, 8, "MiB");
}

// The yardstick appends a slot to one file and writes a node into each of two others.
void add(Shop& shop) {
  const std::string node(node_size, 'x');
  std::vector<Descriptor> bare;
  for (const char* name : {"bare-data", "bare-key-1", "bare-key-2"}) {
    bare.emplace_back(::open(shop.path(name).c_str(), O_WRONLY | O_CREAT, 0666));
  }
  // Counting up from a million gives each added tip a number of its own. The record is made before
  // the clock starts.
  unsigned number = million;
  off_t end = 0;
  const auto ours = [&] {
    const std::string record = made_up_tip(++number);
    return seconds_for([&] { shop.add(record); });
  };
  const auto write_three = [&] {
    for (const Descriptor& file : bare) {
      const bool data = &file == &bare.front();
      // The data file grows by 472 bytes a round, so its third write lands at offset 944. The
      // other two files have a whole node rewritten at offset 0. Each file is synced before the
      // next is written.
      const ssize_t written =
          ::pwrite(file.get(), node.data(), data ? 472 : node.size(), data ? end : 0);
      require(written > 0 && ::fdatasync(file.get()) == 0, "cannot write");
      if (data) end += written;
    }
  };
  print("add among 10,000 tips / three bare synced writes",
        compare(1001, ours, [&] { return seconds_for(write_three); }), 1.5);
  // main starts a program on this same shop next.
  shop.close();
}

void move_the_bar_and_wait(const Shop& shop) {
  RunningProgram program(shop);
  program.press(into_the_table);
  let_it_settle();
  // The kernel's counters run from the start of the process, so only the difference across the key
  // press counts. The output must be quiet at both readings.
  const double writes = program.count("io", "syscw");
  const double bytes = program.count("io", "wchar");
  program.send("\x1b[B");
  program.await("NO PICTURE");
  let_it_settle();
  print("move the bar one row: writes", program.count("io", "syscw") - writes, 1, "");
  print("  size", program.count("io", "wchar") - bytes, 300, "bytes");

  // A process that sleeps and wakes to poll would raise this counter. A target of 0 asks it to
  // stay blocked for the whole wait.
  const double sleeps = program.count("status", "voluntary_ctxt_switches");
  std::this_thread::sleep_for(std::chrono::seconds(5));
  print("wait 5 s for a key: wake-ups", program.count("status", "voluntary_ctxt_switches") - sleeps,
        0, "");
}

void report() {
  const Shop small(20'000);
  const Shop large(200'000);
  std::array<double, 2> memory{};
  const auto print_all = [](const Shop& shop, double& peak) {
    RunningProgram program(shop);
    program.press("p\r");
    const double seconds = seconds_for([&] {
      program.send("\r");
      program.await("Color TV by Item");  // the bar goes
      program.await("Color TV by Item");  // and comes back
    });
    // Each run overwrites the peak, so the memory ratio at the end compares the last run of each
    // size.
    peak = program.peak_mebibytes();
    // The printed file is removed after the clock has stopped, so the next run starts without it.
    std::filesystem::remove(shop.path("varno/printer.prn"));
    return seconds;
  };
  print("whole-file report, time for each tip: 200,000 / 20,000",
        compare(
            5, [&] { return print_all(large, memory[0]) / 10; },
            [&] { return print_all(small, memory[1]); }),
        1.25);
  print("  memory: 200,000 / 20,000", memory[0] / memory[1], 1.1, "x");
}

}  // namespace
}  // namespace varno

// An exception from any measurement ends the whole run with a failure status; the figures printed
// before it remain.
int main() try {
  using namespace varno;
  {
    // The inner block ends the life of the million-tip shop before the later shops are made.
    Shop large(million);
    rebuild(large);
    start_locate_and_page(large);
  }
  Shop shop(10'000);
  add(shop);
  move_the_bar_and_wait(shop);
  report();
} catch (const std::exception& fault) {
  std::fprintf(stderr, "varno_bench: %s\n", fault.what());
  return EXIT_FAILURE;
}
