/*
 * Puts a fatal error into words, as text for the caller to use; nothing is drawn here. The helpers
 * that make a whole line end it through line(), so the pieces join by plain appending.
 * fatal_report() gives the part about the error itself and dump_details() the part about the
 * machine and its open files, and neither keeps any state.
 */
#include "screen/fatal_report.h"

#include <array>

#include "base/picture.h"
#include "base/text.h"
#include "screen/platform_name.h"

namespace varno {
namespace {

std::string line(std::string_view text) { return std::string(text).append("\r\n"); }

std::string numbered(std::string_view heading, int number, std::string_view text) {
  return line(std::string(heading) + std::to_string(number).append(" ").append(text));
}

// Turns 24 hours into 12: 15:07 reads " 3:07 PM", and 12 stays 12 with PM.
std::string time_of_day(const Moment& now) {
  return right_aligned(now.hour > 12 ? now.hour - 12 : now.hour, 2) + ':' +
         right_aligned(now.minute, 2, '0') + (now.hour >= 12 ? " PM" : " AM");
}

std::string dos_error_line(const FatalError& error, const Machine& machine) {
  constexpr std::string_view heading = "DOS ERROR :";
  constexpr int last_dos_code = 18;
  const auto [code, extended] = error.dos_error;
  // From DOS 3 on, the extended code tells a sharing violation from a plain denial, so it is given
  // in place of the basic one.
  if (code == ErrorCode::AccessDenied && machine.dos_major >= 3 &&
      extended == DosError::sharing_violation) {
    return numbered(heading, extended, error_text(ErrorCode::SharingViolation));
  }
  // The ERROR CODE line already gives this code, so 0 stands here with no text.
  if (code == error.code) return numbered(heading, 0, "");
  return numbered(heading, number_of(code),
                  number_of(code) > last_dos_code ? "UNKNOWN DOS ERROR" : error_text(code));
}

std::string machine_type(int model_byte) {
  switch (model_byte) {
    case 0xFC: return "PC-AT";
    case 0xFD: return "PC-JR";
    case 0xFE: return "PC-XT";
    case 0xFF: return "PC";
    default: return "IBM comp(?)";
  }
}

std::string open_file_line(int number, const OpenFile& file) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  constexpr std::array<std::string_view, 4> kinds = {"FILE", "KEY ", "DOS ", "RPT "};
  constexpr std::size_t longest_name = 78;
  const std::string_view state = file.kind != OpenFile::Kind::Data ? "   "
                                 : file.read_only                  ? "O R"
                                                                   : "O  ";
  // The handle is written as two hex digits, high half first: 26 gives 1A.
  std::string text =
      right_aligned(number, 3) + "| " + hex[file.handle >> 4 & 15] + hex[file.handle & 15] + ' ';
  // The kind's number is the index, so kinds must keep the order of the enum.
  text.append(kinds[static_cast<int>(file.kind)]).append(" ").append(state).append(" ");
  return line(trim_right(text.append(file.name, 0, longest_name)));
}

}  // namespace

std::string fatal_report(const FatalError& error, const Moment& now, const Machine& machine) {
  const std::string signature = std::string(platform_name).append(" ").append(platform_version);
  return line(signature + ' ' + formatted(day_number(now.date), D1) + ' ' + time_of_day(now)) +
         line(error.place) +
         numbered("ERROR CODE:", number_of(error.code),
                  error_text(error.code, "** INTERNAL ERROR **")) +
         dos_error_line(error, machine);
}

std::string dump_details(const Machine& machine, const OpenFileList& open_files) {
  // The processor number follows "80": 286 gives 80286 and 88 gives 8088.
  std::string text =
      line("Computer  :" + machine_type(machine.model_byte) + " 80" +
           std::to_string(machine.processor) + (machine.coprocessor ? " 8087" : "  "));
  text += line("Oper. Sys.:" + std::to_string(machine.dos_major) + '.' +
               std::to_string(machine.dos_minor));
  if (!open_files.files().empty()) text += line("Open Files:");
  int number = 0;
  for (const OpenFile& file : open_files.files()) text += open_file_line(++number, file);
  return text + line("-------------------");
}

}  // namespace varno
