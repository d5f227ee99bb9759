// A tip file on an in-memory PC, and a reader of its bytes that shares no code with the engine.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/tip_file.h"
#include "tests/support/memory_pc.h"

namespace varno {

struct Tip {
  std::string model;
  std::string category = "AUDIO";
  std::string symptom{};

  bool operator==(const Tip&) const = default;
};
using Tips = std::map<RecordNumber, Tip>;
using KeyListing = std::vector<std::pair<std::string, RecordNumber>>;

// What a key of these tips must list, in order.
KeyListing listing_of(const Tips& tips, TipKey key);

// Reads the live tips straight from the bytes. The test fails unless the header, the deleted chain
// and both trees are sound and agree with them.
Tips audit(const MemoryFiles& files, const FileDeclaration& declaration);

std::uint32_t number_at(std::string_view bytes, std::size_t offset, std::size_t width = 4);
std::string bytes_of(std::uint32_t number, std::size_t width = 4);

// "M0042": ascending with `number`.
std::string model_name(int number);

class StoreRig {
 public:
  StoreRig(MemoryPc& on, const FileDeclaration& declaration);

  TipFile& file() { return *file_; }
  std::string path(std::string_view extension) const;
  const std::string& bytes(std::string_view extension) const {
    return pc.files.bytes(path(extension));
  }
  std::uint32_t number(std::string_view extension, std::size_t offset,
                       std::size_t width = 4) const {
    return number_at(bytes(extension), offset, width);
  }

  // Forgets the open file without closing it, as a killed program does.
  void kill();

  // Opens the file the way a program's start does, creating or rebuilding as need be.
  void start();

  void fill_buffer(const Tip& tip);
  RecordNumber add(const Tip& tip);
  void add_ascending(int count);
  void change(RecordNumber number, const Tip& tip);
  void erase(RecordNumber number);

  // The code with which `step` takes the fatal path; `None` if it does not.
  ErrorCode fatal_error_of(const std::function<void()>& step);

  MemoryPc& pc;
  ErrorCode error_code = ErrorCode::None;
  FatalError fatal;
  OpenFileList open_files;
  FatalPath fatal_path{[this](const FatalError& error) { fatal = error; }};
  Engine engine{pc.files, pc.pc.clock, open_files, fatal_path, error_code};

 private:
  FileDeclaration declaration_;
  std::optional<TipFile> file_;
};

}  // namespace varno
