// The table keeps no list of its rows. Between two keys the file's position rests on the tip in the
// last row in use; every step counts from there, and leaves it there again.
#include "tips/browse_table.h"

#include <algorithm>
#include <string>

#include "tips/table_window.h"
#include "tips/tip_report.h"
#include "tips/update_form.h"

namespace varno {
namespace {

// Code 255 is left out, so edit_locator treats it like a command key and empties the locator.
bool is_locator_character(Key key) { return is_character(key) && code_of(key) != 255; }

class BrowseTable {
 public:
  BrowseTable(Workbench& bench, const Table& table)
      : bench_(bench),
        table_(table),
        console_(bench.screen.console),
        windows_(bench.screen.windows),
        file_(bench.file(table.file)),
        layout_(table, BAR_ROW) {}

  void run() {
    const auto guard = windows_.open_window(layout_.window);
    console_.hide_cursor();
    AREA_TOP = windows_.field_row(TableWindow::rows_field);
    AREA_LEFT = windows_.field_column(TableWindow::rows_field);
    first_page();
    while (pass()) {
    }
  }

 private:
  // One key. False when the table is to return.
  bool pass() {
    ROWS_IN_USE = rows_to_show();
    WANTED_POINTER = 0;
    if (ROWS_IN_USE == 0 && !add_first_tip()) return false;

    const Key key = bench_.accept({Key::CtrlEsc, Key::CtrlEnter, Key::F10});
    if (key == Key::CtrlEsc) return false;
    if (key == Key::F10) {
      print_tips();
      return true;
    }
    switch (windows_.ended_field()) {
      case TableWindow::start_field: return key != Key::Esc;
      case TableWindow::locator_field: locator_step(key); return true;
      default: rows_step(key); return true;
    }
  }

  int rows_to_show() {
    return static_cast<int>(std::min<std::int64_t>(file_.record_count(table_.key), PAGE_ROWS));
  }

  void locator_step(Key key) {
    if (key == Key::Esc) {
      show_locator("");
      windows_.set_start_field(TableWindow::start_field);
      console_.hide_cursor();
    } else {
      LOCATOR_LENGTH = 0;  // the text stays until the next key replaces it
      place_cursor_in_locator();
    }
  }

  void rows_step(Key key) {
    edit_locator(key);
    assign(file_.field(key_field(table_.key)), locator_);
    // A fast typist need not wait for a search after every letter.
    const Key waiting = bench_.screen.keys.peek_key();
    // Commands are dropped here too, not just searches: PgDn with a Backspace waiting does not
    // page.
    if (is_locator_character(waiting) || waiting == Key::Backspace) return;
    if (LOCATOR_LENGTH > 0) KEY_LOCATE();

    switch (key) {
      case Key::Ins: return add_tip();
      case Key::Enter:
      case Key::CtrlEnter: return change_tip();
      case Key::Del: return delete_tip();
      case Key::Down: return scroll_down();
      case Key::Up: return scroll_up();
      case Key::PgDn: return page_down();
      case Key::PgUp: return page_up();
      case Key::CtrlPgDn: return last_page();
      case Key::CtrlPgUp: return first_page();
      default: return;
    }
  }

  // The locator

  void edit_locator(Key key) {
    // Only the first LOCATOR_LENGTH characters count. After locator_step the length is 0 while the
    // old text still shows, so the next letter starts afresh.
    std::string text = locator_.substr(0, LOCATOR_LENGTH);
    if (is_locator_character(key)) {
      if (LOCATOR_LENGTH < layout_.locator.picture.width) text += character_of(key);
      show_locator(text);
    } else if (key != Key::Backspace) {
      show_locator("");
    } else if (!text.empty()) {
      text.pop_back();
      show_locator(text);
    }
    place_cursor_in_locator();
  }

  void show_locator(std::string_view text) {
    locator_ = text;
    LOCATOR_LENGTH = width_of(text);
    windows_.show(layout_.locator, text);
  }

