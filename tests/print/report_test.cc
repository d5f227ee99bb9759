/*
 * Prints a two-line section through a small paged report and compares the bytes sent, the line and
 * page counters and the error code.
 */
#include "print/report.h"

#include <gtest/gtest.h>

#include "tests/support/memory_pc.h"

namespace varno {
namespace {

// Pages of a one-line header, five body lines and a one-line footer; the body section takes two.
struct Paging : testing::Test {
  Paging() { body.bytes("b\n\n"); }

  MemoryPc pc;
  OpenFileList open_files;
  ErrorCode error_code = ErrorCode::None;
  std::int16_t line = 0;
  std::int16_t page = 0;
  Section body;
  // Keeps pointers to line and page, and the footer reads page as it prints, so this must be
  // declared after them.
  Report report{{pc.pc.printer, open_files, error_code},
                {&line, &page, 5, Section().bytes("H\n"),
                 Section().field(0, number_picture(1), [this] { return int{page}; }).bytes("\n")}};
};

TEST_F(Paging, BreaksOnlyWhenASectionDoesNotFit) {
  report.REPORT_PRINT(body);
  report.REPORT_OPEN();
  report.REPORT_PRINT(body);
  EXPECT_EQ(std::pair(line, page), (std::pair<std::int16_t, std::int16_t>(6, 1)));
  report.REPORT_PRINT(body);
  report.REPORT_CLOSE();
  report.REPORT_CLOSE();
  EXPECT_EQ(pc.printed, "H\nb\n\nb\n\n\r\n1\nH\nb\n\n\r\n\n\n2\n");
  EXPECT_EQ(line, 8);
  EXPECT_TRUE(open_files.files().empty());
}

TEST_F(Paging, AFailedWriteEndsThatStepOnly) {
  std::string_view refused = "H\n";
  pc.on_print = [&](std::string_view bytes) {
    return bytes == refused ? DosError{ErrorCode::AccessDenied} : DosError{};
  };
  report.REPORT_OPEN();
  EXPECT_EQ(line, 1);
  refused = "\n";
  // The third section needs a page break, whose first line feed is refused, so neither footer nor
  // section follows.
  for (int section = 1; section <= 3; ++section) {
    report.REPORT_PRINT(body);
    EXPECT_EQ(error_code, section < 3 ? ErrorCode::None : ErrorCode::AccessDenied);
  }
  EXPECT_EQ(pc.printed, "b\n\nb\n\n\r");
  EXPECT_EQ(page, 1);
}

}  // namespace
}  // namespace varno
