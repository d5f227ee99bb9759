/*
 * Types keys into the form for one tip and checks the screen, the colours and the bytes that reach
 * the data file. The tests start from the main menu with the key strings of program_test.h; when
 * the keys run out the program ends, and the last screen stays to be examined. An empty file opens
 * straight into the form for a new tip, while a stocked one shows its table first, so what a test
 * stocks decides what its first keys mean.
 */
#include "tests/tips/program_test.h"

namespace varno {
namespace {

using Forms = ProgramTest;

// Record 1 starts after the 437 bytes of the file header and the 5 bytes that precede the record
// in its slot.
std::string first_record(const MemoryPc& pc, const FileDeclaration& file) {
  return pc.files.bytes(std::string(file.path)).substr(437 + 5, file.record_length());
}

TEST_F(Forms, TheAddForm) {
  // Leading blanks are dropped and letters become capitals. The sixth digit completes the date and
  // moves on to the category by itself, so {Right} already shifts the bar from AUDIO to IF.
  run(first_by_model + "  ct-20{Enter}sm 4{Enter}123190{Right}");
  EXPECT_EQ(pc.picture(), R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║   Esc  to EXIT             Record will be Added                 5/07/91      ║
╟─────────────────╥────────────────────╥──────────────────╥────────────────────╢
║  Item No.       ║   Manual No.       ║   Entry Date     ║   Category         ║
║  CT-20          ║   SM 4             ║    12/31/90      ║   IF               ║
╟─────────────────╨────────────────────╨──────────────────╨────────────────────╢
║            AUDIO   IF   MISC   POWER   SWEEP   TUNER/CTRL   VIDEO            ║
║ ╒═════════════╤══════════════════════════════════════════════════════════════╣
║ │  SYMPTOM  : │                                                              ║
║ ╞═════════════╪══════════════════════════════════════════════════════════════╣
║ │  CAUSE    : │                                                              ║
║ ╞═════════════╪══════════════════════════════════════════════════════════════╣
║ │  LOCATION : │                                                              ║
║ ╞═════════════╪══════════════════════════════════════════════════════════════╣
║ │  CHECK    : │                                                              ║
║ ╞═════════════╪══════════════════════════════════════════════════════════════╣
║ │  COMMENTS : │                                                              ║
║ │             │                                                              ║
║ │             │                                                              ║
║ ╘═════════════╧══════════════════════════════════════════════════════════════╣
║                                                                              ║
║          ┌─────────────────────────────────────────────────────────┐         ║
║          │ Ctrl-Enter when finished CHANGING or ADDING information │         ║
║          └─────────────────────────────────────────────────────────┘         ║
╚══════════════════════════════════════════════════════════════════════════════╝)");
  // The text lists a colour at each column where it changes: here columns 4 to 8, around "Esc",
  // have 17 and column 9 returns to 71.
  EXPECT_EQ(pc.colours(2), "1:71 4:17 9:71 24:74 55:71");
  EXPECT_EQ(pc.colours(5), "1:71");
  // "IF" stands in columns 22 and 23, so the bar covers just that word.
  EXPECT_EQ(pc.colours(7), "1:71 22:17 24:71");
  EXPECT_EQ(pc.colours(23), "1:71 14:7F 24:71");
  // A category is chosen with the bar and not typed, so no cursor shows there.
  EXPECT_EQ(pc.screen().cursor.shape, Cursor::Shape::Hidden);
}

// Eight forms, four files by model and by category, are nearly alike; the numbers are the columns
// in which they differ. Each case has a fresh disk, so its tip is record 1.
TEST(FormMembers, DifferInTheirColumnsAndWriteTheirOwnFile) {
  const struct {
    const FileDeclaration& file;
    std::string keys;
    int esc, band, message, today, model, manual, date;
  } cases[] = {
      {tv::CTV, first_by_model, 4, 24, 25, 66, 4, 23, 45},
      {tv::CTV, first_by_category, 3, 26, 26, 66, 3, 24, 45},
      {tv::PRO, second_by_model, 3, 24, 25, 65, 3, 24, 44},
      {tv::PRO, second_by_category, 3, 24, 25, 65, 3, 24, 44},
      {vcr::VCR, first_by_model, 4, 24, 25, 66, 3, 25, 45},
      {vcr::VCR, first_by_category, 3, 26, 26, 66, 3, 25, 45},
      {vcr::CAM, second_by_model, 3, 24, 25, 65, 3, 25, 45},
      {vcr::CAM, second_by_category, 3, 25, 25, 65, 3, 25, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file.prefix) + c.keys);
    // The model field is 12 wide in the TV program's files, which tells the two programs apart
    // here.
    const bool tv = c.file.model_width == 12;
    ProgramRig rig(tv ? tv::KBRAXOLT : vcr::KQUENDOR);
    const MemoryPc& pc = rig.pc;
    // {End} picks the last category. The {Enter} after "3" leaves the last field and saves the
    // tip, and the one after that opens it again from the table, which is why the screen says
    // "Changed" below.
    rig.run(c.keys + "m{Enter}n{Enter}123190{End}{Enter}p{Enter}c{Enter}l{Enter}k{Enter}" +
            "1{Enter}2{Enter}3{Enter}{Enter}");
    const std::string last_category = tv ? "VIDEO" : "OTHER";
    std::string record = fitted("M", c.file.model_width) + fitted("N", c.file.manual_width) +
                         "12/31/90" + fitted(last_category, 15);
    // The VCR program stores the third comment line ahead of the first two, though all three are
    // typed in the same order.
    for (const char first : std::string(tv ? "PCLK123" : "PCLK312"))
      record += fitted({&first, 1}, 60);
    EXPECT_EQ(first_record(pc, c.file), record);

    // The message is centred in 30 columns: "Record will be Changed" has 22 letters, which leaves
    // 4 blanks before it.
    EXPECT_EQ(words_on(pc, 2), screen_line({{c.esc + 1, "Esc  to EXIT"},
                                            {c.message + 4, "Record will be Changed"},
                                            {c.today, " 5/07/91"}}));
    // The band ends where the 30 columns of the message do, but in some forms it starts a column
    // earlier: 24 to 54 for a message at 25.
    EXPECT_THAT(pc.colours(2), testing::EndsWith(' ' + std::to_string(c.band) + ":74 " +
                                                 std::to_string(c.message + 30) + ":71"));
    EXPECT_EQ(words_on(pc, 4), screen_line({{c.model, tv ? "Item No." : "Model No."},
                                            {c.manual, "Manual No."},
                                            {44, "Entry Date"},
                                            {63, "Category"}}));
    EXPECT_EQ(
        words_on(pc, 5),
        screen_line({{c.model, "M"}, {c.manual, "N"}, {c.date, "12/31/90"}, {63, last_category}}));
  }
}

// Fields are turned into capitals as they are passed or saved from, so lower case in the result
// shows which ones were never visited. "{Enter}x{CtrlEnter}" gives "XLD" but leaves "hum". ODD is
// not on the category bar: {Down} passes it unchanged, while saving from that field replaces it
// with AUDIO.
TEST(FormKeys, WriteOrLeave) {
  const Tip old{"old", "ODD", "hum"};
  // Esc goes back one field at a time. {Enter*6} opens the form and reaches the sixth field, so
  // five Escs end on the first and the sixth leaves. After typing in the first field, one Esc
  // still stays in the form.
  const struct {
    std::string keys;
    // A date is required: {CtrlEnter} without one beeps and moves to the date, where "050791" can
    // then be typed. Month 13 is refused as well.
    std::vector<Tip> tips;
    std::string then_shows;
    int beeps = 0;
  } cases[] = {
      {"{CtrlEnter}", {old}, "Record will be Changed"},
      {"{Enter}x{CtrlEnter}", {{"XLD", "ODD", "hum"}}, "LOCATE"},
      {"{Enter*4}{Down}{Enter*7}", {{"OLD", "ODD", "HUM"}}, "LOCATE"},
      {"{Enter*4}{CtrlEnter}", {{"OLD", "AUDIO", "hum"}}, "LOCATE"},
      {"{Enter}x{Enter}y{CtrlEsc}", {old}, "LOCATE"},
      {"{Enter}x{Esc}", {old}, "Record will be Changed"},
      {"{Enter}x{Up}{Esc}", {old}, "LOCATE"},
      {"{Enter*6}{Esc*5}", {old}, "Record will be Changed"},
      {"{Enter*6}{Esc*6}", {old}, "LOCATE"},
      {"{Enter*3}13{CtrlEnter}{Enter}", {old}, "Record will be Changed", 2},
      {"{Ins}n{CtrlEnter}", {old}, "Record will be Added", 1},
      {"{Ins}n{CtrlEnter}050791{CtrlEnter}", {old, {"N", "AUDIO", ""}}, "LOCATE", 1},
      {"{Del}{Up}y{Tab}{Down}{Del}", {old}, "     Press Enter to Delete    ", 4},
      {"{Del}{Esc}", {old}, "LOCATE"},
      {"{Del}x{CtrlEnter}", {}, "Record will be Added", 1},
      {"{Enter}{F1}", {old}, "No help is available", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ProgramRig rig;
    // One stocked tip makes the keys start in the table. Deleting it empties the file, and the
    // form for a new tip opens.
    rig.stock({old});
    rig.run(first_by_model + c.keys);
    std::vector<Tip> stored;
    // tips() audits the file and both keys, so every case also checks that they still agree.
    for (const auto& [number, tip] : rig.tips()) stored.push_back(tip);
    EXPECT_EQ(stored, c.tips);
    EXPECT_TRUE(rig.pc.shows(c.then_shows));
    EXPECT_EQ(rig.pc.beeps, c.beeps);
  }
}

// The number has 128 characters, more than a row of the screen can hold, so the part out of sight
// must survive saving and editing.
TEST_F(Forms, KeepAllOfALongManualNumber) {
  const std::string manual(127, '7');
  // The second step opens and saves the tip untouched; the third types "2" over the leading "1".
  // Only that character may differ in the file, where the manual number follows the 12 bytes of
  // the model.
  run(second_by_model + "m{Enter}1" + manual + "{Enter}050791{CtrlEnter}" + "{Enter}{CtrlEnter}" +
      "{Enter*2}2{CtrlEnter}");
  EXPECT_EQ(first_record(pc, tv::PRO).substr(12, 128), '2' + manual);
}

}  // namespace
}  // namespace varno
