/*
 * Compares the bytes sent to the printer with pages built here from header(), detail() and
 * footer() pieces, then disturbs a report with keys, Ctrl-Break and printer faults. The page
 * layout is pinned down first, byte for byte, and the later tests build on those pieces.
 * InterruptedReport hooks the moment when the second of four tips is printed, so what follows in
 * the output shows how the program reacted.
 */
#include "tests/tips/program_test.h"

namespace varno {
namespace {

using Reports = ProgramTest;

const std::string print_all = "p{Enter}{Enter}";

// The line feed comes before the text, so a line is complete when the next one begins.
std::string line(const std::string& text) { return "\n\r" + text; }

const std::string header = line(std::string(31, ' ') + "CTV Service Report") +
                           line(std::string(37, ' ') + "by Item") + "\n\n\r\r";

// One tip moves the paper 17 lines: 16 lines of text and rules, and the line feed at the end.
std::string detail(int number) {
  const std::string thick = line(std::string(79, '='));
  const std::string thin = line(std::string(79, '-'));
  const auto text = [](const std::string& start) { return line(fitted(start, 77)); };
  return thick + line("ITEM                  MANUAL NO.           DATE               CATEGORY") +
         text(model_name(number) + "                                     5/07/91             IF") +
         thick + text("SYMPTOM        : TIP " + std::to_string(number)) + thin +
         text("CAUSE          :") + thin + text("LOCATION       :") + thin +
         text("CHECK          :") + thin + text("COMMENTS       :") + text("               :") +
         text("               :") + thick + "\n\r\r";
}

// `fill` is the number of line feeds that push the footer to its fixed place near the foot of the
// page.
std::string footer(int fill, char page) {
  return '\r' + std::string(fill, '\n') + "\n\rVarno BRAXOLT Program               PAGE   " + page +
         "                          5/07/91\n\r\n\r\f\r\r";
}

// A page has 54 lines to fill and a tip takes 17, so the footer needs 54, 37, 20 or 3 line feeds
// after none to three tips. A fourth tip starts a page. The end of a report sends one more '\r'
// before the footer than a page break does, and exactly three tips must not bring out an empty
// second page.
TEST(ReportBytes, ThreeTipsToAPage) {
  ASSERT_EQ(detail(1).size(), 1274);
  ASSERT_EQ(footer(0, '1').size(), 1 + 86);
  const std::string three = detail(1) + detail(2) + detail(3);
  const std::pair<int, std::string> cases[] = {
      {0, '\r' + footer(54, '1')},
      {1, detail(1) + '\r' + footer(37, '1')},
      {3, three + '\r' + footer(3, '1')},
      {4, three + footer(3, '1') + header + detail(4) + '\r' + footer(37, '2')},
  };
  for (const auto& [count, after_header] : cases) {
    ProgramRig rig;
    rig.stock_numbered(count);
    // The menu returns with its bar on the same report, so the extra {Enter} prints it again. The
    // second copy must be identical, with pages counted from 1.
    rig.run(print_all + "{Enter}");
    const std::string once = '\r' + header + after_header;
    EXPECT_EQ(rig.pc.printed, once + once) << count;
    EXPECT_EQ(rig.pc.print_jobs, 2);
  }
}

TEST(ReportMembers, DifferInTheirTextsAndColumns) {
  const Label titles[] = {{31, "CTV Service Report"},
                          {30, "PROJO Service Report"},
                          {31, "VCR Service Report"},
                          {28, "Camcorder Service Report"}};
  const FileDeclaration* files[] = {&tv::CTV, &tv::PRO, &vcr::VCR, &vcr::CAM};
  const Label subtitles[2][4] = {{{31, "for Specific Item"},
                                  {30, "for Specific Category"},
                                  {37, "by Item"},
                                  {35, "by Category"}},
                                 {{31, "for Specific Model"},
                                  {30, "for Specific Category"},
                                  {34, "by Model No."},
                                  {35, "by Category"}}};
  // For each file: by model, by category.
  const int dates[4][2] = {{41, 42}, {41, 41}, {42, 42}, {42, 42}};
  const int pages[4][2] = {{41, 42}, {41, 41}, {41, 42}, {41, 42}};

  // The number encodes the report: the file is member / 4, the remainder picks specific or whole,
  // and odd ones go by category. Member 7 is file 1, whole, by category.
  for (int member = 0; member < 16; ++member) {
    SCOPED_TRACE(member);
    const int file = member / 4;
    const bool vcr = file >= 2, whole = member % 4 >= 2, by_category = member % 2 == 1;
    const std::string table =
        std::string(file % 2 ? "{Down}" : "") + (by_category ? first_by_category : first_by_model);
    // The Print Options Menu lists two reports for the first file and then two for the second, so
    // member 7 needs 1 * 2 + 1 = 3 steps down.
    const std::string item = std::to_string(file % 2 * 2 + by_category);
    ProgramRig rig(vcr ? vcr::KQUENDOR : tv::KBRAXOLT);
    // The date moves on by itself when full, so the five {Enter}s pass the category and four text
    // fields to reach the comments.
    rig.run(table + "m{Enter}123456789abcdef{Enter}123190{Enter*5}1{Enter}2{Enter}3{Enter}" +
            (whole ? "{Esc*2}p{Enter}{Down*" + item + "}{Enter}" : "{F10}"));
    EXPECT_EQ(rig.tips(*files[file]).size(), 1);

    const auto expect_line = [&](const std::vector<Label>& labels, std::size_t width) {
      // The line feed after the text makes the width count: a line with too few or too many blanks
      // at its end does not match.
      EXPECT_THAT(rig.pc.printed, testing::HasSubstr(line(line_of(labels, width, 0)) + '\n'));
    };
    for (const Label& label : {titles[file], subtitles[vcr][member % 4]}) {
      expect_line({label}, label.column + label.text.size());
    }
    expect_line({{0, vcr     ? "MODEL NO."
                     : whole ? "ITEM"
                             : "ITEM NO."},
                 {22, "MANUAL NO."},
                 {43, "DATE"},
                 {62, "CATEGORY"}},
                70);
    expect_line({{0, "M"},
                 {22, vcr ? "12345678" : "123456789ABC"},
                 {dates[file][by_category], "12/31/90"},
                 {62, "AUDIO"}},
                77);
    expect_line({{0, vcr ? "Varno QUENDOR Program" : "Varno BRAXOLT Program"},
                 {pages[file][by_category] - 5, "PAGE   1"},
                 {69, " 5/07/91"}},
                77);
    // The lines must come out in the order typed, although the VCR files store the third one
    // first.
    EXPECT_THAT(rig.pc.printed, testing::ContainsRegex("COMMENTS +: 1 +\n\r +: 2 +\n\r +: 3 "));
  }
}

TEST_F(Reports, F10PrintsTheWholeGroupWhateverItsCase) {
  stock({{"A"}, {"ab", "", "ONE"}, {"AB", "", "TWO"}, {"Ab", "", "THREE"}, {"ABC", "", "OTHER"}});
  // The bar stands on "AB", the second of the three equal models, so the report must go back to
  // the start of the group. "ABC" merely begins alike and is left out.
  run(first_by_model + "{Down*2}{F10}");
  EXPECT_THAT(pc.printed, testing::ContainsRegex(": ONE .*: TWO .*: THREE .*PAGE   1"));
  EXPECT_THAT(pc.printed, testing::Not(testing::HasSubstr("OTHER")));
}

struct InterruptedReport : ProgramTest {
  // `event` happens as the second of four tips goes to the printer.
  void print_with(const std::function<DosError()>& event, const std::string& keys = "") {
    // A test may call this twice, and without an empty disk the four tips would be added to the
    // earlier ones.
    pc.files.put_all({});
    pc.printed.clear();
    stock_numbered(4);
    // A tip reaches the printer in a single call, so comparing the bytes is enough to recognise
    // the second.
    pc.on_print = [&](std::string_view bytes) { return bytes == detail(2) ? event() : DosError{}; };
    exit_code = run(print_all + keys);
  }

