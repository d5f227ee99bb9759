/*
 * Draws a help topic over the screen and lets the reader move among its links. The constructor
 * finds the place, mixes each cell with the screen, and builds the links from the result, so that
 * their colours and hot letters match what is shown. `links_` and `neighbours_` run in the same
 * order, and `selected_` is an index into both. `read_key` lights the link only while it waits, so
 * `move_selection` just changes the index and the next `read_key` lights the new link.
 */
#include "screen/help_page.h"

#include <algorithm>

#include "base/text.h"

namespace varno {
namespace {

// Along one axis: after the input position, else before it, else in the middle.
int beside(int position, int extent, int length, int screen_length) {
  // A position off the screen counts as 1. On an axis of 80, position 70 with extent 5 and length
  // 20 does not fit after it, so the page takes 50 to 69.
  if (position < 1 || position > screen_length) position = 1;
  if (position + extent + length - 1 <= screen_length) return position + extent;
  if (position - length >= 1) return position - length;
  return screen_length / 2 + 1 - length / 2;
}

// The swap comes first, so the added bits are set on the swapped attribute and are not themselves
// swapped.
Attribute changed_by(Attribute attribute, std::uint8_t flags) {
  if ((flags & help_flag::swap) != 0) attribute = swapped(attribute);
  if ((flags & help_flag::add_intensity) != 0) attribute = attribute | intensity;
  if ((flags & help_flag::add_blink) != 0) attribute = attribute | blink;
  return attribute;
}

}  // namespace

HelpPage::HelpPage(Console& console, const HelpTopic& topic, std::size_t selected)
    : console_(console), short_link_(topic.short_link) {
  const auto [input, input_size] = console.input_position();
  const Place origin = topic.fixed_place.value_or(
      Place{beside(input.row, 1, topic.size.rows, screen_rows),
            beside(input.column, input_size.columns, topic.size.columns, screen_columns)});

  // A copy that takes the cells as shown, since `link_shown` must read mixed and mapped colours,
  // not those of the file.
  HelpTopic drawn = topic;
  auto cell = drawn.cells.begin();
  for_each_place({{1, 1}, topic.size}, [&](Place on_page) {
    // The iterator keeps step with the places row by row, the order that `cell_at` counts in. The
    // cell must be worked out before it is set, because a transparent one reads what stands there.
    const Place place = within(origin, on_page);
    cell->cell = cell_shown(*cell, place);
    console.set_cell(place, cell->cell);
    ++cell;
  });

  std::vector<Area> areas;
  for (const HelpLink& link : topic.links) {
    links_.push_back(link_shown(link, drawn, origin));
    areas.push_back(links_.back().area);
  }
  neighbours_ = find_neighbours(areas, true);
  // Without links, `size() - 1` would wrap round to a huge index; `selected_` stays 0 then.
  if (!links_.empty()) selected_ = std::min(selected, links_.size() - 1);
}

Cell HelpPage::cell_shown(const HelpCell& source, Place place) const {
  Cell cell = source.cell;
  if ((source.flags & help_flag::transparent) != 0 && on_screen(place)) {
    const Cell under = console_.frame()[place];
    if (cell.character == ' ') cell.character = under.character;
    if ((source.flags & help_flag::keeps_attribute) == 0) {
      cell.attribute = changed_by(under.attribute, source.flags);
    }
  }
  // Mapping the unreversed colours keeps a reversed cell reversed on a monochrome display.
  cell.attribute = (source.flags & help_flag::swap) != 0
                       ? swapped(console_.mapped(swapped(cell.attribute)))
                       : console_.mapped(cell.attribute);
  return cell;
}

HelpPage::Link HelpPage::link_shown(const HelpLink& source, const HelpTopic& drawn,
                                    Place origin) const {
  // A blank hot letter stands for the first character drawn in the link that is not a blank: an
  // area showing "  Next" gives N.
  char letter = source.hot_letter;
  for_each_place(source.area, [&](Place place) {
    if (letter == ' ') letter = drawn.cell_at(place).cell.character;
  });
  // The first cell's colour serves for the whole link, which `paint` sets in one attribute.
  const Attribute normal = drawn.cell_at(source.area.place).cell.attribute;
  const bool own = (source.flags & help_flag::own_attribute) != 0;
  const Attribute lit = console_.mapped(own ? source.selected : changed_by(normal, source.flags));
  // A lit link that looks like an unlit one could not be found, so it is swapped instead.
  return {.area = {within(origin, source.area.place), source.area.size},
          .normal = normal,
          .lit = lit == normal ? swapped(normal) : lit,
          .hot_letter = upper(letter),
          .target = source.target};
}

Key HelpPage::read_key() {
  if (links_.empty()) return console_.wait_for_key();
  const Link& link = links_[selected_];
  paint(link, link.lit);
  const Key key = console_.wait_for_key();
  paint(link, link.normal);
  return key;
}

void HelpPage::paint(const Link& link, Attribute attribute) {
  for_each_place(link.area, [&](Place place) {
    console_.set_cell(place, {console_.frame()[place].character, attribute});
  });
}

std::optional<std::string> HelpPage::target() const {
  return links_.empty() ? short_link_ : links_[selected_].target;
}

void HelpPage::move_selection(Key key) {
  if (links_.empty()) return;
  if (const auto link = link_for(key)) {
    selected_ = *link;
  } else {
    console_.beep();
  }
}

// The links must not be empty, since the count is a divisor; `move_selection` sees to that.
std::optional<std::size_t> HelpPage::link_for(Key key) const {
  const std::size_t count = links_.size();
  switch (key) {
    case Key::Tab: return (selected_ + 1) % count;
    // Adding the count first keeps the unsigned sum from passing below zero: of 3 links, 0 leads
    // to (0 + 3 - 1) % 3 = 2.
    case Key::ShiftTab: return (selected_ + count - 1) % count;
    case Key::Home: return 0;
    case Key::End: return count - 1;
    case Key::Up: return link_towards(key, Key::Down);
    case Key::Down: return link_towards(key, Key::Up);
    case Key::Left: return link_towards(key, Key::Right);
    case Key::Right: return link_towards(key, Key::Left);
    default: break;
  }
  if (!is_character(key)) return std::nullopt;
  return next_matching(selected_, count, [&](std::size_t index) {
    return links_[index].hot_letter == upper(character_of(key));
  });
}

// With no neighbour that way, the selection goes as far as it can the other way.
std::size_t HelpPage::link_towards(Key arrow, Key opposite) const {
  if (const auto neighbour = neighbours_[selected_].towards(arrow)) return *neighbour;
  // Links can lead round in a circle, so the walk also stops before one that it has passed.
  std::vector<bool> passed(links_.size());
  std::size_t link = selected_;
  while (true) {
    passed[link] = true;
    const auto next = neighbours_[link].towards(opposite);
    if (!next || passed[*next]) return link;
    link = *next;
  }
}

}  // namespace varno
