/*
 * Checks the tip tables through the screen: their look, the effect of keys on page and bar, and
 * the odd cases of an empty or damaged key. Fixed scripts compare rows, colours and cursor with
 * expected values. At the end a simulated user takes random turns, keeping a list of its own in
 * step with the file. Before a turn on a filled table the whole page is compared with that list,
 * so a position gone astray is noticed soon after the key that caused it.
 */
#include "tests/support/dice.h"
#include "tests/tips/program_test.h"

namespace varno {
namespace {

using Tables = ProgramTest;

TEST_F(Tables, ByModel) {
  stock({{"zx-9", "IF", "NO SOUND"}, {"AB-1", "IF", std::string(60, 'x')}, {"", "IF", "UNLISTED"}});
  run(first_by_model + "z");
  // Two areas are joined, rows 1 to 7 and rows 22 to 25; the empty rows between them are left out.
  // The tip without a model does not appear, as it is not in this key.
  EXPECT_EQ(pc.picture({{1, 1}, {7, 80}}) + pc.picture({{22, 1}, {4, 80}}), R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║ LOCATE ITEM: z               Page Up / Down to Scroll       F1 = Help Menu   ║
╟──────────────────────────────────────────────────────────────────────────────╢
║  Item No.      Symptom                                                       ║
║  AB-1          xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  ║
║  zx-9          NO SOUND                                                      ║
║                                                                              ║
║                                                                              ║
╟──────────────────────┬───────────────┬────────────┬─────────────┬────────────╢
║ Enter to VIEW/CHANGE │ Del to DELETE │ Ins to ADD │ F10 = PRINT │ Esc = EXIT ║
╚══════════════════════╧═══════════════╧════════════╧═════════════╧════════════╝)");
  EXPECT_EQ(pc.colours(2),
            "1:17 3:1F 15:17 16:71 28:17 32:1F 46:17 47:1E 56:17 63:1F 65:17 66:1E 77:17");
  // Each pair is a column and the attribute that starts there: 71 runs from column 3 to 78, and 17
  // is back at 79. This is row 6, where the typed z has brought the bar.
  EXPECT_EQ(pc.colours(6), "1:17 3:71 79:17");
  EXPECT_EQ(pc.screen().cursor, (Cursor{{2, 17}, Cursor::Shape::Underline}));
}

TEST(TableMembers, DifferInTheirColumns) {
  const Label help{63, "F1 = Help Menu"};
  const Label paging{32, "Page Up / Down to Scroll"};
  const Label by_category{3, "LOCATE CATEGORY:"};
  const Label tv_list{15, "AUDIO   IF   MISC   POWER   SWEEP   TUNER/CTRL   VIDEO"};
  const Label vcr_list{5,
                       "AUDIO  MECHACON  MECHANICAL  POWER  SERVO  TIMER  TUNER/IF  VIDEO  OTHER"};
  struct Look {
    std::vector<Label> row_2, row_4, first_tip;
    // The row of the bar, which here is also the row of the first tip. By category it is 7, since
    // the category list takes two rows.
    int bar_row;
    std::string bar;
  };
  const Look tv_model{{{3, "LOCATE ITEM:"}, {16, "qqqqqqqqqqqq"}, paging, help},
                      {{4, "Item No."}, {18, "Symptom"}},
                      {{4, "M"}, {18, "S"}},
                      5,
                      "1:17 3:71 79:17"};
  const Look vcr_model{{{3, "LOCATE MODEL:"}, {17, "qqqqqqqqqq"}, paging, help},
                       {{5, "Model No."}, {17, "Symptom"}},
                       {{5, "M"}, {17, "S"}},
                       5,
                       "1:17 4:71 78:17"};
  const auto category = [&](Label list, int see_below) {
    return Look{{by_category, {20, "qqqqqqqqqqqqqqq"}, {see_below, "(See Below)"}, help},
                {list},
                {{3, "C"}, {19, "S"}},
                7,
                "1:17 2:71 80:17"};
  };
  const struct {
    const Program& program;
    const FileDeclaration& file;
    std::string keys;
    Look look;
  } cases[] = {
      {tv::KBRAXOLT, tv::CTV, first_by_model, tv_model},
      {tv::KBRAXOLT, tv::CTV, first_by_category, category(tv_list, 36)},
      {tv::KBRAXOLT, tv::PRO, second_by_model, tv_model},
      {tv::KBRAXOLT, tv::PRO, second_by_category, category(tv_list, 36)},
      {vcr::KQUENDOR, vcr::VCR, first_by_model, vcr_model},
      {vcr::KQUENDOR, vcr::VCR, first_by_category, category(vcr_list, 36)},
      {vcr::KQUENDOR, vcr::CAM, second_by_model, vcr_model},
      {vcr::KQUENDOR, vcr::CAM, second_by_category, category(vcr_list, 37)},
  };
  for (const auto& [program, file, keys, look] : cases) {
    SCOPED_TRACE(std::string(file.prefix) + keys);
    ProgramRig rig(program);
    rig.stock({{"M", "C", "S"}}, file);
    // Twenty letters overflow every locator, so the expected row 2 also proves the clipping to 12,
    // 10 or 15 characters.
    rig.run(keys + std::string(20, 'q'));
    EXPECT_EQ(words_on(rig.pc, 2), screen_line(look.row_2));
    EXPECT_EQ(words_on(rig.pc, 4), screen_line(look.row_4));
    EXPECT_EQ(words_on(rig.pc, look.bar_row), screen_line(look.first_tip));
    EXPECT_EQ(rig.pc.colours(look.bar_row), look.bar);
  }
}

TEST(TableKeys, MoveThePageAndTheBar) {
  // A page holds 18 tips. Down*18 takes the bar to row 18 in 17 steps, and the last one scrolls,
  // which gives 2 and 19. With m004 the search finds M0040, but only 11 tips remain from there, so
  // the last page, 33 to 50, is shown with the bar on 40. The tip added at the end has no model
  // and is not in this key, so the page starts at 1 and the bar stays on row 2.
  const struct {
    int tips;
    std::string keys;
    int first_row, under_bar;  // the numbers of those tips
    std::string locator = "";
  } cases[] = {
      {50, "{Up}", 1, 1},
      {50, "{Down*18}", 2, 19},
      {50, "{Down*2}{PgDn}", 19, 21},
      {50, "{Down*2}{PgDn*2}", 33, 35},
      {50, "{PgDn*3}{Down}", 33, 50},
      {50, "{CtrlPgDn}{Home}{Up}", 32, 32},
      {50, "{CtrlPgDn}{PgUp*2}", 1, 18},
      {50, "{CtrlPgDn}{PgUp*3}", 1, 1},
      {50, "{PgDn}{End}{CtrlPgUp}", 1, 1},
      {18, "{PgDn}", 1, 18},
      {5, "{PgDn}", 1, 5},
      {5, "{End}{Down}", 1, 1},
      {50, "m002", 20, 20, "m002"},
      {50, "m004", 33, 40, "m004"},
      {50, "m002{Backspace}", 1, 1, "m00"},
      {50, "z{Backspace*2}", 33, 50},
      {50, "m002\u00A0", 20, 20},
      {50, "m002{ShiftTab}{Backspace}", 20, 20, "m002"},
      {50, "m002{ShiftTab}a", 1, 1, "a"},
      {50, "{PgDn}{Down}{Enter}{Esc}{Up*2}", 18, 18},
      {50, "{Down*4}{CtrlEnter}{CtrlEnter}", 5, 5},
      {50, "{PgDn}{Down*2}{Del}{Enter}", 18, 20},
      {50, "{Down*2}{Del}{Enter}", 1, 4},
      {50, "m0030{Down*2}{Del}{Enter}", 30, 33},
      {50, "{Down*9}{F10}", 11, 11},
      {50, "{PgDn}{Down}{Ins}{Enter*2}050791{CtrlEnter}", 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ProgramRig rig;
    rig.stock_numbered(c.tips);
    rig.run(first_by_model + c.keys);
    EXPECT_EQ(rig.pc.text({5, 4}, 5), model_name(c.first_row));
    EXPECT_EQ(rig.pc.text({rig.bar_row(), 4}, 5), model_name(c.under_bar));
    EXPECT_EQ(rig.pc.text({2, 16}, 12), fitted(c.locator, 12));
  }
}

TEST_F(Tables, AKeyIsSkippedWhileACharacterWaits) {
  stock_numbered(50);
  // Both keys wait at once, so PgDn finds Backspace behind it and does nothing. Had it paged, the
  // bar on row 2 would show M0020.
  pc.type(first_by_model + "{Down}").then([&] { pc.type_ahead("{PgDn}{Backspace}"); });
  run("");
  EXPECT_EQ(pc.text({bar_row(), 4}, 5), "M0002");
}

TEST_F(Tables, AnEmptyKeyGoesStraightToTheAddForm) {
  // The table by model still has nothing to list after this, so it returns to the menu. By
  // category the same tip is listed, and deleting it leads back to the add form.
  run(first_by_model + "{Enter*2}050791{CtrlEnter}");
  EXPECT_TRUE(pc.shows("By Category")) << "a tip without a model leaves the key empty";
  run(first_by_category + "{Del}{Enter}");
  EXPECT_TRUE(pc.shows("Record will be Added"));
  EXPECT_TRUE(tips().empty());
}

TEST_F(Tables, AKeyThatMiscountsItsTipsIsRebuilt) {
  stock_numbered(40);
  // The key now claims 3 tips, which no longer agrees with the rows the table fills.
  pc.files.patch(R"(C:\VARNO\MYDATA\KBRAXOLT.K02)", 4, bytes_of(3));
  run(first_by_model);
  EXPECT_TRUE(pc.shows("ERROR CODE:46"));
  run("");
  EXPECT_EQ(tips().size(), 40);
}

// Plays a user who keeps a plain list of the tips, each known by its symptom.
class TableUser : public ProgramRig {
 public:
  // The dice are seeded from the arguments, so a failing run can be repeated exactly.
  TableUser(TipKey key, int count) : key_(key), top_(key == CAT_KEY ? 7 : 5), dice_(count + key) {
    std::vector<Tip> all;
    for (int i = 0; i < count; ++i) all.push_back({any_model(), any_category(), new_symptom()});
    stock(all);
    for (const Tip& tip : all) list_[tip.symptom] = tip;
    pc.type(key == CAT_KEY ? first_by_category : first_by_model).then([this] { take_turn(); });
  }

  int turns_left = 250;

 private:
  std::string any_model() { return model_name(dice_.below(25)); }
  std::string any_category() { return dice_.one_of(tv::categories).text.data(); }
  std::string new_symptom() { return 'S' + std::to_string(serial_++); }
  std::string symptom_on(int row) const {
    return std::string(trim_right(pc.text({row, key_ == CAT_KEY ? 19 : 18}, 20)));
  }
  std::string value_of(const Tip& tip) const { return key_ == CAT_KEY ? tip.category : tip.model; }

  void take_turn() {
    // A failed ASSERT leaves only the function it stands in, so the next turn has to look for
    // failures itself. The test expects turns_left to reach 0, which also catches a run that ends
    // early.
    if (testing::Test::HasFailure() || --turns_left == 0) return;
    if (list_.empty()) {
      fill_in_form();
    } else {
      check_page();
      act_on(symptom_on(bar_row()));
    }
    pc.then([this] { take_turn(); });
  }

  void check_page() {
    const Tips stored = tips();
    std::map<std::string, Tip> by_symptom;
    std::vector<std::string> order;
    for (const auto& [value, number] : listing_of(stored, key_)) {
      order.push_back(stored.at(number).symptom);
      by_symptom[order.back()] = stored.at(number);
    }
    ASSERT_EQ(by_symptom, list_);
    auto tip = std::find(order.begin(), order.end(), symptom_on(top_));
    // A full page is 23 - top_ rows, 18 by model and 16 by category. A tip that is not found
    // leaves a distance of 0 and fails here; a short list must start with its first tip.
    ASSERT_GE(order.end() - tip, std::min<std::ptrdiff_t>(std::ssize(order), 23 - top_));
    for (int row = top_; row <= 22; ++row)
      ASSERT_EQ(symptom_on(row), tip == order.end() ? "" : *tip++);
  }

  void act_on(const std::string& symptom) {
    const char* const moves[] = {"{Up}",    "{Down}",     "{Up*20}",    "{Down*20}",
                                 "{PgUp}",  "{PgDn}",     "{Home}",     "{End}",
                                 "{Tab*3}", "{CtrlPgUp}", "{CtrlPgDn}", "{Ins}{Esc}"};
    // The symptom is captured by value, because the check runs after act_on has returned.
    const auto expect_form = [this, symptom] {
      ASSERT_EQ(pc.text({9, 19}, 9), fitted(symptom, 9));
    };
    switch (dice_.below(12)) {
      case 0: pc.type("{Ins}"); return fill_in_form();
      case 1:
        pc.type("{Enter}").then(expect_form);
        // The form is filled in with a new symptom, so the old one must vanish from the list.
        list_.erase(symptom);
        return fill_in_form();
      case 2:
        pc.type("{Del}").then(expect_form).type("{Enter}");
        list_.erase(symptom);
        return;
      case 3:
        pc.type(dice_.one_in(2) ? "{Enter}" : "{Del}").then(expect_form).type("{Esc}");
        return;
      case 4: return print(value_of(list_.at(symptom)));
      case 5: return locate(key_ == CAT_KEY ? any_category() : any_model());
      default: pc.type(dice_.one_of(moves));
    }
  }

  void fill_in_form() {
    const int category = dice_.below(tv::categories.size());
    const Tip tip{any_model(), tv::categories[category].text.data(), new_symptom()};
    // The same keys serve to add and to change. Home comes before the Rights because a changed tip
    // may start on any category.
    pc.type("{CtrlHome}" + tip.model + "{Enter*2}050791{Home}{Right*" + std::to_string(category) +
            "}{Enter}{CtrlHome}" + tip.symptom + "{CtrlEnter}");
    list_[tip.symptom] = tip;
  }

  void print(const std::string& value) {
    pc.printed.clear();
    pc.type("{F10}").then([this, value] {
      for (const auto& [symptom, tip] : list_) {
        // The colon and the blanks belong to the search, or S1 would also be found in S12.
        ASSERT_EQ(pc.printed.find(": " + symptom + ' ') != std::string::npos,
                  value_of(tip) == value);
      }
    });
  }

  void locate(const std::string& text) {
    pc.type("\u00A0" + text).then([this, text] {
      const Tips stored = tips();
      const KeyListing listing = listing_of(stored, key_);
      // Number 0 sorts before the real ones, so this finds the first tip of a value. Stopping one
      // short of the end gives the last tip when the text sorts after everything, as KEY_LOCATE
      // does.
      const auto found =
          std::lower_bound(listing.begin(), listing.end() - 1, KeyListing::value_type{text, 0});
      ASSERT_EQ(symptom_on(bar_row()), stored.at(found->second).symptom);
    });
  }

  TipKey key_;
  int top_;
  Dice dice_;
  int serial_ = 0;
  std::map<std::string, Tip> list_;
};

TEST(RandomBrowsing, AlwaysActsOnTheTipUnderTheBar) {
  for (const auto& [key, page] : {std::pair(MODEL_KEY, 18), std::pair(CAT_KEY, 16)}) {
    for (const int count : {0, 1, page - 1, page, 4 * page}) {
      TableUser user(key, count);
      user.run("");
      EXPECT_EQ(user.turns_left, 0) << count << " tips";
    }
  }
}

}  // namespace
}  // namespace varno
