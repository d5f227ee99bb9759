/*
 * Checks the bytes that painting a frame sends to a terminal, with sixteen, fixed or no colours. A
 * painter remembers what it has sent, so a test that wants a whole frame starts with a new one or
 * with start_over. Expected colours of the fixed palette are worked out by nearest_entry, not
 * written down as numbers.
 */
#include "host/painter.h"

#include <gmock/gmock.h>

#include "host/settings.h"

namespace varno {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Painter, SendsOnlyWhatChangedAndNeverAStoredControlCode) {
  Painter painter(Palette::Sixteen);
  Frame frame;
  painter.paint(frame);
  EXPECT_EQ(painter.paint(frame), "");

  // The three cells adjoin, so one cursor move serves them all, and the second needs no new
  // colours. An escape code sent raw would start a terminal command, so it goes out as a visible
  // character.
  frame[{2, 3}] = {'\x1b', yellow_on_blue};
  frame[{2, 4}] = {'\x7f', yellow_on_blue};
  frame[{2, 5}] = {'\0', red_on_grey | blink};
  frame.cursor = {{9, 19}, Cursor::Shape::Underline};
  EXPECT_EQ(painter.paint(frame),
            "\x1b[2;3H\x1b[0;93;44m←⌂\x1b[0;31;47;5m \x1b[9;19H\x1b[3 q\x1b[?25h");
}

// Of entries 16 to 255: a cube of six levels, then 24 greys.
std::string nearest_entry(int rgb) {
  const int levels[] = {0, 95, 135, 175, 215, 255};
  std::map<int, int> by_distance;
  for (int entry = 16; entry < 256; ++entry) {
    int distance = 0;
    for (const auto& [shift, weight] : {std::pair{16, 36}, {8, 6}, {0, 1}}) {
      // Entry 130 is 114 past 16: 114 / 36 = 3, 114 / 6 % 6 = 1 and 114 % 6 = 0 give 175, 95, 0,
      // the nearest to 0xAA5500.
      const int level = entry < 232 ? levels[(entry - 16) / weight % 6] : 8 + 10 * (entry - 232);
      const int error = level - (rgb >> shift & 0xFF);
      distance += error * error;
    }
    // emplace keeps the first entry at a given distance, so the lowest number wins a tie.
    by_distance.emplace(distance, entry);
  }
  return std::to_string(by_distance.begin()->second);
}

TEST(Painter, SendsTheNearestFixedColours) {
  const int pc[] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int ink = 0; ink < 16; ++ink) {
    // Stays below 8, clear of the blink bit, and never equals the ink.
    const int paper = (ink + 1) % 8;
    Frame frame;
    frame[{1, 1}] = {'A', static_cast<Attribute>(paper << 4 | ink)};
    EXPECT_THAT(Painter(Palette::Fixed).paint(frame),
                HasSubstr("\x1b[0;38;5;" + nearest_entry(pc[ink]) + ";48;5;" +
                          nearest_entry(pc[paper]) + "mA"));
  }
}

TEST(Palette, IsTheTerminalsOwnOnlyWhereItHasNoOther) {
  for (const char* name : {"linux", "linux-16color", "vt100", "vt220-w", "ansi", "ansi.sys"}) {
    EXPECT_EQ(palette_of(name), Palette::Sixteen) << name;
  }
  for (const char* name : {"", "xterm", "screen", "tmux-256color", "vte", "linux-256color"}) {
    EXPECT_EQ(palette_of(name), Palette::Fixed) << name;
  }
}

TEST(Painter, ClipsToASmallTerminalAndUsesNoColourInMonochrome) {
  Painter painter(Palette::Monochrome);
  Frame frame;
  frame[{24, 70}] = {'A', black_on_grey};
  frame[{24, 71}] = {'Y'};
  frame[{25, 1}] = {'Z'};
  painter.start_over({24, 70});
  const std::string bytes = painter.paint(frame);
  EXPECT_THAT(bytes, HasSubstr("\x1b[0;7mA"));
  for (const char* absent : {"Y", "Z", "\n", ";37"}) EXPECT_THAT(bytes, Not(HasSubstr(absent)));
}

}  // namespace
}  // namespace varno
