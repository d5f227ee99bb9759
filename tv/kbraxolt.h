// KBRAXOLT: service tips for colour TVs and projection TVs.
#pragma once

#include "tips/declarations.h"

namespace varno::tv {

// Tip files

constexpr FileDeclaration CTV{.prefix = "CTV",
                              .path = R"(C:\VARNO\MYDATA\KBRAXOLT.DAT)",
                              .model_width = 12,
                              .manual_width = 12};
constexpr FileDeclaration PRO{.prefix = "PRO",
                              .path = R"(C:\VARNO\MYDATA\PPRO_SVC.DAT)",
                              .model_width = 12,
                              .manual_width = 128};

// Forms

constexpr auto categories = std::to_array<Label>({
    {14, "AUDIO"},
    {22, "IF"},
    {27, "MISC"},
    {34, "POWER"},
    {42, "SWEEP"},
    {50, "TUNER/CTRL"},
    {63, "VIDEO"},
});
// The form style and the report style below both take this constant, so one edit here reorders the
// notes on the entry form and in print together. REFER comes first in this program, ahead of the
// two comment fields.
constexpr CommentOrder comments = {REFER, COMMENTS1, COMMENTS2};
constexpr FormStyle form_style{
    .model_label = "Item No.", .manual_width = 12, .categories = categories, .comments = comments};

// clang-format off
//                         file style       Esc band message today model manual date
constexpr Form UPD_CTV_MOD{CTV, form_style, 4,  24,  25,     66,   4,    23,    45};
// The forms share one style and differ only in their file and position numbers. Band and message
// have the same value here, 26, while the other three forms in this group keep them one apart, 24
// and 25.
constexpr Form UPD_CTV_CAT{CTV, form_style, 3,  26,  26,     66,   3,    24,    45};
constexpr Form UPD_PRO_MOD{PRO, form_style, 3,  24,  25,     65,   3,    24,    44};
// Every number equals the one in UPD_PRO_MOD, yet this is an object of its own, used by
// SHO_PRO_CAT. A change to one of the two forms does not reach the other.
constexpr Form UPD_PRO_CAT{PRO, form_style, 3,  24,  25,     65,   3,    24,    44};
// clang-format on

// Reports

constexpr ReportStyle report_style{
    .program_line = "Varno BRAXOLT Program", .manual_width = 12, .comments = comments};
// The number fits centring on an 80-column line: the title has 18 characters, which leaves 62, and
// half of that is 31. Work it out again when the wording changes, because it is not derived from
// the text.
constexpr Label ctv_title{31, "CTV Service Report"};
constexpr Label pro_title{30, "PROJO Service Report"};
constexpr Label for_model{31, "for Specific Item"};
constexpr Label for_category{30, "for Specific Category"};
// For odd lengths the half column is rounded by hand. These 7 characters leave 73, so 36.5 became
// 37, whereas the 17 characters of for_model leave 63 and 31.5 became 31.
constexpr Label by_model{37, "by Item"};
constexpr Label by_category{35, "by Category"};

using enum TipReport::Scope;

// clang-format off
//                               file key        scope      style         title      subtitle      heading      date page
constexpr TipReport PRN_CTV_MOD {CTV, MODEL_KEY, SingleKey, report_style, ctv_title, for_model,    "ITEM NO.",  41,  41};
// Both category reports on the CTV file use 42 for date and page. The other six reports here use
// 41.
constexpr TipReport PRN_CTV_CAT {CTV, CAT_KEY,   SingleKey, report_style, ctv_title, for_category, "ITEM NO.",  42,  42};
constexpr TipReport PRN_PRO_MOD {PRO, MODEL_KEY, SingleKey, report_style, pro_title, for_model,    "ITEM NO.",  41,  41};
constexpr TipReport PRN_PRO_CAT {PRO, CAT_KEY,   SingleKey, report_style, pro_title, for_category, "ITEM NO.",  41,  41};
// From here on the scope is WholeFile, with a "by" subtitle in place of a "for" subtitle. The
// print options menu points at these four, while the SingleKey reports above are attached to the
// tables.
constexpr TipReport PRN_CTV_MODS{CTV, MODEL_KEY, WholeFile, report_style, ctv_title, by_model,     "ITEM",      41,  41};
constexpr TipReport PRN_CTV_CATS{CTV, CAT_KEY,   WholeFile, report_style, ctv_title, by_category,  "ITEM",      42,  42};
constexpr TipReport PRN_PRO_MODS{PRO, MODEL_KEY, WholeFile, report_style, pro_title, by_model,     "ITEM",      41,  41};
constexpr TipReport PRN_PRO_CATS{PRO, CAT_KEY,   WholeFile, report_style, pro_title, by_category,  "ITEM",      41,  41};
// clang-format on

// Tables

constexpr TableLayout model_layout{
    .prompt = "LOCATE ITEM:",
    .locator = 16,
    .key_heading = {4, "Item No."},
    .symptom = 18,
    .bar_left = 3,
    .bar_width = 76,
};
// The names are one string with three blanks between them, the same gap the form categories leave:
// AUDIO at 14 takes 5 columns, and 3 blanks put IF at 22. This line starts at 15, one further
// right. The string is not built from the categories array, so a new category has to be entered in
// both places.
constexpr TableLayout category_layout =
    layout_by_category({15, "AUDIO   IF   MISC   POWER   SWEEP   TUNER/CTRL   VIDEO"}, 36);

// Each table is tied to one form and one SingleKey report. The file is named separately in all
// three, and the key in both table and report, so a copied row needs every one of them changed to
// stay consistent.
constexpr Table SHO_BRAXOLT{CTV, MODEL_KEY, model_layout, UPD_CTV_MOD, PRN_CTV_MOD};
constexpr Table SHO_CTV_CAT{CTV, CAT_KEY, category_layout, UPD_CTV_CAT, PRN_CTV_CAT};
constexpr Table SHO_PRO_SVC{PRO, MODEL_KEY, model_layout, UPD_PRO_MOD, PRN_PRO_MOD};
constexpr Table SHO_PRO_CAT{PRO, CAT_KEY, category_layout, UPD_PRO_CAT, PRN_PRO_CAT};

// Menus

constexpr auto ctv_tables = std::to_array<Choice>({
    {"   By Item   ", &SHO_BRAXOLT},
    {" By Category ", &SHO_CTV_CAT},
});
// The choices hold addresses of the tables, which works in a constant because namespace-scope
// objects have static storage. It also fixes the order of this header: tables before the menus
// that point at them, submenus before the main menu.
constexpr Menu SHO_CHOICE{Menu::Look::TableChoice, ctv_tables};

constexpr auto pro_tables = std::to_array<Choice>({
    {"   By Item   ", &SHO_PRO_SVC},
    {" By Category ", &SHO_PRO_CAT},
});
constexpr Menu SHO_CHOICE2{Menu::Look::TableChoice, pro_tables};

// Labels within a menu are padded with blanks to one length, 32 characters here, so a new row
// should be padded to match. The row count is deduced by to_array and needs no upkeep.
constexpr auto print_options = std::to_array<Choice>({
    {"        Color TV by Item        ", &PRN_CTV_MODS},
    {"      Color TV by Category      ", &PRN_CTV_CATS},
    {"        Projo TV by Item        ", &PRN_PRO_MODS},
    {"      Projo TV by Category      ", &PRN_PRO_CATS},
    {"     Exit Print Options Menu    ", Choice::Return{}},
});
constexpr Menu RPT_MENU{Menu::Look::PrintOptions, print_options};

// Backup and restore are handed to batch files named without a directory, unlike the data files,
// which have full paths.
constexpr auto file_options = std::to_array<Choice>({
    {"   Backup Data Files to Drive A:  ", Choice::Command{"BKUP_KBX.BAT"}},
    {" Restore Data Files from Drive A: ", Choice::Command{"RSTR_KBX.BAT"}},
    {"      Exit File Options Menu      ", Choice::Return{}},
});
constexpr Menu FILE_MENU{Menu::Look::FileOptions, file_options};

// The last row carries the same Return value as the exit rows of the submenus. Only its label
// speaks of leaving the program.
constexpr auto main_options = std::to_array<Choice>({
    {"     Display Color TV     ", &SHO_CHOICE},
    {"   Display Projection TV  ", &SHO_CHOICE2},
    {"    Print Options Menu    ", &RPT_MENU},
    {"     File Options Menu    ", &FILE_MENU},
    {"       Exit Program       ", Choice::Return{}},
});
constexpr Menu MAIN_MENU{Menu::Look::Main, main_options, "Varno CTV Service Main Menu"};

// This is the root of all the declarations: the main menu leads by pointer to the submenus, from
// there to tables and reports, and each table brings its form and its single-key report. A screen
// or report that no menu or table refers to cannot be reached from here.
constexpr Program KBRAXOLT{R"(C:\VARNO\CTV.HLP)", CTV, PRO, MAIN_MENU};

}  // namespace varno::tv
