// KQUENDOR: service tips for VCRs and camcorders.
#pragma once

#include "tips/declarations.h"

namespace varno::vcr {

// Tip files

constexpr FileDeclaration VCR{.prefix = "VCR",
                              .path = R"(C:\VARNO\MYDATA\KQUENDOR.DAT)",
                              .model_width = 10,
                              .manual_width = 8};
constexpr FileDeclaration CAM{.prefix = "CAM",
                              .path = R"(C:\VARNO\MYDATA\PCAM_SVC.DAT)",
                              .model_width = 10,
                              .manual_width = 8};

// Forms

constexpr auto categories = std::to_array<Label>({
    {5, "AUDIO"},
    {12, "MECHACON"},
    {22, "MECHANICAL"},
    {34, "POWER"},
    {41, "SERVO"},
    {48, "TIMER"},
    {55, "TUNER/IF"},
    {65, "VIDEO"},
    {72, "OTHER"},
});
// REFER comes last here, after both comment fields. Form style and report style share the
// constant, so entry form and printout keep the same order.
constexpr CommentOrder comments = {COMMENTS1, COMMENTS2, REFER};
// The manual width of 8 is written out again here and in the report style, and agrees with
// manual_width in both file declarations. Widening the field means changing all four places.
constexpr FormStyle form_style{
    .model_label = "Model No.", .manual_width = 8, .categories = categories, .comments = comments};

// clang-format off
//                         file style       Esc band message today model manual date
constexpr Form UPD_VCR_MOD{VCR, form_style, 4,  24,  25,     66,   3,    25,    45};
// Band and message coincide in the two category forms, at 26 here and 25 for the camcorder file.
// In the two model forms message is one more than band, 24 and 25.
constexpr Form UPD_VCR_CAT{VCR, form_style, 3,  26,  26,     66,   3,    25,    45};
constexpr Form UPD_CAM_MOD{CAM, form_style, 3,  24,  25,     65,   3,    25,    45};
constexpr Form UPD_CAM_CAT{CAM, form_style, 3,  25,  25,     65,   3,    25,    45};
// clang-format on

// Reports

constexpr ReportStyle report_style{
    .program_line = "Varno QUENDOR Program", .manual_width = 8, .comments = comments};
constexpr Label vcr_title{31, "VCR Service Report"};
// The number goes with the length of the title: 24 characters out of 80 leave 56, and half of that
// is 28. The 18 characters of vcr_title give 31 in the same way, so a reworded title needs a new
// number.
constexpr Label cam_title{28, "Camcorder Service Report"};
constexpr Label for_model{31, "for Specific Model"};
constexpr Label for_category{30, "for Specific Category"};
constexpr Label by_model{34, "by Model No."};
constexpr Label by_category{35, "by Category"};

using enum TipReport::Scope;

// clang-format off
//                               file key        scope      style         title      subtitle      heading      date page
constexpr TipReport PRN_VCR_MOD {VCR, MODEL_KEY, SingleKey, report_style, vcr_title, for_model,    "MODEL NO.", 42,  41};
// Page is 42 in the category reports and 41 in the model reports, for both files and both scopes.
// Date stays at 42 throughout.
constexpr TipReport PRN_VCR_CAT {VCR, CAT_KEY,   SingleKey, report_style, vcr_title, for_category, "MODEL NO.", 42,  42};
constexpr TipReport PRN_CAM_MOD {CAM, MODEL_KEY, SingleKey, report_style, cam_title, for_model,    "MODEL NO.", 42,  41};
constexpr TipReport PRN_CAM_CAT {CAM, CAT_KEY,   SingleKey, report_style, cam_title, for_category, "MODEL NO.", 42,  42};
// These four cover the whole file and are chosen from the print options menu. The four above cover
// a single key and are reached through the table they belong to.
constexpr TipReport PRN_VCR_MODS{VCR, MODEL_KEY, WholeFile, report_style, vcr_title, by_model,     "MODEL NO.", 42,  41};
constexpr TipReport PRN_VCR_CATS{VCR, CAT_KEY,   WholeFile, report_style, vcr_title, by_category,  "MODEL NO.", 42,  42};
constexpr TipReport PRN_CAM_MODS{CAM, MODEL_KEY, WholeFile, report_style, cam_title, by_model,     "MODEL NO.", 42,  41};
constexpr TipReport PRN_CAM_CATS{CAM, CAT_KEY,   WholeFile, report_style, cam_title, by_category,  "MODEL NO.", 42,  42};
// clang-format on

// Tables

constexpr TableLayout model_layout{
    .prompt = "LOCATE MODEL:",
    .locator = 17,
    .key_heading = {5, "Model No."},
    .symptom = 17,
    .bar_left = 4,
    .bar_width = 74,
};
// With two blanks between names, each name lands on the column it has in the form categories:
// AUDIO at 5 takes 5 columns, and 2 blanks put MECHACON at 12; its 8 columns and 2 more put
// MECHANICAL at 22. The string and the array are separate, so a renamed or added category must be
// changed in both to keep them lined up.
constexpr Label category_list{
    5, "AUDIO  MECHACON  MECHANICAL  POWER  SERVO  TIMER  TUNER/IF  VIDEO  OTHER"};
constexpr TableLayout vcr_category_layout = layout_by_category(category_list, 36);
// The two category layouts share the same list and differ only in the second argument, 37 here
// against 36 for the VCR file. The model tables need no such split and use one layout for both
// files.
constexpr TableLayout cam_category_layout = layout_by_category(category_list, 37);

// File and key are given here and once more inside the report, and the file also inside the form.
// All of them have to agree, or the table would be paired with a form or report for other data.
constexpr Table SHO_QUENDOR{VCR, MODEL_KEY, model_layout, UPD_VCR_MOD, PRN_VCR_MOD};
constexpr Table SHO_VCR_CAT{VCR, CAT_KEY, vcr_category_layout, UPD_VCR_CAT, PRN_VCR_CAT};
constexpr Table SHO_CAM_SVC{CAM, MODEL_KEY, model_layout, UPD_CAM_MOD, PRN_CAM_MOD};
constexpr Table SHO_CAM_CAT{CAM, CAT_KEY, cam_category_layout, UPD_CAM_CAT, PRN_CAM_CAT};

// Menus

constexpr auto vcr_tables = std::to_array<Choice>({
    {"  By Model   ", &SHO_QUENDOR},
    {" By Category ", &SHO_VCR_CAT},
});
// The menu refers to tables by address, so they have to be declared above it. Being
// namespace-scope constants, they last as long as the program and the pointers stay valid.
constexpr Menu SHO_CHOICE{Menu::Look::TableChoice, vcr_tables};

constexpr auto cam_tables = std::to_array<Choice>({
    {"  By Model   ", &SHO_CAM_SVC},
    {" By Category ", &SHO_CAM_CAT},
});
constexpr Menu SHO_CHOICE2{Menu::Look::TableChoice, cam_tables};

// All labels are padded to 32 characters, including the exit row. For example, "VCR Reports by
// Model" has 20, with 6 blanks on either side.
constexpr auto print_options = std::to_array<Choice>({
    {"      VCR Reports by Model      ", &PRN_VCR_MODS},
    {"     VCR Reports by Category    ", &PRN_VCR_CATS},
    {"   Camcorder Reports by Model   ", &PRN_CAM_MODS},
    {"  Camcorder Reports by Category ", &PRN_CAM_CATS},
    {"     Exit Print Options Menu    ", Choice::Return{}},
});
constexpr Menu RPT_MENU{Menu::Look::PrintOptions, print_options};

// These rows differ from the other menus in carrying a command, a batch file name without a
// directory, instead of a pointer to a declared object.
constexpr auto file_options = std::to_array<Choice>({
    {"   Backup Data Files to Drive A:  ", Choice::Command{"BKUP_KQD.BAT"}},
    {" Restore Data Files from Drive A: ", Choice::Command{"RSTR_KQD.BAT"}},
    {"      Exit File Options Menu      ", Choice::Return{}},
});
constexpr Menu FILE_MENU{Menu::Look::FileOptions, file_options};

constexpr auto main_options = std::to_array<Choice>({
    {"     Display V.C.R.s      ", &SHO_CHOICE},
    {"    Display Camcorders    ", &SHO_CHOICE2},
    {"    Print Options Menu    ", &RPT_MENU},
    {"     File Options Menu    ", &FILE_MENU},
    {"       Exit Program       ", Choice::Return{}},
});
// Only the main menu passes a title as a third argument; the submenus are built from a look and
// their choices alone.
constexpr Menu MAIN_MENU{Menu::Look::Main, main_options, "Varno VCR Service Main Menu"};

// Everything the program offers hangs on this object: its help file, its two tip files and the
// main menu, from which the submenus, tables, forms and reports are reached by reference. A new
// table or report therefore also needs a menu row or an owning table.
constexpr Program KQUENDOR{R"(C:\VARNO\VCR.HLP)", VCR, CAM, MAIN_MENU};

}  // namespace varno::vcr
