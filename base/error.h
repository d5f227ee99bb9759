// Error codes and their texts. DOS shares the first eighteen.
#pragma once

#include <cstdint>
#include <string_view>

namespace varno {

// Only the codes that something here raises have names.
enum class ErrorCode : std::uint16_t {
  None = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InsufficientMemory = 8,
  DataFileDoesNotMatch = 27,
  RecordNotAvailable = 33,
  RecordNotFound = 35,
  InvalidDataFile = 36,
  InvalidKeyFile = 38,
  CreatesDuplicateKey = 40,
  InvalidKeyDeclaration = 42,
  InvalidFilename = 45,
  KeyFileMustBeRebuilt = 46,
  InvalidRecordDeclaration = 47,
  FileAlreadyOpen = 51,
  NoCreateAttribute = 54,
  NoOpenScreen = 58,
  LogoutAlreadyActive = 59,
  SharingViolation = 64,
  InvalidFileExtension = 66,
  FileOpenedReadOnly = 67,
};

constexpr std::uint16_t number_of(ErrorCode code) { return static_cast<std::uint16_t>(code); }

// Empty for no error; `unknown` for a code that has no text.
std::string_view error_text(ErrorCode code, std::string_view unknown = "UNKNOWN ERROR");

// How a DOS call failed. True when it did.
struct DosError {
  // Extended error numbers, which tell apart the causes behind "access denied".
  static constexpr int general_failure = 31;
  static constexpr int sharing_violation = 32;
  static constexpr int disk_full = 39;

  ErrorCode code = ErrorCode::None;
  int extended = number_of(code);

  explicit operator bool() const { return code != ErrorCode::None; }
};

}  // namespace varno
