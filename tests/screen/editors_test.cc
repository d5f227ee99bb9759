/*
 * Drives the field editors with scripted keys and compares the screen, the cursor, the beeps, the
 * variable and the way the field ended. FieldRig opens a window around the field, feeds it the
 * keys and says whether it still waits or was left forward or back. The tables of cases use a new
 * rig for every case, so nothing carries over from one to the next. The last test needs no window
 * and checks the links between areas directly.
 */
#include "tests/screen/screen_test.h"

namespace varno {
namespace {

// A window of a placeholder and the field under test.
struct FieldRig : ScreenRig {
  // Waits means that the keys ran out with the field still open. F10 ends a field Forward, as
  // Enter does, though it may store less.
  enum Ending { Waits, Forward, Back };

  Ending edit(const Field& field, std::string_view keys) {
    // The placeholder is field 1, so the field under test is 2 and has something before it to go
    // back to.
    window.add(Field{});
    window.add(field);
    const auto guard = windows.open_window(window);
    screen.keys.arm_keys(Key::F10);
    windows.load_fields();
    windows.set_start_field(2);
    // A field that still waits returns here, so after_input does not run for it.
    if (!accept(keys)) return Waits;
    // Without this a field that ended before its last key would go unnoticed.
    EXPECT_TRUE(pc.script_is_used_up());
    after_input();
    look();
    return windows.ended_field() == 2 ? Forward : Back;
  }

  // The field's columns on row 1, with | before the cursor.
  std::string shown(int width) const {
    std::string text = pc.text({1, 1}, width);
    const Cursor cursor = pc.screen().cursor;
    // The field starts in column 1 and columns count from 1, so a cursor in column 4 puts the mark
    // at index 3, as in abc|.
    return cursor.shape == Cursor::Shape::Hidden ? text : text.insert(cursor.place.column - 1, "|");
  }