  void place_cursor_in_locator() {
    console_.place_cursor({windows_.field_row(layout_.locator),
                           windows_.field_column(layout_.locator) + LOCATOR_LENGTH});
  }

  void KEY_LOCATE() {
    file_.set_at_buffer(table_.key);
    // With nothing at or after the text, the last tip is taken instead: z among M0001 to M0050
    // finds M0050. Stepping back one afterwards lets PAGE_FILL begin with the tip found.
    file_.eof() ? file_.previous() : file_.next();
    WANTED_POINTER = file_.pointer();
    file_.skip(-1);
    PAGE_FILL();
  }

  // The form and the report

  bool form_writes(EditRequest request) {
    if (request == EditRequest::Add) {
      file_.clear_record();
    } else {
      ROW_READ();
    }
    bench_.EDIT_REQUEST = request;
    run_form(bench_, table_.form);
    const bool written = bench_.EDIT_REQUEST == EditRequest::Done;
    // ROW_READ left the position on the bar's tip, so it must return to the last row. With 18 rows
    // and the bar on row 2 that is 16 tips forward. A cancelled add never moved it by ROW_READ.
    if (!written && request != EditRequest::Add) file_.skip(ROWS_IN_USE - BAR_ROW);
    return written;
  }

  bool add_first_tip() {
    form_writes(EditRequest::Add);
    // Still 0 if the user gave up, or if the new tip has no value for this key.
    if (rows_to_show() == 0) return false;
    first_page();
    // pass() counted before the tip existed, and the key that follows is handled with this number.
    ROWS_IN_USE = 1;
    return true;
  }

  void add_tip() {
    if (form_writes(EditRequest::Add)) show_written_tip();
  }

  void change_tip() {
    if (form_writes(EditRequest::Change)) show_written_tip();
  }

  void delete_tip() {
    if (!form_writes(EditRequest::Delete)) return;
    file_.skip(-BAR_ROW);
    PAGE_FILL();
  }

  void print_tips() {
    ROW_READ();
    run_report(bench_, table_.report);
    POS_REREAD();
    PAGE_FILL();
  }

  void show_written_tip() {
    aim_at_current_tip();
    PAGE_FILL();
  }

  void POS_REREAD() {
    // Reading the tip again fills the record, from which set_at_buffer takes the key value. The
    // report has moved the position: F10 on tip 10 of 50 ends with the page and bar on 11.
    file_.get(file_.pointer());
    aim_at_current_tip();
  }

  // The next page will start with the first tip of the current tip's key value.
  void aim_at_current_tip() {
    // Noted before the position moves, because tips may share a key value. For the third tip of a
    // model the page starts at the first one and the bar goes to row 3.
    WANTED_POINTER = file_.pointer();
    file_.set_at_buffer(table_.key);
    file_.skip(-1);
  }

  // Scrolling and paging

  void scroll_rows(int direction) {
    console_.scroll_rect({{AREA_TOP, AREA_LEFT}, {AREA_ROWS, AREA_COLUMNS}},
                         direction * windows_.field_height(TableWindow::rows_field));
    // Draws into BAR_ROW, the row at the edge that the scroll has just freed.
    ROW_FILL();
  }

  void scroll_down() {
    if (file_.eof()) return;
    file_.next();
    scroll_rows(+1);
  }

  void scroll_up() {
    // From the last row to the first: with 33 to 50 shown, 50 goes back to 33. The step before it
    // reads 32, and 17 forward then rests on 49, the new last row.
    file_.skip(-(PAGE_ROWS - 1));
    if (!file_.bof()) {
      if (file_.previous() == ErrorCode::None) {
        scroll_rows(-1);
      } else {
        // Back to the first row's tip, so that the skip below still ends on the last row.
        file_.next();
      }
    }
    file_.skip(PAGE_ROWS - 1);
  }

  void page_down() {
    if (file_.eof()) return move_bar_to(ROWS_IN_USE);
    PAGE_FILL();
  }

