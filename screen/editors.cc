/*
 * Hands a visit to the editor for its field's kind and holds the steps that the editors share.
 * Reading a key lights the area, waits and puts the cells back, so the highlight leaves nothing
 * for an editor to undo. Completing a field sets its copy, stores it unless the key was armed, and
 * redraws the field. A key-wait field is handled here as well.
 */
#include "screen/editors.h"

namespace varno {
namespace {

Move wait_for_one_key(const Visit& visit, const KeyWaitField& wait) {
  const Spot& spot = visit.field.spot();
  // The text sets the width, since it need not be as wide as the field's own area.
  const Area area = row_area(spot.area.place, width_of(wait.text));
  const SavedArea under = visit.console.save(area);
  visit.console.put(area.place, wait.text);
  const Key key = visit.read_key(area, spot.normal).key;
  visit.console.restore(under);
  return key == Key::Esc || key == Key::Up ? Move::Back : Move::Forward;
}

}  // namespace

Stroke Visit::read_key(Area area, Attribute highlight) const {
  // Saved before the paint, so that the restore brings back the field's own attributes.
  const SavedArea unlit = console.save(area);
  console.paint(area, highlight);
  console.set_input_position(area);
  const Stroke stroke = keys.read();
  console.restore(unlit);
  return stroke;
}

Stroke Visit::read_key_at(int offset, bool inserting) const {
  const Cursor before = console.frame().cursor;
  // Offsets count from 0 and places from 1, hence offset + 1.
  console.set_cursor({within(field.spot().area.place, {1, offset + 1}),
                      inserting ? Cursor::Shape::HalfBlock : Cursor::Shape::Underline});
  const Stroke stroke = read_key(field.spot().area, field.spot().highlight);
  console.set_cursor(before);
  return stroke;
}

void Visit::complete(Value value, bool armed) const {
  field.set_copy(value);
  if (!armed) field.store_copy();
  field.show(console, value);
}

Move edit(const Visit& visit) {
  const Field& field = visit.field.declared;
  if (const auto* entry = std::get_if<EntryField>(&field.kind)) {
    return field.picture.kind == Picture::Kind::Date ? edit_date(visit, *entry)
                                                     : edit_text(visit, *entry);
  }
  if (const auto* menu = std::get_if<MenuField>(&field.kind)) return edit_menu(visit, *menu);
  if (const auto* pick = std::get_if<PickField>(&field.kind)) return edit_pick(visit, *pick);
  if (const auto* wait = std::get_if<KeyWaitField>(&field.kind)) {
    return wait_for_one_key(visit, *wait);
  }
  visit.field.entered = false;  // a placeholder: backward moves pass over it
  return Move::Forward;
}

}  // namespace varno
