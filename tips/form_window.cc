/*
 * Builds the full-screen form in which one tip is shown and edited. Fixed texts go in first, then
 * the message and the date, then the entries, which are tied to the fields of the file's record,
 * so what the user types lands there. What differs between programs and files, such as columns,
 * widths, categories and the order of the comments, comes from the Form and its style; the rest is
 * fixed here and has to agree with the drawn frame.
 */
#include "tips/form_window.h"

#include "tips/workbench.h"

namespace varno {
namespace {

// One string for each screen row, from row 1. The entry rows used further down are tied to this
// drawing: SYMPTOM stands on row 9, CAUSE on 11, and the three comment lines on 17 to 19. Moving a
// line here means moving its field as well.
constexpr std::array<Glyphs, screen_rows> backdrop = {
    u8"╔══════════════════════════════════════════════════════════════════════════════╗",
    u8"║                                                                              ║",
    u8"╟─────────────────╥────────────────────╥──────────────────╥────────────────────╢",
    u8"║                 ║                    ║   Entry Date     ║   Category         ║",
    u8"║                 ║                    ║                  ║                    ║",
    u8"╟─────────────────╨────────────────────╨──────────────────╨────────────────────╢",
    u8"║                                                                              ║",
    u8"║ ╒═════════════╤══════════════════════════════════════════════════════════════╣",
    u8"║ │  SYMPTOM  : │                                                              ║",
    u8"║ ╞═════════════╪══════════════════════════════════════════════════════════════╣",
    u8"║ │  CAUSE    : │                                                              ║",
    u8"║ ╞═════════════╪══════════════════════════════════════════════════════════════╣",
    u8"║ │  LOCATION : │                                                              ║",
    u8"║ ╞═════════════╪══════════════════════════════════════════════════════════════╣",
    u8"║ │  CHECK    : │                                                              ║",
    u8"║ ╞═════════════╪══════════════════════════════════════════════════════════════╣",
    u8"║ │  COMMENTS : │                                                              ║",
    u8"║ │             │                                                              ║",
    u8"║ │             │                                                              ║",
    u8"║ ╘═════════════╧══════════════════════════════════════════════════════════════╣",
    u8"║                                                                              ║",
    u8"║          ┌─────────────────────────────────────────────────────────┐         ║",
    u8"║          │ Ctrl-Enter when finished CHANGING or ADDING information │         ║",
    u8"║          └─────────────────────────────────────────────────────────┘         ║",
    u8"╚══════════════════════════════════════════════════════════════════════════════╝",
};

constexpr int header_row = 5;
// The first column after the label box, whose right edge is in column 17, and one blank.
constexpr int body_column = 19;

Field text_entry(Place place, TextVariable variable, int width) {
  return {place, EntryField{.upper_case = true, .left_justify = true}, text_picture(width),
          variable};
}

Field date_entry(Place place, TextVariable variable) {
  // With auto_advance the sixth digit of a date such as 050791 moves on to the category without
  // Enter.
  constexpr EntryField entry{.left_justify = true, .auto_advance = true, .overwrite = true};
  return {place, entry, D1, variable};
}

Field category_menu(const FormStyle& style, TextVariable variable) {
  MenuField menu;
  for (const Label& category : style.categories) {
    // The choices are laid out along row 7, at the columns the style gives them, while the field
    // that holds the chosen one stands on row 5.
    menu.items.push_back({{7, category.column}, std::string(category.text)});
  }
  return {{header_row, 63}, menu, text_picture(static_cast<int>(variable.size())), variable};
}

void add_texts(WindowDeclaration& window, const Form& form) {
  int row = 0;
  // The backdrop covers the whole screen, so it must come before the texts that are laid over it.
  for (const Glyphs& line : backdrop) window.text({++row, 1}, line);
  window.text({2, form.exit_hint}, " Esc ", swapped(window.colour));
  // The highlighted key name is five characters wide, so six columns on leaves one blank between.
  window.text({2, form.exit_hint + 6}, "to EXIT");
  window.text({2, form.red_band}, " ", red_on_grey);
  window.text({header_row - 1, form.model}, form.style.model_label);
  window.text({header_row - 1, form.manual}, "Manual No.");
  // The backdrop already has these words at the same place; they are repeated only for their
  // colour.
  window.text({23, 14}, "Ctrl-Enter", white_on_grey);
}

// The order of the calls is the order in which the user passes through the entries: model, manual,
// date, category, then the lines of the body from top to bottom. Scripts that fill in the form by
// keys depend on it.
void add_fields(WindowDeclaration& window, const Form& form, TipFile& file) {
  window.add(Field{{2, form.today + date_display_picture.width}});
  window.add(text_entry({header_row, form.model}, file.field(MODEL), form.file.width(MODEL)));
  window.add(text_entry({header_row, form.manual}, file.field(MANUAL), form.style.manual_width));
  window.add(date_entry({header_row, form.date}, file.field(DATE)));
  window.add(category_menu(form.style, file.field(CATAGORY)));

  const auto add_line = [&](int row, RecordField field) {
    window.add(text_entry({row, body_column}, file.field(field), form.file.width(field)));
  };
  add_line(9, PROBLEM);
  add_line(11, CAUSE);
  add_line(13, LOCATION);
  add_line(15, CHECK);
  int row = 17;
  // The style decides which record field stands on which of the rows 17, 18 and 19, so the order
  // on screen can differ from program to program.
  for (const RecordField comment : form.style.comments) add_line(row++, comment);

  window.add(Field{{19, 79}});
  window.add(Field{{19, 79}, KeyWaitField{}});
}

}  // namespace

FormWindow::FormWindow(const Form& form, TipFile& file)
    : message{{2, form.message}, text_picture(form_message_width), red_on_grey},
      today{{2, form.today}, date_display_picture},
      window{.colour = blue_on_grey, .help_topic = menu_topic} {
  add_texts(window, form);
  window.add(message);
  window.add(today);
  add_fields(window, form, file);
}

}  // namespace varno
