// Everything that lives for a whole run. The procedures share nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/fatal_error.h"
#include "base/open_file_list.h"
#include "host/pc.h"
#include "screen/screen.h"
#include "store/tip_file.h"
#include "tips/declarations.h"

namespace varno {

// What a table asks of its form. The form answers `Done` once it has written.
enum class EditRequest : std::int16_t { Done = 0, Add = 1, Change = 2, Delete = 3 };

inline constexpr int form_message_width = 30;

// Every window but the command runner's has this help topic.
inline constexpr std::string_view menu_topic = "MENU";

struct Workbench {
  // Also leads fatal and critical errors to their windows.
  Workbench(const Pc& machine, const Program& program);
  ~Workbench() { pc.critical_errors.install({}); }
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  TipFile& file(const FileDeclaration& declaration);
  void close_tip_files();

  // Arms just these keys, runs input on the top window, and gives the last key.
  Key accept(std::initializer_list<Key> armed);

  // Shows the error in the halt window and writes the dump. It does not end the program.
  void report_fatal_error(const FatalError& error);

  const Pc& pc;
  ErrorCode error_code = ErrorCode::None;  // of the last file or report operation
  OpenFileList open_files;
  FatalPath fatal_path;
  Screen screen;
  Engine engine;
  std::array<TipFile, 2> tip_files;

  EditRequest EDIT_REQUEST = EditRequest::Done;
  struct {
    std::string FORM_MESSAGE = std::string(form_message_width, ' ');
    std::int16_t PAGE_COUNT = 0;
    std::int16_t LINE_COUNT = 0;
  } SHARED_VARS;
};

}  // namespace varno