  void page_up() {
    file_.skip(-(PAGE_ROWS - 1));
    if (file_.bof()) {
      move_bar_to(1);
      file_.skip(PAGE_ROWS - 1);
    } else {
      // With 33 to 50 shown the position is now 33. Going back 19 gives 14, and the page becomes
      // 15 to 32.
      file_.skip(-(PAGE_ROWS + 1));
      PAGE_FILL();
    }
  }

  void first_page() {
    file_.set(table_.key);
    move_bar_to(1);
    PAGE_FILL();
  }

  void last_page() {
    move_bar_to(ROWS_IN_USE);
    if (file_.eof()) return;
    aim_at_last_page();
    PAGE_FILL();
  }

  void aim_at_last_page() {
    file_.set(table_.key);
    // Going back from a fresh set counts from the end of the key: 50 tips less 18 leave the
    // position on 32, so the page starts with 33.
    file_.skip(-PAGE_ROWS);
  }

  void move_bar_to(int row) { BAR_ROW = static_cast<std::uint8_t>(row); }

  // Rows

  // Shows the tips after the position or, if they would not fill a page, the last page.
  void PAGE_FILL() {
    // eof() already holds on the last tip, hence one less than a page. Of 50 tips, position 32
    // reaches 49 and the full page 33 to 50 follows; position 33 reaches 50, and as only 17 tips
    // would follow, the last page is taken.
    file_.skip(PAGE_ROWS - 1);
    if (file_.eof()) {
      aim_at_last_page();
    } else {
      file_.skip(-(PAGE_ROWS - 1));
    }

    // BAR_ROW serves as the loop counter because ROW_FILL draws into that row. The bar's own row
    // is kept aside and put back, unless the wanted tip turns up on the page.
    int KEEP_ROW = BAR_ROW;
    for (BAR_ROW = 1; BAR_ROW <= PAGE_ROWS && !file_.eof(); ++BAR_ROW) {
      file_.next();
      ROW_FILL();
      if (file_.pointer() == WANTED_POINTER) KEEP_ROW = BAR_ROW;
    }
    // Rows are counted back from the position, so a wrong count would open the wrong tip.
    const int filled = BAR_ROW - 1;
    if (filled != rows_to_show()) file_.halt_for_rebuild(table_.key);
    move_bar_to(KEEP_ROW);
    file_.clear_record();
    // Rows left from a fuller page would otherwise stay on the screen.
    if (filled < PAGE_ROWS) {
      console_.clear_area(AREA_TOP + filled, AREA_LEFT, AREA_ROWS - filled, AREA_COLUMNS);
    }
  }

  void ROW_FILL() {
    windows_.show(layout_.key, text_of(file_.field(key_field(table_.key))));
    windows_.show(layout_.symptom, text_of(file_.field(PROBLEM)));
  }

  void ROW_READ() {
    // One step too far back, so that next() reads the bar's tip. With 18 rows, the bar on 3 and
    // the position on 36, 16 back is 20 and next() reads 21.
    file_.skip(-(ROWS_IN_USE - BAR_ROW + 1));
    file_.next();
  }

  Workbench& bench_;
  const Table& table_;
  Console& console_;
  Windows& windows_;
  TipFile& file_;

  // The order of these members matters: layout_ is built with BAR_ROW, and the sizes below are
  // read from layout_.
  std::uint8_t BAR_ROW = 1;
  const TableWindow layout_;
  const int PAGE_ROWS = layout_.row_area.rows;
  const int AREA_ROWS = layout_.row_area.rows;
  const int AREA_COLUMNS = layout_.row_area.columns;
  int AREA_TOP = 0;
  int AREA_LEFT = 0;
  int ROWS_IN_USE = 0;
  RecordNumber WANTED_POINTER = 0;  // the next `PAGE_FILL` puts the bar on this tip
  int LOCATOR_LENGTH = 0;
  std::string locator_;
};

}  // namespace

void run_table(Workbench& bench, const Table& table) { BrowseTable(bench, table).run(); }

}  // namespace varno
