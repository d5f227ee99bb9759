#include "print/report.h"

#include <algorithm>

namespace varno {
namespace {

constexpr int printer_handle = 4;

void set(std::int16_t* counter, int value) {
  if (counter != nullptr) *counter = static_cast<std::int16_t>(value);
}

// A counter stops at its highest value instead of turning negative.
void add(std::int16_t* counter, int amount) {
  if (counter != nullptr) set(counter, std::min<int>(*counter + amount, INT16_MAX));
}

}  // namespace

void Report::REPORT_OPEN() {
  output_.error_code = ErrorCode::None;
  if (listing_) return;
  listing_.emplace(
      output_.open_files,
      OpenFile{.kind = OpenFile::Kind::Report, .name = "PRN", .handle = printer_handle});
  set(declared_.page_counter, 0);
  print_header();
}

void Report::REPORT_PRINT(Section& section) {
  REPORT_OPEN();
  const int length = declared_.body_length;
  if (length != 0 && body_lines_ + section.line_count() > length) {
    if (body_lines_ <= length && !print_footer()) return;
    if (!print_header()) return;
  }
  if (write(section.filled())) count_lines(section.line_count());
}

void Report::REPORT_CLOSE() {
  output_.error_code = ErrorCode::None;
  if (!listing_) return;
  print_footer();
  listing_.reset();
}

bool Report::print_header() {
  add(declared_.page_counter, 1);
  set(declared_.line_counter, 1);
  body_lines_ = 0;
  if (!declared_.header) return true;
  if (!write(declared_.header->filled())) return false;
  add(declared_.line_counter, declared_.header->line_count());
  return true;
}

bool Report::print_footer() {
  if (!declared_.footer) return true;
  const int fill = std::max(declared_.body_length - body_lines_, 0);
  add(declared_.line_counter, fill);
  const std::string_view image = declared_.footer->filled();
  if (!write("\r")) return false;
  for (int line = 0; line < fill; ++line) {
    if (!write("\n")) return false;
  }
  if (!write(image)) return false;
  body_lines_ += fill;
  count_lines(declared_.footer->line_count());
  return true;
}

bool Report::write(std::string_view bytes) {
  const DosError error = output_.printer.write(bytes);
  if (error) output_.error_code = error.code;
  return !error;
}

void Report::count_lines(int lines) {
  add(declared_.line_counter, lines);
  body_lines_ += lines;
}

}  // namespace varno
