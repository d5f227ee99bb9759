/*
 * Lays out the header, the tip and the footer of a printed report as sections. Fixed texts are put
 * in while a section is built, but values are put in as functions that are called at printing.
 * This lets one detail section, built once, serve for each tip that is read into the record
 * buffer.
 */
#include "tips/report_sections.h"

#include <string>

namespace varno {
namespace {

constexpr std::size_t page_width = 79;
constexpr int manual_column = 22;
constexpr int category_column = 62;
constexpr int colon_column = 15;

}  // namespace

Section header_section(const TipReport& report) {
  Section header;
  header.new_line().text(report.title.column, report.title.text);
  header.new_line().text(report.subtitle.column, report.subtitle.text);
  header.bytes("\n\n\r\r");
  return header;
}

Section detail_section(const TipReport& report, TipFile& file) {
  Section detail;
  const auto rule = [&](char stroke) { detail.new_line().bytes(std::string(page_width, stroke)); };
  const auto value = [&](int column, RecordField field, Picture picture) {
    // The variable is captured by value because `field` is gone by the time the section prints.
    detail.field(column, picture, [variable = file.field(field)] { return text_of(variable); });
  };
  const auto whole = [&](int column, RecordField field) {
    value(column, field, text_picture(report.file.width(field)));
  };
  const auto labelled = [&](std::string_view label, RecordField field) {
    // The colon stands in column 15 and the value starts in column 17. An empty label gives a
    // continuation line with the colon alone.
    detail.new_line().text(0, label).text(colon_column, ":");
    whole(colon_column + 2, field);
  };

  rule('=');
  detail.new_line().text(0, report.first_heading).text(manual_column, "MANUAL NO.");
  detail.text(43, "DATE").text(category_column, "CATEGORY").new_line();
  whole(0, MODEL);
  value(manual_column, MANUAL, text_picture(report.style.manual_width));
  value(report.date, DATE, D1);
  whole(category_column, CATAGORY);
  rule('=');
  labelled("SYMPTOM", PROBLEM);
  rule('-');
  labelled("CAUSE", CAUSE);
  rule('-');
  labelled("LOCATION", LOCATION);
  rule('-');
  labelled("CHECK", CHECK);
  rule('-');
  labelled("COMMENTS", report.style.comments[0]);
  labelled("", report.style.comments[1]);
  labelled("", report.style.comments[2]);
  rule('=');
  detail.bytes("\n\r\r");
  return detail;
}

Section footer_section(const TipReport& report, const std::int16_t& page, const DayNumber& date) {
  Section footer;
  // "PAGE" starts five columns before the number: four letters and a blank.
  footer.new_line().text(0, report.style.program_line).text(report.page_number - 5, "PAGE");
  // Page and date are captured by reference, so both must outlive the section.
  footer.field(report.page_number, number_picture(3), [&page] { return std::int32_t{page}; });
  footer.field(69, date_display_picture, [&date] { return date; });
  footer.bytes("\n\r\n\r\f\r\r");
  return footer;
}

}  // namespace varno
