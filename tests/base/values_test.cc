/*
 * Checks conversions of small values: dates to day numbers and back, pictures, centring, code page
 * bytes to glyphs and back, display attributes, and error texts. Dates, pictures and attributes
 * are tables of inputs with the expected results, so a new case there is one more row. Two loops
 * cover whole ranges instead: the day numbers from 4 to 109211 and the bytes from 1 to 255.
 */
#include <gtest/gtest.h>

#include "base/attribute.h"
#include "base/code_page.h"
#include "base/error.h"
#include "base/picture.h"
#include "base/text.h"

namespace varno {
namespace {

TEST(Dates, CountDaysFrom1801To2099) {
  // The number 0 means no such date. Year 91 counts as 1991, and 29 February of year 0 is refused
  // because 1900 was no leap year. Day 257 would pass for day 1 if it were cut to a byte.
  const struct {
    Date date;
    DayNumber number;
  } cases[] = {
      {{1801, 1, 1}, 4},   {{91, 5, 7}, 69526}, {{2000, 2, 29}, 72746}, {{2099, 12, 31}, 109211},
      {{1800, 12, 31}, 0}, {{2100, 1, 1}, 0},   {{0, 2, 29}, 0},        {{1991, 13, 1}, 0},
      {{1991, 4, 31}, 0},  {{1991, 0, 1}, 0},   {{1991, 1, 257}, 0},
  };
  for (const auto& [date, number] : cases) EXPECT_EQ(day_number(date), number) << date.year;
  // ASSERT stops at the first bad day, where EXPECT could print a hundred thousand lines.
  for (DayNumber number = 4; number <= 109211; ++number) {
    ASSERT_EQ(day_number(date_of(number).value()), number);
  }
}

TEST(Pictures, ShowValuesInTheirWidth) {
  // Typed text is checked as a date too: "02/29/00" falls in 1900 and shows as an empty date. A
  // number too wide for its picture turns to stars, while text is cut.
  const struct {
    Value value;
    Picture picture;
    std::string_view shown;
  } cases[] = {
      {69526, D1, " 5/07/91"},
      {72746, D1, " 2/29/00"},
      {0, D1, "  /  /  "},
      {109212, D1, "  /  /  "},
      {"12/31/05", D1, "12/31/05"},
      {"02/29/00", D1, "  /  /  "},
      {"1x/01/91", D1, "  /  /  "},
      {"        ", D1, "  /  /  "},
      {0, date_display_picture, "        "},
      {69526, date_display_picture, " 5/07/91"},
      {7, number_picture(3), "  7"},
      {999, number_picture(3), "999"},
      {1000, number_picture(3), "***"},
      {"ABCDE", text_picture(3), "ABC"},
      {"A", text_picture(3), "A  "},
  };
  for (const auto& [value, picture, shown] : cases) EXPECT_EQ(formatted(value, picture), shown);
}

TEST(Text, CentringPutsTheOddBlankFirst) {
  // Outer blanks of the input do not count: "abc" leaves three blanks in a width of 6, two before
  // it and one after.
  EXPECT_EQ(centred(" abc    ", 6), "  abc ");
  EXPECT_EQ(centred("ab", 6), "  ab  ");
  EXPECT_EQ(centred("   ", 4), "    ");
}

TEST(CodePage, EveryByteHasAGlyphThatIsNoControlAndReadsBack) {
  for (int byte = 1; byte < 256; ++byte) {
    std::string utf8;
    append_glyph(utf8, static_cast<char>(byte));
    std::string_view rest = utf8;
    EXPECT_EQ(take_utf8(rest), static_cast<char>(byte));
    const char32_t glyph = glyph_of(static_cast<char>(byte));
    EXPECT_TRUE(glyph >= 0xA0 || (glyph >= ' ' && glyph < 0x7F)) << byte;
  }
  EXPECT_EQ(Glyphs(u8"╔═►▒").bytes(), "\xC9\xCD\x10\xB1");
}

TEST(Attributes, MapForAMonochromeDisplay) {
  // The low four bits are the foreground and the next three the background. Equal colours, as in
  // 0x11, give 0x00, and the top bit survives: 0xCF becomes 0x8F.
  const std::pair<int, int> cases[] = {{0x01, 0x01}, {0x17, 0x07}, {0x1E, 0x0F}, {0x7F, 0x78},
                                       {0x71, 0x70}, {0x20, 0x70}, {0x11, 0x00}, {0x77, 0x00},
                                       {0x19, 0x0F}, {0x28, 0x0F}, {0xCF, 0x8F}};
  for (const auto& [colour, mapped] : cases) {
    EXPECT_EQ(bits_of(monochrome(static_cast<Attribute>(colour))), mapped) << colour;
  }
}

TEST(Errors, HaveTextsUpTo67) {
  EXPECT_EQ(error_text(ErrorCode::None), "");
  EXPECT_EQ(error_text(ErrorCode::RecordNotAvailable), "RECORD NOT AVAILABLE");
  EXPECT_EQ(error_text(ErrorCode::FileOpenedReadOnly), "FILE OPENED READ-ONLY");
  EXPECT_EQ(error_text(ErrorCode{68}), "UNKNOWN ERROR");
}

}  // namespace
}  // namespace varno
