// A window as its procedure declares it. Places count from 1 at the window's top left cell. An item
// without a colour takes the one that lies under it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/code_page.h"
#include "base/frame.h"
#include "base/picture.h"
#include "base/text.h"
#include "screen/console.h"

namespace varno {

// Makes an item stand several times, numbered column by column.
struct RepeatBlock {
  int count() const { return rows * columns; }
  int current() const { return index != nullptr ? std::clamp<int>(*index, 1, count()) : 1; }
  Place repetition(Place first, int number) const {
    return {first.row + (number - 1) % rows * row_step,
            first.column + (number - 1) / rows * column_step};
  }

  int rows = 1;
  int columns = 1;
  int row_step = 1;
  int column_step = 0;
  std::uint8_t* index = nullptr;  // names the repetition that shows a value or takes input
};

struct Text {
  Place place;
  std::string text;
  Colour colour{};
  RepeatBlock repeat{};
};

struct PaintedArea {
  Area area;
  Attribute colour{};
  RepeatBlock repeat{};
};

// Shows what `Windows::show` gives it, and takes no input.
struct DisplayField {
  Place place;
  Picture picture;
  Colour colour{};
  RepeatBlock repeat{};
};

// The kinds of field.

struct Placeholder {};

struct EntryField {
  bool upper_case = false;
  bool left_justify = false;
  bool auto_advance = false;
  bool overwrite = false;  // whatever the insert mode
  bool insert = false;     // likewise; a date then fills from the right
};

struct MenuItem {
  Place place;
  std::string text;
  Colour normal{};
  Colour highlight{};  // none: the normal colour, swapped
  RepeatBlock repeat{};
};

struct MenuField {
  std::vector<MenuItem> items;
  bool wrap = false;
};

// A bar over the repetitions of a block.
struct PickField {
  RepeatBlock block;
  Size bar;
  bool wrap = false;
  std::uint8_t* variable = nullptr;  // holds the bar's row; none: the block's index variable does
};

struct KeyWaitField {
  std::string text{};
};

// The field that input goes to when it goes back.
struct BackTarget {
  int field = 0;
  bool relative = false;
};

struct Field {
  Place place;
  std::variant<Placeholder, EntryField, MenuField, PickField, KeyWaitField> kind{};
  Picture picture{};        // of an entry field, or of a menu field that shows its value
  TextVariable variable{};  // likewise
  Colour normal{};
  Colour highlight{};  // none: the normal colour, swapped
  std::string_view help_topic{};
  std::optional<BackTarget> back_target{};
  RepeatBlock repeat{};
  DayNumber* day = nullptr;  // of a date field, in place of `variable`
};

struct WindowDeclaration {
  using Item = std::variant<Text, PaintedArea, DisplayField, Field>;

  // Fields are numbered from 1 in the order in which they are added.
  void add(Item item) { items.push_back(std::move(item)); }

  // A text, on `rows` rows one below the other.
  void text(Place place, std::string_view words, Colour ink = {}, int rows = 1) {
    add(Text{place, std::string(words), ink, {.rows = rows}});
  }
  void text(Place place, Glyphs picture, Colour ink = {}, int rows = 1) {
    text(place, picture.bytes(), ink, rows);
  }

  // A line from edge to edge, drawn from its left, middle and right piece.
  void across(int first_row, Glyphs pieces, Colour ink = {}, int rows = 1) {
    text({first_row, 1}, pieces.stretched(size.columns), ink, rows);
  }

  Size size = screen_size;
  std::optional<int> row{};  // none: beside the input position
  std::optional<int> column{};
  Attribute colour = grey_on_black;
  std::string_view help_topic{};
  std::vector<Item> items{};
};

}  // namespace varno
