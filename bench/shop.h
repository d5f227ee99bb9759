// A shop's files, full of made-up colour TV tips, in a folder that goes away again.
#pragma once

#include <filesystem>
#include <string>

#include "host/linux_clock.h"
#include "host/linux_files.h"
#include "store/tip_file.h"

namespace varno {

// Always the same for one number: about ten tips to a model among a million, in no order.
std::string made_up_tip(unsigned number);

class Shop {
 public:
  explicit Shop(unsigned tips);
  ~Shop() { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name = "") const { return folder_ / name; }
  void remove_key_files();

  // The first call opens the file, and `close` lets a program have it again.
  void add(const std::string& record);
  void close() { file_.close(); }

 private:
  void fill(unsigned tips);

  std::filesystem::path folder_;
  CriticalErrors critical_errors_;
  LinuxFiles files_;
  LinuxClock clock_;
  OpenFileList open_files_;
  FatalPath fatal_path_;
  ErrorCode error_code_ = ErrorCode::None;
  Engine engine_{files_, clock_, open_files_, fatal_path_, error_code_};
  TipFile file_;
};

}  // namespace varno
