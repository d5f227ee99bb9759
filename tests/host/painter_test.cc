#include "host/painter.h"

#include <gmock/gmock.h>

namespace varno {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Painter, SendsOnlyWhatChangedAndNeverAStoredControlCode) {
  Painter painter(false);
  Frame frame;
  painter.paint(frame);
  EXPECT_EQ(painter.paint(frame), "");

  frame[{2, 3}] = {'\x1b', yellow_on_blue};
  frame[{2, 4}] = {'\x7f', yellow_on_blue};
  frame[{2, 5}] = {'\0', red_on_grey | blink};
  frame.cursor = {{9, 19}, Cursor::Shape::Underline};
  EXPECT_EQ(painter.paint(frame),
            "\x1b[2;3H\x1b[0;93;44m←⌂\x1b[0;31;47;5m \x1b[9;19H\x1b[3 q\x1b[?25h");
}

TEST(Painter, ClipsToASmallTerminalAndUsesNoColourInMonochrome) {
  Painter painter(true);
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
