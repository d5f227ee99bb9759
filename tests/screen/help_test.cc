// The help files here are put together by hand, not by our encoder.
#include <set>

#include "tests/screen/screen_test.h"
#include "tests/support/dice.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/store_rig.h"

namespace varno {
namespace {

using namespace std::string_literals;
using Topics = std::map<std::string, std::string>;

// A run in this format is FF, character, attribute and count. Among the flags it repeats two
// bytes, so FF 00 00 FA gives 500 flags.
const std::string cell_format = "\xDE\x49";
// Each block starts with its own run marker, and a run is marker, byte and count. The text of the
// whole page comes before all its attributes.
const std::string split_format = "\xE0\x49";
const std::string named_file = R"(C:\VARNO\CTV.HLP)";

std::string help_file(const std::string& format, const Topics& topics) {
  std::string records;
  std::string index;
  for (const auto& [name, record] : topics) {
    // Records start at byte 6, after two bytes of format and four for the index position. The
    // offset is taken before the record is appended, and the map yields the names in sorted order.
    index += fitted(name, 8) + bytes_of(6 + records.size());
    records += record;
  }
  return format + bytes_of(6 + records.size()) + records + index + "scrap";
}

// `shape`: height, width, row, column, link count, and the links.
std::string topic(const std::string& shape, const std::string& characters,
                  const std::string& flags) {
  return bytes_of(characters.size(), 2) + bytes_of(flags.size(), 2) + "??" + shape + characters +
         flags;
}

// Split format, three rows of eight at the top left, in white on blue.
std::string page(const std::string& text, const std::string& links) {
  // 3 x 8 = 24 cells, or 0x18: the letters stand as they are, the attributes are one run of 0x1F,
  // and the flags one run of 0.
  return topic("\3\x08\x81\1" + links, '~' + fitted(text, 24) + "~\x1F\x18", "~~\0\x18"s);
}

// The text breaks every eight characters, which puts one and two in row 2 and far in row 3. ONE is
// four columns wide with its leading blank, so the tests expect "menu ONE" but "menuTWO". No topic
// is named NOWHERE.
const Topics linked = {
    {"MENU", page("menu     one two   far  ",
                  "\4\2\1\4\x4F\1 ONE     "
                  "\2\6\3\0\2xTWO     "s
                  "\3\4\3\0\0 NOWHERE "s)},
    {"ONE", page("first", "\1\0 TWO     "s)},
    {"TWO", page("second", "\1\0 RETURN  "s)},
};

struct HelpRig : ScreenRig {
  explicit HelpRig(const std::string& file) {
    pc.files.put(named_file, file);
    screen.help.set_help(R"(C:\VARNO\CTV  )", "menu");
  }

