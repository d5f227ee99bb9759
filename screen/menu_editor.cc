// Moves a highlight over a menu field's items. Items that are blank on the screen are passed over.
#include <optional>

#include "screen/editors.h"

namespace varno {
namespace {

// Each turn shows the current item's text in the field and waits for a key; the variable changes
// only through `visit_.complete`.
class MenuEditor {
 public:
  MenuEditor(const Visit& visit, const MenuField& menu)
      : visit_(visit), field_(visit.field), menu_(menu), count_(menu.items.size()) {}

  Move run() {
    visit_.state.chosen_item = 0;
    const Index start = first_item();
    if (!start) {
      // With no visible item there is nothing to choose, so the field is completed with an empty
      // text and input goes on.
      visit_.complete(fitted("", field_.value().size()), false);
      return Move::Forward;
    }
    item_ = *start;
    while (true) {
      field_.show(visit_.console, menu_.items[item_].text);
      const Spot& spot = field_.items[item_].current();
      if (const auto move = answer(visit_.read_key(spot.area, spot.highlight))) return *move;
    }
  }

 private:
  using Index = Neighbours::Index;

  // Gives a move when input leaves the field.
  std::optional<Move> answer(Stroke stroke) {
    const Key key = stroke.key;
    if (key == Key::Enter) return choose(stroke.armed);
    // Items are tried before the ways out, so an arrow or Tab leaves the field only when no
    // visible item lies that way.
    if (const Index target = item_for(key)) {
      item_ = *target;
      return std::nullopt;
    }
    switch (key) {
      case Key::Esc:
      case Key::Up:
      case Key::ShiftTab: return leave(Move::Back);
      case Key::Down: return menu_.wrap ? choose(false) : leave(Move::Forward);
      case Key::Tab: return leave(Move::Forward);
      default: visit_.console.beep(); return std::nullopt;
    }
  }

  Index item_for(Key key) const {
    switch (key) {
      case Key::Up:
      case Key::Down:
      case Key::Left:
      case Key::Right:
      case Key::Tab:
      case Key::ShiftTab: return visible_from(step(item_, key), key);
      case Key::Home: return visible_from(0, Key::Tab);
      case Key::End: return visible_from(count_ - 1, Key::ShiftTab);
      default: break;
    }
    if (!is_character(key)) return std::nullopt;
    // The search starts after the current item, so pressing a letter again goes on to the next
    // item that begins with it.
    return next_matching(item_, count_, [&](std::size_t index) {
      return is_visible(index) &&
             upper(trim_left(menu_.items[index].text)).starts_with(upper(character_of(key)));
    });
  }

  Index step(std::size_t from, Key key) const {
    if (key != Key::Tab && key != Key::ShiftTab) return field_.neighbours[from].towards(key);
    const bool at_end = from == (key == Key::Tab ? count_ - 1 : 0);
    if (at_end && !menu_.wrap) return std::nullopt;
    // In a wrapping menu of 4 items, Shift-Tab on item 0 gives (0 + 3) % 4 = 3.
    return (from + (key == Key::Tab ? 1 : count_ - 1)) % count_;
  }

  // Blank items can link in a circle, hence the count.
  Index visible_from(Index index, Key key) const {
    for (std::size_t passed = 0; index && passed < count_; ++passed) {
      if (is_visible(*index)) return index;
      index = step(*index, key);
    }
    return std::nullopt;
  }

  bool is_visible(std::size_t index) const {
    return !visit_.console.is_blank(field_.items[index].current().area);
  }

  Index first_item() const {
    const std::string_view value = field_.value();
    // Starting from the last index makes item 0 the first one tried. The item's text is fitted to
    // the value's size, since the value may hold it cut or padded. In an empty menu neither search
    // tries an index.
    const Index equal = next_matching(count_ - 1, count_, [&](std::size_t index) {
      return is_visible(index) && fitted(menu_.items[index].text, value.size()) == value;
    });
    return equal ? equal : visible_from(0, Key::Tab);
  }

  Move choose(bool armed) {
    // Counted from 1; an armed key leaves the 0 that `run` has set.
    if (!armed) visit_.state.chosen_item = static_cast<int>(item_) + 1;
    visit_.complete(menu_.items[item_].text, armed);
    return Move::Forward;
  }

  Move leave(Move move) {
    // The field still shows the text of the highlighted item, so the variable's value is put back.
    field_.show(visit_.console, field_.value());
    return move;
  }

  const Visit& visit_;
  const OpenField& field_;
  const MenuField& menu_;
  std::size_t count_;
  std::size_t item_ = 0;
};

}  // namespace

Move edit_menu(const Visit& visit, const MenuField& menu) { return MenuEditor(visit, menu).run(); }

}  // namespace varno
