/*
 * Feeds a program long runs of random keys and audits its files each time it ends. The Monkey
 * queues hit(), which presses a few keys and queues itself again, so the script never runs dry
 * until the count is used up. If the program ends sooner, the waiting hit() goes on in the next
 * run.
 */
#include "tests/support/dice.h"
#include "tests/support/scratch_folder.h"
#include "tests/tips/program_test.h"

namespace varno {
namespace {

// Hammers one program, and starts it again whenever it ends.
class Monkey : public ProgramRig {
 public:
  // The queued callbacks hold `this`, so a Monkey must not be moved or copied.
  Monkey(const Program& which, int seed) : ProgramRig(which), dice_(seed) {
    pc.files.put(std::string(which.help_file),
                 ScratchFolder::contents_of(BUILD_FOLDER "/help/CTV.HLP"));
    pc.interpreter = [this](std::string_view) { return !dice_.one_in(3); };
    pc.then([this] { hit(); });
  }

  // The constructor queues the one hit() that starts the chain, and the last hit() does not renew
  // it, so this can be called once for each Monkey.
  void press_keys(int count) {
    for (keys_left_ = count; keys_left_ > 0 && !testing::Test::HasFailure();) {
      pc.monochrome_display = dice_.one_in(5);
      run("");
      EXPECT_EQ(pc.files.dump, "");
      // Counting the tips also audits both files, which is the main check of each run.
      most_tips =
          std::max(most_tips, tips(program.first_file).size() + tips(program.second_file).size());
    }
  }

  std::size_t most_tips = 0;

 private:
  // Some of these are whole phrases, or a form would hardly ever be saved.
  void hit() {
    static const char* const likely[] = {"{Enter}",
                                         "{Enter}",
                                         "{Enter}",
                                         "{Down}",
                                         "{Down}",
                                         "{Up}",
                                         "{Esc}",
                                         "{Ins}",
                                         "{Del}",
                                         "{PgDn}",
                                         "{PgUp}",
                                         "{F1}",
                                         "{F10}",
                                         "{CtrlEnter}",
                                         "{CtrlEsc}",
                                         "050791",
                                         "{Ins}a{Enter*2}123190{CtrlEnter}"};
    // No check here reads these, and they would pile up over thousands of keys.
    pc.printed.clear();
    pc.sounds.clear();
    if (dice_.one_in(300)) pc.ctrl_break();
    if (dice_.one_in(300)) pc.stay_idle();
    std::vector<Key> keys = keys_of(dice_.one_of(likely));
    // One time in three a single key replaces the phrase: a character from 32 to 255, or a special
    // key from 256 to 290.
    if (dice_.one_in(3))
      keys = {static_cast<Key>(dice_.one_in(2) ? 32 + dice_.below(224) : 256 + dice_.below(35))};
    for (const Key key : keys) pc.press(key);
    // A phrase counts by its keys, so the count may fall below zero.
    keys_left_ -= static_cast<int>(keys.size());
    if (dice_.one_in(30)) pc.type_ahead(dice_.one_of(likely));
    if (keys_left_ > 0) pc.then([this] { hit(); });
  }

  Dice dice_;
  int keys_left_ = 0;
};

void hammer(const Program& program, int seed) {
  constexpr int keys_per_disk = 20'000;
  // Each round has a new disk and seed: 50,000 keys take three, with seeds 1, 10,001 and 20,001
  // for the TV program.
  for (int done = 0; done < setting("VARNO_TEST_KEYS", keys_per_disk); done += keys_per_disk) {
    Monkey monkey(program, seed + 10'000 * (done / keys_per_disk));
    monkey.press_keys(keys_per_disk);
    ASSERT_GT(monkey.most_tips, 20) << "the keys must get as far as saving tips";
  }
}

TEST(RandomKeys, NeverHaltTheTvProgramOrPartItsKeysFromItsData) { hammer(tv::KBRAXOLT, 1); }
TEST(RandomKeys, NeverHaltTheVcrProgramOrPartItsKeysFromItsData) { hammer(vcr::KQUENDOR, 2); }

}  // namespace
}  // namespace varno
