/*
 * Tests windows, input fields and tones on a simulated PC. A window is declared as a list of
 * items, opened through a guard that closes it at the end of its scope, and driven by ACCEPT with
 * typed keys. The effect is then read from the console frame, the variables or the PC. Drawing
 * changes the console frame first, so look() has to wait for a key before the display itself can
 * be compared.
 */
#include "tests/screen/screen_test.h"

namespace varno {
namespace {

using Window = ScreenTest;

TEST_F(Window, OpensBesideTheInputPositionAndRestoresWhatItCovered) {
  // A window goes below and to the right of the input if it fits: 9 + 1 = 10 and 28 + 26 = 54. A
  // width of 34 fits on neither side of column 28, so it is centred at (80 - 34) / 2 + 1 = 24.
  const struct {
    Area input;
    WindowDeclaration window;
    Place expected;
  } cases[] = {
      {row_area({9, 28}, 26), {.size = {9, 26}}, {10, 54}},
      {row_area({13, 28}, 26), {.size = {15, 34}}, {6, 24}},
      {row_area({15, 28}, 26), {.size = {11, 36}}, {4, 23}},
      {row_area({20, 70}, 5), {.size = {5, 20}}, {21, 51}},
      {row_area({20, 70}, 5), {}, {1, 1}},
      {row_area({20, 70}, 5), {.size = {3, 10}, .row = 4, .column = 6}, {4, 6}},
      {row_area({1, 1}, 5), {.size = {3, 10}, .row = 24, .column = 75}, {20, 66}},
  };
  console.fill(whole_screen, '.', red_on_grey);
  const Frame before = console.frame();
  for (const auto& [input, window, expected] : cases) {
    console.set_input_position(input);
    {
      const auto guard = windows.open_window(window);
      Frame covered = before;
      for_each_place({expected, window.size}, [&](Place place) { covered[place] = {}; });
      EXPECT_TRUE(console.frame() == covered) << expected.row << ',' << expected.column;
    }
    EXPECT_TRUE(console.frame() == before);
  }
}

TEST_F(Window, PaintsAreasFirstAndObeysTheForcedColour) {
  std::uint8_t index = 3;
  // Two rows and two columns of copies, five columns apart, are numbered downwards. Copy 3 is
  // therefore the top one of the second column and starts at row 2, column 6.
  const DisplayField number{{2, 1}, number_picture(2), white_on_red, {2, 2, 1, 5, &index}};
  WindowDeclaration window{.colour = grey_on_blue};
  window.text({1, 1}, "abcdef", yellow_on_blue);
  window.text({1, 3}, "X");
  window.text({1, 4}, "Y");
  window.add(PaintedArea{row_area({1, 4}, 5), black_on_green});
  window.add(number);
  {
    const auto guard = windows.open_window(window);
    windows.show(number, 7);
    EXPECT_EQ(look().picture({{1, 1}, {3, 9}}), "\nabXYef\n      7\n");
    // Y has no colour and shows the green painted under it, although the area was added later. X
    // takes the window's colour, not that of the c it replaces.
    EXPECT_EQ(pc.colours(1), "1:1E 3:17 4:20 5:1E 7:20 9:17");
    EXPECT_EQ(pc.colours(3), "1:4F 3:17 6:4F 8:17");
    EXPECT_EQ(windows.field_column(number), 6);
  }
  console.set_text_colour({}, 4);
  const auto guard = windows.open_window(window);
  console.set_text_colour();
  EXPECT_EQ(look().colours(1), "1:47");
  EXPECT_FALSE(console.forced_colour());
}

TEST_F(Window, DirectOperationsKeepAttributesUnlessAColourIsForced) {
  console.fill(whole_screen, '.', grey_on_blue);
  console.write_at(1, 1, "one");
  console.write_at(2, {}, 69526, D1);
  console.paint(row_area({2, 1}, 2), red_on_grey);
  console.scroll_rect({{1, 1}, {3, 4}}, -1);
  EXPECT_EQ(look().picture({{1, 1}, {3, 9}}), "\n    .....\none.7/91.\n 5/0.....");
  EXPECT_EQ(pc.colours(2), "1:74 3:17");

  console.set_text_colour(17, 2);
  // On 25 rows, 26 moves by one, here upwards, where -1 moved down. Text colour 17 is colour 1
  // with the blink bit, so on background 2 it gives A1.
  console.scroll_rect({{1, 1}, {3, 4}}, 26);
  console.clear_area(2, 79);
  EXPECT_EQ(look().picture({{1, 1}, {3, 9}}), "\none......\n 5/07/91.\n    .....");
  EXPECT_EQ(pc.colours(3), "1:A1 5:17 79:A1");
  EXPECT_EQ(console.input_position(), (Area{{2, 79}, {24, 2}}));
}

struct InputLoop : ScreenTest {
  // A placeholder and three one-letter fields.
  InputLoop() {
    window.add(Field{});
    for (int i = 0; i < 3; ++i) {
      window.add(
          Field{{i + 1, 1}, EntryField{}, text_picture(1), TextVariable(values).subspan(i, 1)});
    }
  }

