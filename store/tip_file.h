// A tip file as the procedures use it: a data file, its two key files and one record buffer.
//
// Each operation that can fail clears the program's error code, leaves its result there and
// returns it. A failure that the comments here do not name takes the fatal path. So does every
// failure of an opening that `set`, `get`, `add` or `record_count` make by themselves.
//
// When `add`, `put` or `erase` returns, the change is on the disk. A stop in the middle of one
// makes the next `open` ask for `build`, which sets everything right.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/text.h"
#include "store/change_marker.h"
#include "store/data_file.h"
#include "store/declaration.h"
#include "store/engine.h"
#include "store/key_file.h"
#include "store/key_position.h"

namespace varno {

class TipFile {
 public:
  // Destroying an open file closes it as a stop would: only `close` takes the marker away.
  TipFile(Engine& engine, const FileDeclaration& declaration);

  const FileDeclaration& declaration() const { return declaration_; }

  // The record buffer lives as long as this object, and its fields never move.
  TextVariable field(RecordField field);
  void clear_record();
  KeyValue key_value(TipKey key) const { return key_declaration(key).value_of(record_); }

  // Gives a DOS error, `KeyFileMustBeRebuilt`, `InvalidKeyFile`, `DataFileDoesNotMatch`,
  // `InvalidFilename` or `FileAlreadyOpen`; or `FileOpenedReadOnly` with the file open. A data
  // file that lacks only its last slot is fatal once; the next `open` asks for `build`.
  ErrorCode open();

  // Makes the three files anew, empty, and opens them.
  ErrorCode create();

  // Makes both key files anew from the data file, and leaves the file open.
  ErrorCode build();

  void close();

  // Makes `key` the current key: `next` then reads its first entry and `previous` its last.
  ErrorCode set(TipKey key);

  // As `set`, but `next` reads the first entry that is not below the record buffer's value.
  ErrorCode set_at_buffer(TipKey key);

  // `RecordNotAvailable` at the end of the key or on a closed file.
  ErrorCode next() { return read_towards(Direction::Forward, "ERROR IN NEXT"); }
  ErrorCode previous() { return read_towards(Direction::Backward, "ERROR IN PREVIOUS"); }

  // Moves without reading. After running off an end the position is as after `set`.
  void skip(std::int32_t count);

  // Reads by record number and leaves the position alone. Gives `RecordNotFound`.
  ErrorCode get(RecordNumber number);

  // `put` and `erase` act on the record last read or added, and give `RecordNotAvailable` when
  // there is none. A key that forbids equal values gives `CreatesDuplicateKey`.
  ErrorCode add();
  ErrorCode put();
  ErrorCode erase();

  // The record last read or added, or 0.
  RecordNumber pointer() const { return open_ ? open_->pointer : 0; }

  // Whether `next`, or `previous`, is known to find nothing.
  bool eof() const { return at_end(Direction::Forward); }
  bool bof() const { return at_end(Direction::Backward); }

  // Records with a blank key field are in no key, and do not count.
  std::uint32_t record_count(TipKey key);

  // For a key of the open file that is found to disagree with the data: ends the program with
  // `KeyFileMustBeRebuilt`, and has the next start do so.
  [[noreturn]] void halt_for_rebuild(TipKey key);

 private:
  struct OpenState {
    std::unique_ptr<DataFile> data;
    std::array<std::unique_ptr<KeyFile>, tip_keys.size()> keys{};
    TipKey current_key = CAT_KEY;
    KeyPosition position{};
    RecordNumber pointer = 0;
    std::array<KeyValue, tip_keys.size()> stored_values{};  // of the record that `pointer` names
  };

  KeyDeclaration key_declaration(TipKey key) const { return {declaration_, key}; }
  void begin(std::string_view step);
  ErrorCode finish(ErrorCode code) { return engine_.error_code = code; }

  // Opening, in tip_file_opening.cc.
  ErrorCode check_path() const;
  ErrorCode open_all();
  ErrorCode open_data();
  ErrorCode open_key(TipKey key);
  void ensure_open();
  ErrorCode write_key(DataFile& data, TipKey key, ErrorCode if_refused);
  void remove_old_keys();
  bool key_has_entries(TipKey key);
  void prepare_data_for_build();

  KeyFile& use_key(TipKey key);
  ErrorCode read_towards(Direction direction, std::string_view step);
  bool at_end(Direction direction) const;
  void make_current(RecordNumber number);

  bool would_duplicate(RecordNumber own);
  void begin_change();
  void add_key(TipKey key, const Entry& entry);
  void remove_key(TipKey key, const Entry& entry);
  void commit_change();

  Engine& engine_;
  const FileDeclaration& declaration_;
  std::string path_;
  ChangeMarker marker_;
  std::string record_;
  std::unique_ptr<OpenState> open_;
};

}  // namespace varno