  const std::string start = '\r' + header + detail(1);
  int exit_code = -1;
};

TEST_F(InterruptedReport, CtrlEscEndsThePageAndOtherKeysAreLost) {
  // If "e" and {Enter} were kept, they would choose the menu's exit once the report stops.
  print_with([&] { return pc.type_ahead("e{Enter}{CtrlEsc}"), DosError{}; });
  // The tip being printed is finished, and the footer follows after 54 - 2 * 17 = 20 line feeds.
  EXPECT_EQ(pc.printed, start + detail(2) + footer(20, '1'));
  EXPECT_EQ(pc.print_jobs, 1);
  EXPECT_TRUE(pc.shows("Color TV by Item"));
}

TEST_F(InterruptedReport, KeysTypedWhileItsEndGoesOutAreLostToo) {
  // Two of them would leave the print menu if they were still waiting after the report.
  pc.on_finish_job = [&] { pc.type_ahead("{CtrlEsc*2}"); };
  for (const char* meanwhile : {"", "{CtrlEsc}"}) {
    print_with([&] { return pc.type_ahead(meanwhile), DosError{}; });
    EXPECT_TRUE(pc.shows("Color TV by Item")) << meanwhile;
  }
}

TEST_F(InterruptedReport, CtrlBreakOffersToQuit) {
  const auto ctrl_break = [&] { return pc.raise_ctrl_break(), DosError{}; };
  // {Esc} quits at once, without a footer and with exit code 0, where leaving by the main menu
  // gives 255. {Enter} below lets the report run to its end.
  print_with(ctrl_break, "{Esc}");
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(pc.printed, start + detail(2));
  print_with(ctrl_break, "{Enter}");
  EXPECT_TRUE(pc.printed.ends_with(detail(4) + '\r' + footer(37, '2')));
}

TEST_F(InterruptedReport, APrinterFaultIsPutToTheUser) {
  int tries = 0;
  const auto fault = [&] {
    const CriticalError error{
        CriticalError::Kind::Device, CriticalError::Cause::OutOfPaper, {}, {}, "PRN"};
    // Counts the attempts: "r" twice raises `tries` to 3, and "i" ends the loop.
    for (tries = 1; pc.critical_errors.should_retry(error);) ++tries;
    return DosError{};
  };
  print_with(fault, "rri");
  EXPECT_EQ(tries, 3);
  EXPECT_TRUE(pc.printed.ends_with(footer(37, '2')));
  print_with(fault, "a");
  EXPECT_TRUE(pc.shows("Printer out of paper"));
  // After "a" the second tip is not printed, and no footer follows.
  EXPECT_EQ(pc.printed, start);
}

}  // namespace
}  // namespace varno