  int ends_on(std::string_view keys) { return accept(keys) ? windows.ended_field() : -1; }

  std::string values = "abc";
  WindowDeclaration window;
};

TEST_F(InputLoop, GoesForwardOneFieldAtATimeAndBackToFieldsThatHadInput) {
  const auto guard = windows.open_window(window);
  EXPECT_EQ(ends_on(""), 1);
  EXPECT_EQ(ends_on("{Enter}"), 2);
  EXPECT_EQ(ends_on("{Enter}"), 3);
  EXPECT_EQ(ends_on("{Enter}"), 4);
  EXPECT_EQ(ends_on("{Enter}"), 4);
  EXPECT_EQ(ends_on("{Up}{Up}{Enter}"), 2);
  EXPECT_EQ(ends_on("{Enter}"), 3);
  windows.set_start_field(0);
  EXPECT_EQ(ends_on(""), 1);
  windows.set_start_field(9);
  EXPECT_EQ(ends_on("{Esc}"), 1) << "the jumps took the marks of fields 2 and 3";
  EXPECT_EQ(pc.beeps, 0);
}

TEST_F(InputLoop, BeepsWhenThereIsNoGoingBack) {
  window.items.erase(window.items.begin());
  const auto guard = windows.open_window(window);
  EXPECT_EQ(ends_on("{Esc}{F1}{Enter}"), 1);
  EXPECT_EQ(pc.beeps, 2) << "with no help topic, F1 reaches the field";
}

TEST_F(InputLoop, AnArmedKeyLeavesTheTypingInTheCopy) {
  const auto guard = windows.open_window(window);
  screen.keys.arm_keys(Key::Del, Key::PgDn);
  // The first call and these 15 fill 16 slots, so arming x as a 17th has no effect and the x is
  // typed as text.
  for (int slot = 2; slot <= 16; ++slot) screen.keys.arm_keys(Key::F10);
  screen.keys.arm_keys(character_key('x'));
  windows.set_start_field(3);
  EXPECT_EQ(ends_on("x{Ins}"), 3);
  EXPECT_EQ(screen.keys.last_key(), Key::Ins);
  EXPECT_EQ(values, "abc");
  values = "ABC";
  windows.load_fields(2);
  windows.store_fields();
  // A was loaded again, x is the typing kept in the copy, and c is the copy from before, which
  // overwrites the C.
  EXPECT_EQ(values, "Axc");

  screen.keys.arm_keys();
  EXPECT_EQ(ends_on("{Ins}"), -1);
}

TEST_F(InputLoop, NeedsAWindow) {
  windows.load_fields();
  EXPECT_EQ(run("", [&] { windows.ACCEPT(); }), 255);
  EXPECT_EQ(fatal.code, ErrorCode::NoOpenScreen);
}

TEST_F(Window, TheDisplayGoesDarkAndTheKeyThatWakesItIsLost) {
  console.write_at({}, {}, "text");
  pc.stay_idle().then([&] { EXPECT_TRUE(pc.last_shown == Frame{}); });
  run("ab", [&] { screen.keys.ASK(); });
  EXPECT_EQ(screen.keys.last_key(), character_key('b'));
  EXPECT_TRUE(pc.shows("text"));
}

TEST_F(Window, TonesPausesAndTheSoundSwitch) {
  console.beep();
  console.sound_tone(50, 16);
  console.sound_tone(-1, 0);
  console.beep();
  console.sound_tone(-1, 1);
  console.sound_tone(440, 100);
  // The 50 comes out as a pause, and the beep between the two -1 calls leaves no sound.
  EXPECT_EQ(pc.sounds, "150x2 -x2 440x18 ");
}

}  // namespace
}  // namespace varno
