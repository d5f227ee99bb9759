// Sends sections to the printer and breaks pages between them.
//
// Each operation clears the program's error code. A write that fails leaves its code there and
// ends the operation; the next one simply goes on.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "base/open_file_list.h"
#include "host/printer.h"
#include "print/section.h"

namespace varno {

struct ReportOutput {
  Printer& printer;
  OpenFileList& open_files;
  ErrorCode& error_code;
};

struct ReportDeclaration {
  std::int16_t* line_counter = nullptr;  // follows the line that the print head is on
  std::int16_t* page_counter = nullptr;
  int body_length = 0;  // lines between header and footer; 0 for no page breaks
  std::optional<Section> header{};
  std::optional<Section> footer{};
};

class Report {
 public:
  Report(ReportOutput output, ReportDeclaration declaration)
      : output_(output), declared_(std::move(declaration)) {}

  // Prints the first header, unless the report is open already.
  void REPORT_OPEN();

  // Opens the report if need be, and starts a new page if the section does not fit.
  void REPORT_PRINT(Section& section);

  // Prints the last footer, unless the report is closed already.
  void REPORT_CLOSE();

 private:
  bool print_header();
  bool print_footer();
  bool write(std::string_view bytes);
  void count_lines(int lines);

  ReportOutput output_;
  ReportDeclaration declared_;
  std::optional<OpenFileList::Entry> listing_;  // while open
  int body_lines_ = 0;
};

}  // namespace varno
