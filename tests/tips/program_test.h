#pragma once

#include <gmock/gmock.h>

#include "tests/support/store_rig.h"
#include "tips/program.h"
#include "tv/kbraxolt.h"
#include "vcr/kquendor.h"

namespace varno {

// Keys from the main menu to a table.
inline const std::string first_by_model = "{Enter}{Enter}";
inline const std::string first_by_category = "{Enter}{Down}{Enter}";
inline const std::string second_by_model = "{Down}" + first_by_model;
inline const std::string second_by_category = "{Down}" + first_by_category;

// A whole program on the in-memory PC.
struct ProgramRig {
  explicit ProgramRig(const Program& which = tv::KBRAXOLT) : program(which) {}

  // Puts tips into one of the files, before the program starts.
  void stock(const std::vector<Tip>& tips, const FileDeclaration& file = tv::CTV) {
    StoreRig rig(pc, file);
    rig.start();
    for (const Tip& tip : tips) rig.add(tip);
    rig.file().close();
  }

  // M0001 with "TIP 1", and so on.
  void stock_numbered(int count) {
    std::vector<Tip> tips;
    for (int i = 1; i <= count; ++i)
      tips.push_back({model_name(i), "IF", "TIP " + std::to_string(i)});
    stock(tips);
  }

  // If the program wants more keys than these, it ends there, and `pc` shows that screen.
  int run(const std::string& keys, std::string_view command_tail = {}) {
    pc.type(keys);
    const int exit_code = PROGRAM_ENTRY(pc.pc, program, command_tail);
    EXPECT_EQ(pc.files.open_count(), 0);
    EXPECT_FALSE(pc.has_the_screen);
    return exit_code;
  }

  Tips tips(const FileDeclaration& file = tv::CTV) const { return audit(pc.files, file); }

  // The row on which a table's bar stands, or 0.
  int bar_row() const {
    for (int row = 5; row <= 22; ++row) {
      if (pc.screen()[{row, 40}].attribute == blue_on_grey) return row;
    }
    return 0;
  }

  const Program& program;
  MemoryPc pc;
};

struct ProgramTest : testing::Test, ProgramRig {};

// Blanks, with texts at the given columns; `first` is the number of the first column.
inline std::string line_of(const std::vector<Label>& labels, std::size_t width, int first) {
  std::string line(width, ' ');
  for (const auto& [column, text] : labels) line.replace(column - first, text.size(), text);
  return line;
}

// The inside of a row of the screen, with its frames' upright lines as blanks.
inline std::string words_on(const MemoryPc& pc, int row) {
  std::string line;
  for (const Cell& cell : pc.screen().cells[row - 1])
    line += cell.character == '\xBA' ? ' ' : cell.character;
  return line;
}

inline std::string screen_line(const std::vector<Label>& labels) { return line_of(labels, 80, 1); }

}  // namespace varno
