// The data that makes a program out of the shared procedures. Screen rows and columns count from 1,
// columns on paper from 0.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <variant>

#include "store/declaration.h"

namespace varno {

// A text at a column; its row goes without saying.
struct Label {
  int column = 0;
  std::string_view text{};
};

// The fields on the three comment lines, from the top.
using CommentOrder = std::array<RecordField, 3>;

// What all forms of one program have in common.
struct FormStyle {
  std::string_view model_label;
  int manual_width;  // the record field may be wider
  std::span<const Label> categories;
  CommentOrder comments;
};

struct Form {
  const FileDeclaration& file;
  const FormStyle& style;

  // Columns on row 2.
  int exit_hint;
  int red_band;
  int message;
  int today;

  // Columns on row 5; the first two labels stand right above their fields.
  int model;
  int manual;
  int date;
};

// What all reports of one program have in common.
struct ReportStyle {
  std::string_view program_line;
  int manual_width;
  CommentOrder comments;
};

struct TipReport {
  enum class Scope { SingleKey, WholeFile };

  const FileDeclaration& file;
  TipKey key;
  Scope scope;
  const ReportStyle& style;
  Label title;
  Label subtitle;
  std::string_view first_heading;
  int date;
  int page_number;
};

struct TableLayout {
  // On row 2.
  std::string_view prompt;
  int locator;
  int see_below = 0;  // only with a category list; otherwise the paging hint stands there

  Label category_list{};  // takes two rows from the page
  Label key_heading;      // above the key field
  int symptom;
  int bar_left;
  int bar_width;
};

// The tables by category differ only in their list and in the column of "(See Below)".
constexpr TableLayout layout_by_category(Label category_list, int see_below) {
  return {.prompt = "LOCATE CATEGORY:",
          .locator = 20,
          .see_below = see_below,
          .category_list = category_list,
          .key_heading = {3, "Category"},
          .symptom = 19,
          .bar_left = 2,
          .bar_width = 78};
}

struct Table {
  const FileDeclaration& file;
  TipKey key;
  const TableLayout& layout;
  const Form& form;
  const TipReport& report;
};

struct Menu;

struct Choice {
  struct Return {};
  struct Command {
    std::string_view batch_file;
  };

  std::string_view text;  // padded to the width of the bar
  std::variant<Return, const Menu*, const Table*, const TipReport*, Command> action{};
};

struct Menu {
  enum class Look { Main, TableChoice, PrintOptions, FileOptions };

  Look look;
  std::span<const Choice> choices;
  std::string_view title{};  // of the main menu
};

struct Program {
  std::string_view help_file;
  const FileDeclaration& first_file;
  const FileDeclaration& second_file;
  const Menu& main_menu;
};

}  // namespace varno
