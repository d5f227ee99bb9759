/*
 * Opens a window: finds its place from the declaration or the input position, saves what it will
 * cover, and paints it. `ItemPainter` lays down the ground and the painted areas first, then takes
 * the other items in declared order and collects the fields with their spots on the screen. The
 * `OpenField` methods carry values between a field's variable, its copy and the screen.
 */
#include "screen/open_window.h"

#include <algorithm>

namespace varno {
namespace {

// Below the input position, else above it, else in the middle.
int top_row(const WindowDeclaration& window, Area input) {
  const int rows = window.size.rows;
  // The row just above the window: a declared row 5 starts it on 5, while input on row 5 starts it
  // on 6, clear of the input.
  const int above = window.row ? *window.row - 1 : input.place.row;
  if (above + rows <= screen_rows) return above + 1;
  // With 25 rows, 8 rows do not fit below input on row 20, so they take 12 to 19.
  if (rows < above) return above - rows;
  return (screen_rows - rows) / 2 + 1;
}

// Right of the input position, else ending on its first column, else in the middle.
int left_column(const WindowDeclaration& window, Area input) {
  const int columns = window.size.columns;
  const int anchor = std::clamp(window.column.value_or(input.place.column), 1, screen_columns);
  const int left = anchor + (window.column ? 0 : input.size.columns);
  if (left + columns - 1 <= screen_columns) return left;
  // With 80 columns, a window 30 wide anchored on 70 takes 41 to 70.
  if (columns <= anchor) return anchor - columns + 1;
  return (screen_columns - columns) / 2 + 1;
}

class ItemPainter {
 public:
  ItemPainter(Console& console, OpenWindow& window) : console_(console), window_(window) {
    const WindowDeclaration& declared = window.declared;
    console.fill(window.under.area, ' ', console.forced_colour().value_or(declared.colour));
    for (const auto& item : declared.items) {
      const auto* painted = std::get_if<PaintedArea>(&item);
      if (painted == nullptr) continue;
      for (const Place place : places(painted->area.place, painted->repeat)) {
        console.paint({place, painted->area.size}, colour_at(place, painted->colour));
      }
    }
    // Taken before any other item is drawn, so an item without its own colour takes that of the
    // ground, not of a text drawn earlier.
    ground_ = console.frame();
  }

  void operator()(const PaintedArea& /*done first*/) {}

  void operator()(const Text& text) {
    for (const Place place : places(text.place, text.repeat)) {
      console_.put(place, text.text, colour_at(place, text.colour));
    }
  }

  void operator()(const DisplayField& field) {
    for (const Place place : places(field.place, field.repeat)) {
      console_.paint(row_area(place, field.picture.width), colour_at(place, field.colour));
    }
  }

  void operator()(const Field& declared) {
    // The field keeps a reference to its declaration, which must therefore outlive the window.
    OpenField field{declared, spots_of(declared, declared.picture.width)};
    field.set_copy(field.content());
    for (const Spot& spot : field.spots.all) console_.paint(spot.area, spot.normal);
    if (const auto* menu = std::get_if<MenuField>(&declared.kind)) {
      std::vector<Area> areas;
      for (const MenuItem& item : menu->items) {
        field.items.push_back(spots_of(item, width_of(item.text)));
        // The first repetition stands for all, so the block must have at least one.
        areas.push_back(field.items.back().all.front().area);
      }
      field.neighbours = find_neighbours(areas, menu->wrap);
      field.paint_items(console_);
    }
    window_.fields.push_back(std::move(field));
  }

 private:
  std::vector<Place> places(Place first, const RepeatBlock& repeat) const {
    std::vector<Place> all;
    for (int number = 1; number <= repeat.count(); ++number) {
      all.push_back(within(window_.origin, repeat.repetition(first, number)));
    }
    return all;
  }

  // A forced colour goes before the item's own, and that before the one under it. A place off the
  // screen has no cell to read, so the window's colour stands in.
  Attribute colour_at(Place place, Colour own) const {
    const Attribute under = on_screen(place) ? ground_[place].attribute : window_.declared.colour;
    return console_.forced_colour().value_or(own.value_or(under));
  }

  // Of a field or a menu item.
  Spots spots_of(const auto& item, int width) const {
    // Under a forced colour a declared highlight is ignored and the swapped colour is used.
    const bool own = item.highlight && !console_.forced_colour();
    Spots spots{item.repeat};
    for (const Place place : places(item.place, item.repeat)) {
      const Attribute normal = colour_at(place, item.normal);
      spots.all.push_back(
          {row_area(place, width), normal, own ? *item.highlight : swapped(normal)});
    }
    return spots;
  }

  Console& console_;
  OpenWindow& window_;
  Frame ground_;  // the window's colour and its painted areas, before any other item
};

}  // namespace

Value OpenField::content() const {
  if (declared.picture.kind != Picture::Kind::Date) return value();
  if (declared.day == nullptr) return read_date(value());
  // A day number that is no valid date counts as no date.
  return date_of(*declared.day) ? *declared.day : no_date;
}

// A day number is kept both as formatted text and as itself; any other value resets `day_copy` to
// `no_date`.
void OpenField::set_copy(Value from) {
  const auto* day = std::get_if<DayNumber>(&from);
  copy = day != nullptr ? formatted(from, declared.picture) : as_text(from);
  day_copy = day != nullptr ? *day : no_date;
}

void OpenField::store_copy() const {
  assign(declared.variable, copy);
  if (declared.day != nullptr) *declared.day = day_copy;
}

void OpenField::show(Console& console, Value shown) const {
  console.put(spot().area.place, formatted(shown, declared.picture));
}

void OpenField::paint_items(Console& console) const {
  for (std::size_t index = 0; index < items.size(); ++index) {
    const MenuItem& item = std::get<MenuField>(declared.kind).items[index];
    for (const Spot& spot : items[index].all) console.put(spot.area.place, item.text, spot.normal);
  }
}

// Members are initialised in the order of their declaration: `origin` comes before `under`, which
// needs it, and the screen is saved before the painter covers it.
OpenWindow::OpenWindow(Console& console, const WindowDeclaration& declaration)
    : declared(declaration),
      origin{top_row(declaration, console.input_position()),
             left_column(declaration, console.input_position())},
      under(console.save({origin, declaration.size})) {
  // Building the painter already does the first pass; the visits then add fields in declared
  // order, which gives them their numbers.
  ItemPainter painter(console, *this);
  for (const auto& item : declaration.items) std::visit(painter, item);
}

}  // namespace varno
