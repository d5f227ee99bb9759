// An empty file beside the data file, with the extension CHG. While it exists, a change may be
// unfinished, and neither the key files nor the counts in the data header are to be trusted.
#pragma once

#include <string>
#include <string_view>

#include "base/dos_path.h"
#include "store/engine.h"

namespace varno {

class ChangeMarker {
 public:
  static constexpr std::string_view extension = "CHG";

  ChangeMarker(Engine& engine, std::string_view data_path)
      : engine_(engine), path_(with_extension(data_path, extension)) {}

  bool is_on_disk() const { return engine_.files.exists(path_); }

  // Only the first change after an opening touches the disk for the marker.
  [[nodiscard]] ErrorCode begin_change() {
    if (const DosError error = put_on_disk()) return engine_.note(error);
    state_ = State::Unfinished;
    return ErrorCode::None;
  }

  void end_change() { state_ = State::Finished; }

  // Has the next start rebuild the keys.
  void leave_behind() {
    put_on_disk();
    state_ = State::Absent;
  }

  // Takes the marker away unless a change is unfinished. One that cannot be removed only costs a
  // rebuild.
  void release() {
    const bool finished = state_ == State::Finished;
    state_ = State::Absent;
    if (finished) engine_.files.remove(path_);
  }

 private:
  enum class State { Absent, Unfinished, Finished };  // of the marker that we answer for

  // One that is there already serves as it is, even if we may not write to it.
  DosError put_on_disk() {
    if (state_ != State::Absent || is_on_disk()) return {};
    return engine_.files.create(path_).error;
  }

  Engine& engine_;
  std::string path_;
  State state_ = State::Absent;
};

}  // namespace varno
