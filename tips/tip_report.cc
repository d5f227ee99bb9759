#include "tips/tip_report.h"

#include <string>

#include "print/report.h"
#include "tips/report_sections.h"

namespace varno {
namespace {

class ReportRun {
 public:
  ReportRun(Workbench& bench, const TipReport& declared)
      : bench_(bench),
        declared_(declared),
        file_(bench.file(declared.file)),
        output_{bench.pc.printer, bench.open_files, bench.error_code},
        wanted_(file_.key_value(declared.key)),
        detail_(detail_section(declared, file_)),
        report_(output_,
                {.line_counter = &bench.SHARED_VARS.LINE_COUNT,
                 .page_counter = &bench.SHARED_VARS.PAGE_COUNT,
                 .body_length = page_body_length,
                 .header = header_section(declared),
                 .footer = footer_section(declared, bench.SHARED_VARS.PAGE_COUNT, footer_date_)}) {
    carriage_return_.bytes("\r");
  }

  void run() {
    bench_.screen.console.flush();
    Report preliminary(output_, {});
    preliminary.REPORT_PRINT(carriage_return_);
    preliminary.REPORT_CLOSE();

    go_to_first_tip();
    print_tips();
    report_.REPORT_CLOSE();
    output_.printer.finish_job();
    // The printer may have taken its time, and what was typed meanwhile is not for the caller.
    bench_.screen.console.discard_waiting_keys();
  }

 private:
  bool is_single_key() const { return declared_.scope == TipReport::Scope::SingleKey; }

  void go_to_first_tip() {
    const TextVariable field = file_.field(key_field(declared_.key));
    const std::string saved(text_of(field));
    file_.clear_record();
    if (is_single_key()) {
      assign(field, saved);
      file_.set_at_buffer(declared_.key);
    } else {
      file_.set(declared_.key);
    }
  }

  void print_tips() {
    bool found = NEXT_MATCH();
    report_.REPORT_OPEN();
    for (; found; found = NEXT_MATCH()) {
      report_.REPORT_PRINT(detail_);
      if (ABORT_CHECK()) return;
    }
    report_.REPORT_PRINT(carriage_return_);
    ABORT_CHECK();
  }

  // Reads the next tip, and says whether it is to be printed.
  bool NEXT_MATCH() {
    footer_date_ = bench_.pc.clock.today_number();
    bench_.screen.stop_box.check_break();
    if (file_.eof()) return false;
    file_.next();
    // By key value, not by bytes: the key keeps "ab" and "AB" together, and so must the report.
    return !is_single_key() || file_.key_value(declared_.key) == wanted_;
  }

  // Takes the keys that wait, up to a Ctrl-Esc, and says whether there was one.
  bool ABORT_CHECK() {
    KeyReader& keys = bench_.screen.keys;
    while (keys.peek_key() != Key::None) {
      keys.ASK();
      if (keys.last_key() == Key::CtrlEsc) return true;
    }
    return false;
  }

  Workbench& bench_;
  const TipReport& declared_;
  TipFile& file_;
  ReportOutput output_;
  KeyValue wanted_;
  DayNumber footer_date_ = no_date;
  Section carriage_return_;
  Section detail_;
  Report report_;
};

}  // namespace

void run_report(Workbench& bench, const TipReport& report) { ReportRun(bench, report).run(); }

}  // namespace varno