  WindowDeclaration window{.colour = blue_on_grey};
  std::function<void()> after_input = [] {};  // while the window is still open
};
using enum FieldRig::Ending;

struct EntryCase {
  std::string value;
  std::string keys;
  FieldRig::Ending ending;
  std::string shown;
  int beeps = 0;
  std::optional<std::string> stored{};  // none: the variable is unchanged
};

void check_entries(EntryField entry, Picture picture, const std::vector<EntryCase>& cases) {
  for (const EntryCase& c : cases) {
    SCOPED_TRACE('"' + c.value + "\" " + c.keys);
    FieldRig rig;
    std::string variable = c.value;
    EXPECT_EQ(rig.edit({{1, 1}, entry, picture, variable}, c.keys), c.ending);
    EXPECT_EQ(rig.shown(picture.width), c.shown);
    EXPECT_EQ(rig.pc.beeps, c.beeps);
    EXPECT_EQ(variable, c.stored.value_or(c.value));
    // The first cell tells whether the field is lit, which it is only while it waits.
    EXPECT_EQ(rig.pc.screen()[Place{}].attribute, c.ending == Waits ? grey_on_blue : blue_on_grey);
  }
}

// Typing replaces characters in place, and Backspace then leaves a blank; in insert mode it closes
// the gap. KeypadStar inserts a blank without moving the cursor. Tab stops are eight apart, with
// the end as one more: in ten columns Tab twice reaches 10, ShiftTab returns to 8 and Left to 7. A
// full field refuses insertions until Del makes room. The first Esc only undoes the typing and the
// second leaves. Up leaves and undoes, and F10 leaves the new text on the screen but not in the
// variable.
TEST(TextEditor, PlainField) {
  check_entries({}, text_picture(10),
                {
                    {"abc       ", "X{GreyPlus}{GreyMinus}{ShiftSpace}", Waits, "X+- |      "},
                    {"abc       ", "{Right}{Ins}XY{Backspace}", Waits, "aX|bc      "},
                    {"abc       ", "{End}{Left}{Backspace}", Waits, "a| c       "},
                    {"abc       ", "{Backspace}{Left}{ShiftTab}{PgDn}", Waits, "|abc       ", 3},
                    {"abc       ", "{Right}{KeypadStar}{Home}{Del}", Waits, "| bc       "},
                    {"abcdefghij", "{Ins}X{KeypadStar}{Del}X", Waits, "X|bcdefghij", 2},
                    {"abcdefghij", "{Tab}", Waits, "abcdefgh|ij"},
                    {"abcdefghij", "{Tab*3}{Right}X{Del}", Waits, "abcdefghij|", 4},
                    {"abcdefghij", "{Tab*2}{ShiftTab}{Left}{CtrlEnd}", Waits, "abcdefg|   "},
                    {"abcdefghij", "{End}", Waits, "abcdefghi|j"},
                    {"abcdefghij", "{End}{End}", Waits, "abcdefghij|"},
                    {"abcdefghij", "{Tab}{CtrlHome}{End}", Waits, "|          "},
                    {"aB1       ", "{CtrlBackslash*3}", Waits, "Ab1|       "},
                    {"abc       ", "XY{Esc}", Waits, "|abc       "},
                    {"abc       ", "XY{Esc}{Esc}", Back, "abc       "},
                    {"abc       ", "XY{Up}", Back, "abc       "},
                    {"abc       ", " Y{Down}", Forward, " Yc       ", 0, " Yc       "},
                    {"abc       ", "X{F10}", Forward, "Xbc       "},
                });
}

// At width 4 the field scrolls over a longer variable: after abcde the cursor is at offset 5 and
// the view starts at 2, which shows CDE6 with the cursor before the 6. Home goes to the left edge
// of the view first and to the start of the text next. What lies beyond the view is kept, so
// ABCDE678 is stored although only ABCD shows.
TEST(TextEditor, FlagsAndScrolling) {
  check_entries({.upper_case = true, .left_justify = true}, text_picture(4),
                {
                    {" ab ", "{CtrlBackslash}", Waits, "| AB ", 1},
                    {" ab ", "{Enter}", Forward, "AB  ", 0, "AB  "},
                    {" ab ", "{Esc}", Back, " ab "},
                    {"12345678", "abcde", Waits, "CDE|6"},
                    {"12345678", "abcde{Home}", Waits, "|CDE6"},
                    {"12345678", "abcde{Home}{Home}", Waits, "|ABCD"},
                    {"123456  ", "{End}{End}", Waits, "456| "},
                    {"12345678", "abcde{Enter}", Forward, "ABCD", 0, "ABCDE678"},
                });
  // In a text field the overwrite and insert flags fix the mode, and Ins changes nothing: here xyz
  // replaces a full field without a beep, and in the next table x{Ins}y puts both letters before
  // ab.
  check_entries({.auto_advance = true, .overwrite = true}, text_picture(3),
                {
                    {"abc", "{Ins}xyz", Forward, "xyz", 0, "xyz"},
                    {"abc", "{Tab}", Forward, "abc"},
                });
  check_entries({.insert = true}, text_picture(4), {{"ab  ", "x{Ins}y", Waits, "xy|ab"}});
  check_entries({.insert = true}, D1, {{"12/31/05", "507", Waits, " 0/05/0|7"}});
}

// Typing replaces digits and steps over the slashes, and a typed slash completes a short part, so
// 5/7/91 is enough. In insert mode digits enter at the right and push the others left: 507 gives
// 0/05/07, and the seventh digit of 1231919 is refused. Erasing in a date leaves zeros. A date
// that does not exist is blanked on leaving, such as month 13. So is 022900, which shows that a
// typed 00 is not taken for 2000, a leap year.
TEST(DateEditor, Keys) {
  const std::string none = "  /  /  ";
  const std::string date = "12/31/05";
  check_entries({.auto_advance = true, .overwrite = true}, D1,
                {
                    {"        ", "", Waits, "|  /  /  "},
                    {none, "050791", Forward, " 5/07/91", 0, " 5/07/91"},
                    {none, "5/7/91", Forward, " 5/07/91", 0, " 5/07/91"},
                    {none, " 5//07x9/", Waits, " 5/07/9| ", 2},
                    {date, "022900", Forward, none, 0, none},
                    {date, "13{GreyPlus}", Forward, none, 0, none},
                    {date, "{Left}{ShiftTab}{Backspace}{Del}{Tab*3}", Waits, "12/31/|05", 5},
                    {date, "{End}{ShiftTab}", Waits, "12/3|1/05"},
                    {date, "{Right*3}{Backspace}", Waits, "12/|01/05"},
                    {date, "{Right*6}", Forward, date},
                    {date, "{Tab}{CtrlEnd}{Home}", Waits, "|12/00/00"},
                    {date, "{End}{CtrlHome}", Waits, "| 0/00/00"},
                    {date, "{Ins}507", Waits, " 0/05/0|7"},
                    {date, "{Ins}1231919", Waits, "12/31/9|1", 1},
                    {date, "{Ins}50791{Down}", Forward, " 5/07/91", 0, " 5/07/91"},
                    {date, "{Ins}{Left}9", Waits, "12/31/9|5"},
                    {date, "{Ins}{Ins}0", Waits, " |2/31/05"},
                    {date, "07{Esc}", Waits, "|12/31/05"},
                    {date, "07{Esc}{Esc}", Back, date},
                    {date, "07{Up}", Back, date},
                    {date, "07{F10}", Forward, " 7/31/05"},
                });
}

// at_once is the variable when the editor has ended, stored its value after store_fields. Enter
// writes the day at once, while F10 leaves no_date until store_fields turns the field into 69526.
// That is 7 May 1991, and 3220 days later comes 72746, 29 February 2000. Its year shows as 00 as
// well, but a field left without a change keeps its day and so its century.
TEST(DateEditor, OnADayNumber) {
  const DayNumber leap_day_2000 = 72746;
  const struct {
    DayNumber day;
    std::string keys, shown;
    DayNumber at_once, stored;
  } cases[] = {
      {no_date, "050791{Enter}", " 5/07/91", 69526, 69526},
      {no_date, "050791{F10}", " 5/07/91", no_date, 69526},
      {69526, "13{Enter}", "  /  /  ", no_date, no_date},
      {leap_day_2000, "{Enter}", " 2/29/00", leap_day_2000, leap_day_2000},
      {leap_day_2000, "07{Up}", " 2/29/00", leap_day_2000, leap_day_2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    FieldRig rig;
    DayNumber day = c.day;
    rig.after_input = [&] {
      EXPECT_EQ(day, c.at_once);
      rig.windows.store_fields();
    };
    rig.edit({.place = {1, 1}, .kind = EntryField{}, .picture = D1, .day = &day}, c.keys);
    EXPECT_EQ(rig.shown(8), c.shown);
    EXPECT_EQ(day, c.stored);
  }
}

// The text of whatever is highlighted.
std::string lit(const MemoryPc& pc) {
  std::string text;
  for_each_place(whole_screen, [&](Place place) {
    // The rig's window is blue on grey, so only the bar has this colour.
    if (pc.screen()[place].attribute == grey_on_blue) text += pc.screen()[place].character;
  });
  return text;
}

// Blank items cannot be reached but do count, so TWO in row is item 3. The bar starts on the item
// equal to the variable, or else on the first. In row, Left from the first item goes to the last,
// but Tab past the last leaves forward and ShiftTab before the first leaves back; in column both
// stay and go round. Letters ignore case and leading blanks, so tT moves from ONE to TWO to ten. A
// menu of blanks is passed over and blanks its variable.
TEST(MenuEditor, Keys) {
  const MenuField row{{{{2, 1}, "ONE"}, {{2, 6}, "   "}, {{2, 11}, "TWO"}, {{2, 16}, " ten"}}};
  const MenuField column{{{{2, 1}, "ONE"}, {{4, 1}, "TWO"}, {{6, 1}, "SIX"}}, true};
  const MenuField blank{{{{2, 1}, "  "}}};
  const struct {
    const MenuField& menu;
    std::string value, keys;
    FieldRig::Ending ending;
    std::string lit, stored;
    int chosen = 0, beeps = 0;
  } cases[] = {
      {row, "TWO ", "", Waits, "TWO", "TWO "},
      {row, "ODD ", "{Right}", Waits, "TWO", "ODD "},
      {row, "ODD ", "{Left}", Waits, " ten", "ODD "},
      {row, "ODD ", "tT", Waits, " ten", "ODD "},
      {row, "ODD ", "{End}{ShiftTab*2}x{PgDn}", Waits, "ONE", "ODD ", 0, 2},
      {row, "ODD ", "{Tab}{Enter}", Forward, "", "TWO ", 3},
      {row, "ODD ", "{Tab}{F10}", Forward, "", "ODD "},
      {row, "ODD ", "{Tab*3}", Forward, "", "ODD "},
      {row, "ODD ", "{Down}", Forward, "", "ODD "},
      {row, "ODD ", "{Tab}{Up}", Back, "", "ODD "},
      {row, "TWO ", "{Home}{ShiftTab}", Back, "", "TWO "},
      {column, "", "{Up}", Waits, "SIX", ""},
      {column, "", "{Down*3}{ShiftTab}{Tab}", Waits, "ONE", ""},
      {column, "", "{Left}", Waits, "TWO", ""},
      {column, "", "{Down}{Right}", Waits, "ONE", ""},
      {column, "", "s{Esc}", Back, "", ""},
      {blank, "ODD ", "", Forward, "", "    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    FieldRig rig;
    std::string variable = c.value;
    EXPECT_EQ(rig.edit({{1, 1}, c.menu, text_picture(4), variable}, c.keys), c.ending);
    EXPECT_EQ(lit(rig.pc), c.lit);
    EXPECT_EQ(variable, c.stored);
    EXPECT_EQ(rig.windows.chosen_item(), c.chosen);
    EXPECT_EQ(rig.pc.beeps, c.beeps);
    // While it waits the field shows the item under the bar, and afterwards the stored value. F10
    // ends it without storing, so that case is left out.
    if (!c.keys.ends_with("{F10}")) {
      EXPECT_EQ(rig.shown(4), fitted(c.ending == Waits ? c.lit : c.stored, 4));
    }
  }
}

// Rows count down the columns, so with eight of them Left from 2 wraps to 6, the f. A start on a
// blank row or out of range moves to one with text. Up and Down past the edge both end the field
// forward, with the edge as the stored row: 1 at the top, and 4 below the b although 3 and 4 are
// blank. With wrap the bar goes round instead. Enter and a character set chosen_item; F10 stores
// the row without it.
TEST(PickEditor, Keys) {
  const struct {
    std::string rows;  // one letter each; four to a column
    bool wrap;
    int start;
    std::string keys;
    FieldRig::Ending ending;
    std::string lit;
    int stored, chosen = 0, beeps = 0;
  } cases[] = {
      {" b d", false, 3, "", Waits, "b", 3},
      {"ab d", false, 9, "{Down}{Right}{CtrlHome}", Waits, "d", 9, 0, 1},
      {"ab  ", false, 1, "{End}", Waits, "b", 1},
      {" bcd", false, 4, "{Home}", Waits, "b", 4},
      {"ab  ", false, 2, "{Down}", Forward, "", 4},
      {"abcd", false, 2, "{Up}{Up}", Forward, "", 1},
      {"abcd", false, 2, "{Left}{ShiftTab}", Back, "", 2},
      {"abcd", false, 2, "{Tab}{Esc}", Back, "", 2},
      {"abcd", false, 2, "{Tab}{Enter}", Forward, "", 3, 3},
      {"abcd", false, 2, "x", Forward, "", 2, 2},
      {"abcd", false, 2, "{Down}{F10}", Forward, "", 3},
      {"    ", false, 2, "", Forward, "", 2},
      {"abcdefgh", false, 4, "{Tab}", Waits, "e", 4},
      {"abcdefgh", false, 4, "{Down}", Forward, "", 4},
      {"abcdefgh", false, 2, "{Left}", Waits, "f", 2},
      {"abcdefg ", true, 5, "{Up}", Waits, "g", 5},
      {"abcdefg ", true, 7, "{Tab}", Waits, "a", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows + ' ' + c.keys);
    FieldRig rig;
    // The block's index points here, so this is both the row to start from and the place where the
    // result is stored.
    auto row = static_cast<std::uint8_t>(c.start);
    const RepeatBlock block{4, width_of(c.rows) / 4, 1, 5, &row};
    for (int i = 0; i < block.count(); ++i) {
      rig.window.text(block.repetition({1, 1}, i + 1), c.rows.substr(i, 1));
    }
    EXPECT_EQ(rig.edit({{1, 1}, PickField{block, {1, 1}, c.wrap}}, c.keys), c.ending);
    EXPECT_EQ(lit(rig.pc), c.lit);
    EXPECT_EQ(row, c.stored);
    EXPECT_EQ(rig.windows.chosen_item(), c.chosen);
    EXPECT_EQ(rig.pc.beeps, c.beeps);
  }
}

TEST(PickEditor, WithAVariableOfItsOwn) {
  FieldRig rig;
  std::uint8_t index = 1, row = 2;
  rig.window.text({1, 1}, "x", {}, 4);
  // With a variable of its own the field starts from that and stores there: 2 becomes 3, while
  // index keeps its 1.
  const PickField pick{.block = {.rows = 4, .index = &index}, .bar = {1, 1}, .variable = &row};
  EXPECT_EQ(rig.edit({{1, 1}, pick}, "{Down}{Enter}"), Forward);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(index, 1);
}

TEST(RepeatedField, IsPaintedEverywhereAndTakesInputWhereTheIndexSays) {
  std::uint8_t index = 2;
  const RepeatBlock block{.rows = 3, .index = &index};
  std::string text = "ab";
  FieldRig entry;
  entry.edit({{1, 1}, EntryField{}, text_picture(2), text, white_on_red, {}, {}, {}, block}, "X");
  // The other rows get the field's colour but no text, since the variable holds the value of the
  // index row alone. Below, 4F from column 1 and 71 from column 3 mean two coloured cells and then
  // the window.
  EXPECT_EQ(entry.pc.picture({{1, 1}, {3, 2}}), "\n\nXb\n");
  EXPECT_EQ(entry.pc.screen().cursor.place, (Place{2, 2}));
  for (const int row : {1, 3}) EXPECT_EQ(entry.pc.colours(row), "1:4F 3:71");

  FieldRig menu;
  const MenuField items{{{{1, 1}, "NO", {}, {}, block}, {{1, 4}, "YES", {}, {}, block}}};
  menu.edit({{1, 1}, items}, "{Right}");
  // Unlike the entry field, a repeated menu shows its texts in the other rows too; only the bar is
  // confined to the index row.
  EXPECT_EQ(menu.pc.picture({{1, 1}, {3, 6}}), "\nNO YES\nNO YES\nNO YES");
  EXPECT_EQ(lit(menu.pc), "YES");
  EXPECT_EQ(menu.pc.colours(2), "1:71 4:17 7:71");
}

TEST(KeyWaitField, ShowsItsTextUntilOneKey) {
  const std::pair<std::string, FieldRig::Ending> cases[] = {
      {"", Waits}, {"{Esc}", Back}, {"{Up}", Back}, {"x", Forward}, {"{F10}", Forward}};
  for (const auto& [keys, ending] : cases) {
    FieldRig rig;
    EXPECT_EQ(rig.edit({{1, 1}, KeyWaitField{"Sure?"}}, keys), ending);
    EXPECT_EQ(rig.pc.shows("Sure?"), ending == Waits);
  }
}

TEST(Neighbours, BreakTiesAndFallBackOnDistance) {
  //      0000
  //   111    222
  //   3333333333
  //                  4
  const Area items[] = {row_area({1, 4}, 4), row_area({2, 1}, 4), row_area({2, 7}, 3),
                        row_area({3, 1}, 10), row_area({4, 20}, 1)};
  const std::vector<Neighbours> links = find_neighbours(items, false);
  // Item 0 covers columns 4 to 7 and shares one column with item 1, the 4, and one with item 2,
  // the 7.
  EXPECT_EQ(links[0].down, 2) << "of two equally near, down takes the right one";
  EXPECT_EQ(links[0].up, std::nullopt);
  // Going up from item 3 meets the same pair, and here the left one wins.
  EXPECT_EQ(links[3].up, 1);
  EXPECT_EQ(links[3].down, 4);
  EXPECT_EQ(links[2].right, 1);
  EXPECT_EQ(links[4].right, 2) << "with nothing to the right, the nearest of all";
  // Going round from the top leads to 3, the lowest item that shares a column with 0. Item 4 is
  // lower but lies off to the right.
  EXPECT_EQ(find_neighbours(items, true)[0].up, 3);
}

}  // namespace
}  // namespace varno
