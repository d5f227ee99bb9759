#include "screen/console.h"

#include <cstdlib>

#include "base/fatal_error.h"
#include "base/text.h"

namespace varno {
namespace {

constexpr std::chrono::minutes blanker_delay{10};

}  // namespace

void Console::set_text_colour(std::optional<int> foreground, std::optional<int> background,
                              std::optional<int> border) {
  if (border) frame_.border = *border & 15;
  if (foreground || background) {
    const int ink = foreground.value_or(light_grey);
    const auto colour = static_cast<Attribute>((background.value_or(black) & 7) << 4 | (ink & 15));
    forced_colour_ = (ink & 16) != 0 ? colour | blink : colour;
  } else if (!border) {
    forced_colour_.reset();
  }
}

void Console::clear_area(int row, int column, std::optional<int> rows, std::optional<int> columns) {
  input_position_ = {
      {row, column},
      {rows.value_or(screen_rows - row + 1), columns.value_or(screen_columns - column + 1)}};
  fill(input_position_, ' ', forced_colour_);
}

void Console::write_at(std::optional<int> row, std::optional<int> column, Value value,
                       std::optional<Picture> picture) {
  const std::string text = picture ? formatted(value, *picture) : as_text(value);
  const Place place{row.value_or(input_position_.place.row),
                    column.value_or(input_position_.place.column)};
  put(place, text, forced_colour_);
  input_position_ = row_area(place, width_of(text));
}

void Console::scroll_rect(Area area, int count) {
  if (count == 0 || std::abs(count) > screen_rows) count = 1;
  const Frame before = frame_;
  for_each_place(area, [&](Place place) {
    const Place source{place.row + count, place.column};
    const int line = source.row - area.place.row;
    if (line >= 0 && line < area.size.rows && on_screen(source)) {
      frame_[place].character = before[source].character;
    } else {
      put(place, " ", forced_colour_);
    }
  });
  input_position_ = area;
}

void Console::sound_tone(int hertz, int hundredths) {
  if (hertz < 0) {
    sound_on_ = hundredths != 0;
    return;
  }
  if (!sound_on_) return;
  const Ticks length(hundredths * 10 / 55);
  if (hertz < 100) {
    pc_.speaker.pause(length);
  } else {
    pc_.speaker.sound(hertz, length);
  }
}

void Console::put(Place place, std::string_view text, Colour colour) {
  const Area area = row_area(place, width_of(text));
  for_each_place(area, [&](Place at) { frame_[at].character = text[at.column - place.column]; });
  if (colour) paint(area, *colour);
}

void Console::fill(Area area, char character, Colour colour) {
  for_each_place(area, [&](Place place) { frame_[place].character = character; });
  if (colour) paint(area, *colour);
}

void Console::paint(Area area, Attribute attribute) {
  const Attribute shown = mapped(attribute);
  for_each_place(area, [&](Place place) { frame_[place].attribute = shown; });
}

void Console::set_cell(Place place, Cell cell) {
  if (on_screen(place)) frame_[place] = cell;
}

SavedArea Console::save(Area area) const {
  SavedArea saved{area, {}};
  for_each_place(area, [&](Place place) { saved.cells.push_back(frame_[place]); });
  return saved;
}

void Console::restore(const SavedArea& saved) {
  auto cell = saved.cells.begin();
  for_each_place(saved.area, [&](Place place) { frame_[place] = *cell++; });
}

bool Console::is_blank(Area area) const {
  bool blank = true;
  for_each_place(area, [&](Place place) { blank = blank && frame_[place].character == ' '; });
  return blank;
}

Key Console::wait_for_key() { return wait(Keyboard::CtrlBreak::Ignore).value_or(Key::None); }

std::optional<Key> Console::wait_for_key_or_ctrl_break() {
  return wait(Keyboard::CtrlBreak::Watch);
}

std::optional<Key> Console::wait(Keyboard::CtrlBreak ctrl_break) {
  using Wake = Keyboard::Wake;
  while (true) {
    flush();
    Wake wake = pc_.keyboard.wait(blanker_delay, ctrl_break);
    const bool dark = wake == Wake::Timeout;
    if (dark) {
      pc_.display.show(Frame{});
      wake = pc_.keyboard.wait(std::nullopt, ctrl_break);
    }
    if (wake == Wake::SystemBreak) throw ProgramEnd{};
    if (wake == Wake::CtrlBreak && take_ctrl_break()) return std::nullopt;
    const Key key = pc_.keyboard.take();
    if (!dark) return key;  // the key that wakes the display does nothing else
  }
}

bool Console::take_ctrl_break() {
  const bool pressed = pc_.keyboard.take_ctrl_break();
  if (pc_.keyboard.system_break()) throw ProgramEnd{};
  return pressed;
}

}  // namespace varno
