/*
 * Runs the operations of a tip file on one record buffer, and keeps the data file and its keys in
 * step. Reads take an entry from the current key, fetch its record and check that the two agree; a
 * disagreement ends in a demand for a rebuild. Changes run in a fixed order: checks that can
 * refuse, the change marker, data, keys, commit. `pointer` and `stored_values` tie a later `put`
 * or `erase` to the record as it was stored, whatever the buffer holds by then.
 */
#include "store/tip_file.h"

#include <algorithm>

#include "base/dos_path.h"
#include "store/key_insertion.h"
#include "store/key_removal.h"

namespace varno {

// `marker_` is built from `path_`, so `path_` must stay declared before it. The declaration is
// held by reference and must outlive this object.
TipFile::TipFile(Engine& engine, const FileDeclaration& declaration)
    : engine_(engine),
      declaration_(declaration),
      path_(with_default_extension(declaration.path, "DAT")),
      marker_(engine, path_),
      record_(declaration.record_length(), ' ') {}

TextVariable TipFile::field(RecordField field) {
  return TextVariable(record_).subspan(declaration_.offset(field), declaration_.width(field));
}

// Filled in place, so that the spans `field` has given out stay on the buffer.
void TipFile::clear_record() { std::ranges::fill(record_, ' '); }

void TipFile::begin(std::string_view step) {
  engine_.step = step;
  engine_.error_code = ErrorCode::None;
}

// Reading

ErrorCode TipFile::set(TipKey key) {
  begin("ERROR IN SET");
  // This may open the file, so `open_` must not be used before it.
  KeyFile& file = use_key(key);
  open_->position.set(file);
  open_->current_key = key;
  return ErrorCode::None;
}

ErrorCode TipFile::set_at_buffer(TipKey key) {
  set(key);
  open_->position.set(*open_->keys[key], key_value(key));
  return ErrorCode::None;
}

std::uint32_t TipFile::record_count(TipKey key) {
  begin("ERROR IN OPEN");
  return use_key(key).header().entries;
}

KeyFile& TipFile::use_key(TipKey key) {
  ensure_open();
  KeyFile& file = *open_->keys[key];
  // Entries without a single live record mean that key and data disagree.
  if (file.header().entries > 0 && !open_->data->has_live_records()) halt_for_rebuild(key);
  return file;
}

ErrorCode TipFile::read_towards(Direction direction, std::string_view step) {
  begin(step);
  if (!open_) return finish(ErrorCode::RecordNotAvailable);
  // Cleared first, so that after a failed read `put` and `erase` have no record to act on.
  open_->pointer = 0;
  const std::optional<Entry> entry = open_->position.advance(direction);
  if (!entry) return finish(ErrorCode::RecordNotAvailable);
  const TipKey key = open_->current_key;
  // The read has to come first: `key_value` then looks at the record just fetched.
  if (!open_->data->read(entry->number, record_) || key_value(key) != entry->value) {
    halt_for_rebuild(key);
  }
  make_current(entry->number);
  return ErrorCode::None;
}

void TipFile::skip(std::int32_t count) {
  begin("ERROR IN SKIP");
  if (open_ && count != 0) open_->position.skip(count);
}

ErrorCode TipFile::get(RecordNumber number) {
  begin("ERROR FROM GET");
  ensure_open();
  open_->pointer = 0;
  DataFile& data = *open_->data;
  if (!data.has_live_records() || !data.read(number, record_)) {
    return finish(ErrorCode::RecordNotFound);
  }
  make_current(number);
  return ErrorCode::None;
}

bool TipFile::at_end(Direction direction) const {
  return !open_ || !open_->data->has_live_records() || open_->position.at_end(direction);
}

// Keeps the key values as stored. The buffer may be edited afterwards, and the old values are what
// finds the entries to remove.
void TipFile::make_current(RecordNumber number) {
  open_->pointer = number;
  for (const TipKey key : tip_keys) open_->stored_values[key] = key_value(key);
}

void TipFile::halt_for_rebuild(TipKey key) {
  // Comes first because `halt` does not return.
  marker_.leave_behind();
  open_->keys[key]->halt(ErrorCode::KeyFileMustBeRebuilt);
}

// Changing

ErrorCode TipFile::add() {
  begin("ERROR IN ADD");
  ensure_open();
  // No record has number 0, so an equal value in any record counts. Refusing here leaves the files
  // untouched.
  if (would_duplicate(0)) return finish(ErrorCode::CreatesDuplicateKey);
  begin_change();
  make_current(open_->data->add(record_));
  for (const TipKey key : tip_keys) add_key(key, {key_value(key), pointer()});
  commit_change();
  return ErrorCode::None;
}

ErrorCode TipFile::put() {
  begin("ERROR IN PUT");
  const RecordNumber number = pointer();
  if (number == 0) return finish(ErrorCode::RecordNotAvailable);
  if (would_duplicate(number)) return finish(ErrorCode::CreatesDuplicateKey);
  begin_change();
  open_->data->put(number, record_);
  for (const TipKey key : tip_keys) {
    // Values are compared as the key holds them: where case is ignored, turning `Smith` into
    // `SMITH` leaves the key alone.
    if (key_value(key) == open_->stored_values[key]) continue;
    remove_key(key, {open_->stored_values[key], number});
    add_key(key, {key_value(key), number});
  }
  // Waits until the loop is done, as this overwrites the old values the loop needs.
  make_current(number);
  commit_change();
  return ErrorCode::None;
}

ErrorCode TipFile::erase() {
  begin("ERROR IN DELETE");
  const RecordNumber number = pointer();
  if (number == 0) return finish(ErrorCode::RecordNotAvailable);
  begin_change();
  open_->data->erase(number);
  open_->pointer = 0;
  for (const TipKey key : tip_keys) remove_key(key, {open_->stored_values[key], number});
  commit_change();
  return ErrorCode::None;
}

bool TipFile::would_duplicate(RecordNumber own) {
  return std::ranges::any_of(tip_keys, [&](TipKey key) {
    if (key_declaration(key).has(key_attribute::duplicates)) return false;
    // Looking at the first equal entry is enough where values are unique. When record 7 is put
    // back unchanged, it finds its own entry, which `own` lets pass.
    const auto found = KeyCursor::at_or_after(*open_->keys[key], {key_value(key), 0});
    return found && found->entry().value == key_value(key) && found->entry().number != own;
  });
}

void TipFile::begin_change() {
  DataFile& data = *open_->data;
  if (data.is_read_only()) data.halt(ErrorCode::AccessDenied);
  data.check_length();
  // Comes after the checks, so that a change they stop leaves no marker, and before the first
  // write.
  engine_.halt_on(marker_.begin_change());
}

void TipFile::add_key(TipKey key, const Entry& entry) {
  KeyFile& file = *open_->keys[key];
  if (!is_listed(entry.value, file.header().attributes)) return;
  // Equal values are ordered by record number: record 7 goes between 5 and 9. Nothing above means
  // the entry goes at the end.
  const std::optional<KeyCursor> above = KeyCursor::at_or_after(file, entry);
  if (above && above->entry() == entry) halt_for_rebuild(key);
  if (key == open_->current_key) open_->position.before_insertion();
  insert_entry(file, entry, above);
}

void TipFile::remove_key(TipKey key, const Entry& entry) {
  KeyFile& file = *open_->keys[key];
  if (!is_listed(entry.value, file.header().attributes)) return;
  const std::optional<KeyCursor> found = KeyCursor::at_or_after(file, entry);
  if (!found || found->entry() != entry) halt_for_rebuild(key);
  // The position looks up the neighbours through `found`, so it must be told while the entry is
  // still in the tree.
  if (key == open_->current_key) open_->position.before_removal(*found);
  remove_entry(file, *found);
}

// The marker goes last: a stop before all three files are committed still leaves it to be found.
void TipFile::commit_change() {
  for (const auto& key : open_->keys) key->commit();
  open_->data->commit();
  marker_.end_change();
}

}  // namespace varno
