#include "screen/open_window.h"

#include <algorithm>

namespace varno {
namespace {

// Below the input position, else above it, else in the middle.
int top_row(const WindowDeclaration& window, Area input) {
  const int rows = window.size.rows;
  const int above = window.row ? *window.row - 1 : input.place.row;
  if (above + rows <= screen_rows) return above + 1;
  if (rows < above) return above - rows;
  return (screen_rows - rows) / 2 + 1;
}

// Right of the input position, else ending on its first column, else in the middle.
int left_column(const WindowDeclaration& window, Area input) {
  const int columns = window.size.columns;
  const int anchor = std::clamp(window.column.value_or(input.place.column), 1, screen_columns);
  const int left = anchor + (window.column ? 0 : input.size.columns);
  if (left + columns - 1 <= screen_columns) return left;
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
    OpenField field{declared, spot(row_area(declared.place, declared.picture.width),
                                   declared.normal, declared.highlight)};
    field.load_copy();
    console_.paint(field.spot.area, field.spot.normal);
    if (const auto* menu = std::get_if<MenuField>(&declared.kind)) {
      std::vector<Area> areas;
      for (const MenuItem& item : menu->items) {
        field.items.push_back(
            spot(row_area(item.place, width_of(item.text)), item.normal, item.highlight));
        areas.push_back(field.items.back().area);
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

  Attribute colour_at(Place place, Colour own) const {
    const Attribute under = on_screen(place) ? ground_[place].attribute : window_.declared.colour;
    return console_.forced_colour().value_or(own.value_or(under));
  }

  Spot spot(Area area, Colour own_normal, Colour own_highlight) const {
    const Place place = within(window_.origin, area.place);
    const Attribute normal = colour_at(place, own_normal);
    const bool own = own_highlight && !console_.forced_colour();
    return {{place, area.size}, normal, own ? *own_highlight : swapped(normal)};
  }

  Console& console_;
  OpenWindow& window_;
  Frame ground_;  // the window's colour and its painted areas, before any other item
};

}  // namespace

void OpenField::load_copy() {
  const bool is_date = declared.picture.kind == Picture::Kind::Date;
  copy = is_date ? formatted(value(), declared.picture) : value();
}

void OpenField::show(Console& console, std::string_view shown) const {
  console.put(spot.area.place, formatted(shown, declared.picture));
}

void OpenField::paint_items(Console& console) const {
  for (std::size_t index = 0; index < items.size(); ++index) {
    const MenuItem& item = std::get<MenuField>(declared.kind).items[index];
    console.put(items[index].area.place, item.text, items[index].normal);
  }
}

OpenWindow::OpenWindow(Console& console, const WindowDeclaration& declaration)
    : declared(declaration),
      origin{top_row(declaration, console.input_position()),
             left_column(declaration, console.input_position())},
      under(console.save({origin, declaration.size})) {
  ItemPainter painter(console, *this);
  for (const auto& item : declaration.items) std::visit(painter, item);
}

}  // namespace varno
