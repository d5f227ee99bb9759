// How a tip file comes to be open: found, made new, or rebuilt.
#include <algorithm>
#include <utility>

#include "base/dos_path.h"
#include "store/key_builder.h"
#include "store/tip_file.h"

namespace varno {
namespace {

constexpr std::string_view log_extension = "LOG";

// Key and spill files, markers, and the memo, log and temporary files of the format.
bool is_reserved(std::string_view extension) {
  constexpr std::array<std::string_view, 4> reserved = {ChangeMarker::extension, "MEM",
                                                        log_extension, "TMP"};
  return (extension.size() == 3 && extension.front() == 'K') ||
         std::ranges::find(reserved, extension) != reserved.end();
}

}  // namespace

ErrorCode TipFile::open() {
  begin("ERROR IN OPEN");
  return finish(open_ ? ErrorCode::FileAlreadyOpen : open_all());
}

ErrorCode TipFile::create() {
  begin("ERROR IN CREATE");
  if (const ErrorCode error = check_path(); error != ErrorCode::None) return finish(error);
  if ((declaration_.attributes & file_attribute::create) == 0) {
    return finish(ErrorCode::NoCreateAttribute);
  }
  if (engine_.files.exists(with_extension(path_, log_extension))) {
    engine_.halt(ErrorCode::LogoutAlreadyActive);
  }
  close();
  remove_old_keys();

  const bool was_marked = marker_.is_on_disk();
  if (const ErrorCode error = marker_.begin_change(); error != ErrorCode::None) {
    return finish(error);
  }
  auto [file, refusal] = engine_.files.create(path_);
  if (refusal) {
    if (!was_marked) marker_.end_change();
    marker_.release();
    return finish(engine_.note(refusal));
  }
  {
    DataFile data(engine_, declaration_, std::move(file), path_, false);
    data.write_new_head();
    for (const TipKey key : tip_keys) write_key(data, key, ErrorCode::InvalidFilename);
    data.commit();
    marker_.end_change();
    marker_.release();
  }
  return finish(open_all());
}

ErrorCode TipFile::build() {
  begin("ERROR IN BUILD");
  close();
  engine_.halt_on(open_data());
  if (open_->data->is_read_only()) open_->data->halt(ErrorCode::FileOpenedReadOnly);
  prepare_data_for_build();

  ErrorCode result = ErrorCode::None;
  for (const TipKey key : tip_keys) {
    result = std::max(result, write_key(*open_->data, key, ErrorCode::None));
    engine_.halt_on(open_key(key));
  }
  marker_.end_change();
  marker_.release();
  return finish(result);
}

void TipFile::close() {
  // The lock goes after the marker, or another program could start and lose its own marker to us.
  const std::unique_ptr<OpenState> closing = std::move(open_);
  marker_.release();
}

ErrorCode TipFile::check_path() const {
  if (!is_valid_path(path_)) return ErrorCode::InvalidFilename;
  return is_reserved(upper(extension(path_))) ? ErrorCode::InvalidFileExtension : ErrorCode::None;
}

ErrorCode TipFile::open_all() {
  ErrorCode error = open_data();
  if (error != ErrorCode::None) return error;
  DataFile& data = *open_->data;
  error = marker_.is_on_disk() ? ErrorCode::KeyFileMustBeRebuilt : data.read_header();
  if (error == ErrorCode::None) {
    data.check_counts();
    if (!data.is_read_only() && data.lacks_only_last_slot()) {
      // The user hears of the lost tip now, and the next start repairs the file.
      marker_.leave_behind();
      data.halt(ErrorCode::InvalidDataFile);
    }
  }
  for (const TipKey key : tip_keys) {
    if (error == ErrorCode::None) error = open_key(key);
  }
  if (error != ErrorCode::None) {
    open_.reset();
    return error;
  }
  return data.is_read_only() ? ErrorCode::FileOpenedReadOnly : ErrorCode::None;
}

ErrorCode TipFile::open_data() {
  const ErrorCode bad_path = check_path();
  if (bad_path == ErrorCode::InvalidFileExtension) engine_.halt(bad_path);
  if (bad_path != ErrorCode::None) return bad_path;
  if (engine_.open_files.contains(path_)) return ErrorCode::FileAlreadyOpen;

  Files::Opened opened = engine_.files.open(path_, Files::Access::ReadWriteDenyWrite);
  const bool read_only = engine_.note(opened.error) != ErrorCode::None;
  if (read_only) opened = engine_.files.open(path_, Files::Access::ReadDenyWrite);
  if (opened.error) return engine_.note(opened.error);
  open_ = std::make_unique<OpenState>();
  open_->data =
      std::make_unique<DataFile>(engine_, declaration_, std::move(opened.file), path_, read_only);
  return ErrorCode::None;
}

ErrorCode TipFile::open_key(TipKey key) {
  const std::string path = key_file_path(path_, key);
  auto [file, error] =
      engine_.files.open(path, open_->data->is_read_only() ? Files::Access::ReadDenyWrite
                                                           : Files::Access::ReadWriteDenyWrite);
  if (engine_.note(error) == ErrorCode::FileNotFound) return ErrorCode::KeyFileMustBeRebuilt;
  if (error) return error.code;
  open_->keys[key] = std::make_unique<KeyFile>(engine_, std::move(file), path);
  return open_->keys[key]->load(key_declaration(key));
}

void TipFile::ensure_open() {
  if (open_) return;
  const ErrorCode error = open_all();
  if (error == ErrorCode::KeyFileMustBeRebuilt) marker_.leave_behind();
  engine_.halt_on(error);
}

// If the file cannot be made, the fatal error is `if_refused` or else the DOS error.
ErrorCode TipFile::write_key(DataFile& data, TipKey key, ErrorCode if_refused) {
  const std::string path = key_file_path(path_, key);
  auto [file, error] = engine_.files.create(path);
  engine_.note(error);
  if (error) engine_.halt(if_refused != ErrorCode::None ? if_refused : error.code);
  EngineFile output(engine_, std::move(file), {OpenFile::Kind::Key, path});
  return build_key(engine_, data, key_declaration(key), output);
}

// After a stop, old entries would make the half-made data file look like one that lost its tips.
// Whatever `create` is about to be refused stays as it is.
void TipFile::remove_old_keys() {
  const auto refusal = [this](const std::string& path) {
    return engine_.files.open(path, Files::Access::ReadWriteDenyWrite).error;
  };
  if (engine_.files.exists(path_) && refusal(path_)) return;
  for (const TipKey key : tip_keys) {
    const std::string path = key_file_path(path_, key);
    if (!refusal(path)) engine_.files.remove(path);
  }
}

// A key file that cannot be read may have some.
bool TipFile::key_has_entries(TipKey key) {
  const auto [file, error] = engine_.files.open(key_file_path(path_, key), Files::Access::Read);
  if (error) return error.code != ErrorCode::FileNotFound;
  std::string bytes(KeyHeader::size, '\0');
  return file->read(0, bytes).error || KeyHeader::decode(bytes).entries > 0;
}

void TipFile::prepare_data_for_build() {
  DataFile& data = *open_->data;
  if (!marker_.is_on_disk()) {
    // Damage must show before our marker is there to explain it away as an unfinished change.
    engine_.halt_on(data.read_header());
    data.check_counts();
    data.check_length();
  } else {
    // Without a header, only the keys can tell a file that was never made from one that was cut.
    const bool was_cut =
        !data.has_header() && (key_has_entries(CAT_KEY) || key_has_entries(MODEL_KEY));
    if (data.is_unborn() && !was_cut) data.write_new_head();
    engine_.halt_on(data.read_header());
    data.repair();
  }
  engine_.halt_on(marker_.begin_change());
}

}  // namespace varno