  // What the help shows after these keys: the first word and the lit link, a message, or "closed".
  std::string after(std::string_view keys) {
    const Frame before = console.frame();
    // No exit code means that the help returned by itself, so the covered screen must be back and
    // the file closed. If the keys run out first, ProgramEnd leaves the page on the display for
    // the code below.
    if (!run(keys, [&] { EXPECT_TRUE(screen.help.answers(Key::F1)); })) {
      EXPECT_TRUE(console.frame() == before);
      EXPECT_EQ(pc.files.open_count(), 0);
      return "closed";
    }
    console.restore({whole_screen, std::vector<Cell>(2000)});
    if (pc.text({9, 20}, 1) == "╔") return std::string(trim_line(pc.text({10, 21}, 38)));
    std::string seen(trim_right(pc.text({1, 1}, 8)));
    for_each_place({{2, 1}, {2, 8}}, [&](Place place) {
      if (pc.screen()[place].attribute != white_on_blue)
        seen += upper(pc.screen()[place].character);
    });
    return seen;
  }
};

const std::string no_topic = "No help for this topic can be found";

// A letter only lights its link, and Enter follows it. From ONE, ShiftTab wraps round to FAR while
// Left gives TWO. PgUp brings back the earlier topic with the same link lit, and the RETURN link
// of TWO closes the help.
TEST(Help, KeysLinksAndHistory) {
  const struct {
    std::string keys, shows;
    int beeps = 0;
  } cases[] = {
      {"", "menu ONE"},
      {"{Tab}{Tab}{Tab}{ShiftTab}", "menuFAR"},
      {"{End}{Home}{Left}", "menuTWO"},
      {"{Down}", "menuFAR"},
      {"X", "menuTWO"},
      {"tff{Del}{F10}{F1}{PgUp}", "menuFAR", 4},
      {"{Enter}x{Down}{F10}", "first", 1},
      {"{Enter}{PgDn}", "second"},
      {"{Enter}{Enter}{PgUp}", "first"},
      {"{Enter}{Enter}{ShiftF1}{PgUp}{F1}", "menu ONE", 1},
      {"x{CtrlEnter}{PgUp}", "menuTWO"},
      {"x{Enter}{Enter}", "closed"},
      {"f{Enter}x", no_topic, 1},
      {"f{Enter}{PgUp}", "menuFAR", 1},
      {"f{Enter}{Enter}", "closed", 1},
      {"{CtrlQ}", "closed"},
  };
  for (const auto& c : cases) {
    HelpRig rig(help_file(split_format, linked));
    EXPECT_EQ(rig.after(c.keys), c.shows) << c.keys;
    EXPECT_EQ(rig.pc.beeps, c.beeps) << c.keys;
  }
}

// The stored row and column of 9 do not count here; the input area decides. With input at row 5,
// column 10, width 5, the page starts at 6, 15. At row 20, column 70 there is no room that way, so
// it starts at 20 - 10 = 10 and 70 - 20 = 50.
TEST(Help, TheCellFormatAndPlacing) {
  const struct {
    Area input;
    Size page;
    Place expected;
  } cases[] = {
      {row_area({5, 10}, 5), {10, 20}, {6, 15}},
      {row_area({20, 70}, 5), {10, 20}, {10, 50}},
      {row_area({13, 70}, 5), {25, 80}, {1, 1}},
  };
  for (const auto& [input, size, expected] : cases) {
    std::string cells = "A\x1E";
    for (int row = 0; row < size.rows; ++row) cells += "\xFF.\x17"s + char(size.columns);
    const std::string shape{char(size.rows), char(size.columns), 9, 9, 0};
    std::string flags;
    for (int run = 0; run < 4; ++run) flags += "\xFF\0\0\xFA"s;
    HelpRig rig(help_file(cell_format, {{"MENU", topic(shape, cells, flags)}}));
    rig.console.set_input_position(input);
    EXPECT_EQ(rig.after("{Enter}"), "closed");
    // The help is closed by now, but pc still holds the last frame shown, with the page on it.
    EXPECT_EQ(rig.pc.screen()[expected], (Cell{'A', yellow_on_blue}));
    EXPECT_EQ(rig.pc.screen()[within(expected, {size.rows, size.columns})],
              (Cell{'.', grey_on_blue}));
  }
}

TEST(Help, TransparentCellsMonochromeAndClipping) {
  // Six cells from column 0x4C = 76 reach column 81, so the z is cut off. The second and fourth
  // cells are blanks that let the dot through, the second with the screen's colour and the fourth
  // with its own.
  const std::string file = help_file(
      split_format, {{"MENU", topic("\1\6\x81\x4C\0"s, "\0  x yz\x1E\x1E\x1E\x1E\x31\x1E"s,
                                    "\0\0\x20\x26\x60\2\0"s)}});
  for (const bool monochrome : {false, true}) {
    HelpRig rig(file);
    rig.pc.monochrome_display = monochrome;
    rig.console.fill(whole_screen, '.', grey_on_blue);
    rig.after("{Esc}");
    EXPECT_EQ(rig.pc.text({1, 75}, 6), ". .x.y");
    EXPECT_EQ(rig.pc.colours(1), monochrome ? "1:07 76:0F 77:07 78:78 79:0F 80:70"
                                            : "1:17 76:1E 77:17 78:79 79:1E 80:31");
  }
}

TEST(Help, FindsItsFileByNameThenHereThenOnThePath) {
  const auto saying = [](const std::string& word) {
    return help_file(split_format, {{"MENU", page(word, "\0"s)}});
  };
  HelpRig rig("not help");
  EXPECT_EQ(rig.after(""), "No help is available");
  // put_all replaces all files, so each step starts with just the files it names.
  rig.pc.files.put_all({{R"(\two\CTV.HLP)", saying("path")}});
  rig.pc.files.path_variable = R"(\one\;;\two)";
  EXPECT_EQ(rig.after(""), "path");
  rig.pc.files.put_all({{"CTV.HLP", saying("here")}});
  EXPECT_EQ(rig.after(""), "here");
  rig.pc.files.put_all({});
  EXPECT_EQ(rig.after(""), "Help file cannot be found");
}

TEST(Help, ADamagedTopicIsAMissingOne) {
  const std::string good = page("text", "\0"s);
  // Characters and attributes need 2 x 24 = 48 = 0x30 bytes, so a run of 0x2F is one short. Width
  // 0x51 is 81 columns. Row 4 lies below three rows, and three columns from column 7 end in column
  // 9 of 8.
  const std::string records[] = {
      "\xFF\x0F" + good.substr(2),                       // too long a block
      "\xFF\x01" + good.substr(2),                       // past the end
      topic("\3\x08\x81\1\0"s, "~~x\x2F", "~~\0\x18"s),  // too few cells
      topic("\3\x08\x81\1\0"s, "~~x\x30", "~~\0"s),      // half a run
      topic("\1\x51\x81\1\0"s, "~~x\xFF", "~~\0\xFF"s),  // too wide
      page("text", "\2\4\1\1\0\0 MENU    "s),            // a link below the page
      page("text", "\2\1\7\3\0\0 MENU    "s),            // and one over its edge
  };
  for (const std::string& record : records) {
    EXPECT_EQ(HelpRig(help_file(split_format, {{"MENU", record}})).after(""), no_topic);
  }
  EXPECT_EQ(HelpRig(help_file(split_format, {{"OTHER", good}})).after(""), no_topic);
}

TEST(Help, MutatedFilesNeverCrashOrLeaveATrace) {
  Dice dice(11);
  const std::string cells = topic("\2\3\0\0\2\1\1\2\0\2 MENU    "s, "\xFFx\x17\6", "\xFF\0\0\3"s);
  const std::string files[] = {help_file(split_format, linked),
                               help_file(cell_format, {{"MENU", cells}})};
  for (int round = setting("VARNO_TEST_FILES", 600); round > 0 && !testing::Test::HasFailure();
       --round) {
    HelpRig rig(dice.mutated(dice.one_of(files), 6, 40));
    rig.pc.monochrome_display = dice.one_in(2);
    EXPECT_EQ(rig.after("{Up}{Left}x{Enter}{Enter}{PgUp}{F1}{Down}{Esc}"), "closed");
  }
}

TEST(Help, EveryLinkOfTheShippedFilesLeadsToAPage) {
  for (const std::string name : {"CTV.HLP", "VCR.HLP"}) {
    MemoryPc pc;
    pc.files.put(name, ScratchFolder::contents_of(BUILD_FOLDER "/help/" + name));
    const auto file = pc.files.open(name, Files::Access::Read).file;
    HelpIndex index = HelpIndex::read(*file).value();
    std::set<std::string> seen;
    for (std::vector<std::string> to_see = {"MENU    "}; !to_see.empty();) {
      const HelpIndex::Entry* entry = index.find(to_see.back());
      ASSERT_NE(entry, nullptr) << to_see.back();
      to_see.pop_back();
      // Links may lead back to topics already seen; skipping those ends the walk.
      if (!seen.insert(entry->name).second) continue;
      const HelpTopic shown = index.read_topic(*file, *entry).value();
      for (const HelpLink& link : shown.links) to_see.push_back(link.target);
    }
    EXPECT_EQ(seen.size(), 6);
  }
}

}  // namespace
}  // namespace varno
