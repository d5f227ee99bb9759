/*
 * Runs a form on the tip in the record buffer as a series of passes. Each pass shows the message
 * and the date, takes input, and carries out the step of the field on which input ended. A step
 * answers `Field` to go on, `Pass` to begin a new input at once, or `Return` to leave.
 * `EDIT_REQUEST` decides the message, the way through the fields and the operation on the file.
 */
#include "tips/update_form.h"

#include "tips/form_window.h"

namespace varno {
namespace {

std::string_view message_for(EditRequest request) {
  switch (request) {
    case EditRequest::Add: return "Record will be Added";
    case EditRequest::Change: return "Record will be Changed";
    default: return "Press Enter to Delete";
  }
}

class UpdateForm {
 public:
  UpdateForm(Workbench& bench, const Form& form)
      : bench_(bench),
        console_(bench.screen.console),
        windows_(bench.screen.windows),
        file_(bench.file(form.file)),
        layout_(form, file_) {}

  void run() {
    const auto guard = windows_.open_window(layout_.window);
    console_.hide_cursor();
    windows_.load_fields();
    while (pass() != Next::Return) {
    }
  }

 private:
  enum class Next { Field, Pass, Return };

  Next pass() {
    std::string& message = bench_.SHARED_VARS.FORM_MESSAGE;
    message = centred(message, form_message_width);
    windows_.show(layout_.message, message);
    windows_.show(layout_.today, bench_.pc.clock.today_number());

    const Key key = bench_.accept({Key::CtrlEnter, Key::CtrlEsc});
    if (key == Key::CtrlEsc) return Next::Return;
    // The message is replaced only after input, so the first pass shows the one the caller left
    // and later passes show this one.
    message = fitted(message_for(bench_.EDIT_REQUEST), form_message_width);

    // Ctrl-Enter is as if every remaining field had been passed with Enter.
    if (key == Key::CtrlEnter) windows_.store_fields();
    const int first = windows_.ended_field();
    // With other keys first and last are the same, so one step runs.
    const int last = key == Key::CtrlEnter ? windows_.field_count() : first;
    Next next = Next::Field;
    // After Ctrl-Enter in field 6 the steps run from 6 to 13, where the write returns and ends the
    // loop before field 14.
    for (int field = first; field <= last && next == Next::Field; ++field) next = step(field, key);
    return next;
  }

  Next step(int field, Key key) {
    switch (field) {
      case FormWindow::start_field: return start(key);
      case FormWindow::date_field: return require_date();
      case FormWindow::write_field: return write();
      case FormWindow::confirm_field: return confirm(key);
      default: return Next::Field;
    }
  }

  Next start(Key key) {
    if (key == Key::Esc) return Next::Return;
    if (bench_.EDIT_REQUEST == EditRequest::Delete) {
      // A delete skips the entry fields and goes straight to the confirmation.
      windows_.set_start_field(FormWindow::confirm_field);
    }
    return Next::Field;
  }

  Next require_date() {
    if (read_date(text_of(file_.field(DATE))) != no_date) return Next::Field;
    console_.beep();
    windows_.set_start_field(FormWindow::date_field);
    // `Pass` breaks off the loop over the fields, so an unreadable date found here does not go on
    // to the write step of that pass.
    return Next::Pass;
  }

  Next write() {
    const EditRequest request = bench_.EDIT_REQUEST;
    // Whatever is neither an add nor a change erases the record.
    const ErrorCode error = request == EditRequest::Add      ? file_.add()
                            : request == EditRequest::Change ? file_.put()
                                                             : file_.erase();
    if (error != ErrorCode::None) bench_.screen.stop_box.stop_program(error_text(error));
    bench_.EDIT_REQUEST = EditRequest::Done;
    return Next::Return;
  }

  Next confirm(Key key) {
    if (is_enter_key(key)) {
      // Enter does not erase here. It sends the next input to the write field, whose step does.
      windows_.set_start_field(FormWindow::write_field);
    } else {
      console_.beep();
    }
    return Next::Field;
  }

  Workbench& bench_;
  Console& console_;
  Windows& windows_;
  TipFile& file_;
  // Declared after `file_` because members are initialised in this order and the layout is built
  // from that file.
  const FormWindow layout_;
};

}  // namespace

void run_form(Workbench& bench, const Form& form) { UpdateForm(bench, form).run(); }

}  // namespace varno
