/*
 * Checks what the operations on a data file return and where they leave its position, buffer and
 * keys. Short scripts drive the file and give back a trace of record numbers, since a position
 * depends on the steps before it. The last test instead makes random changes to the file and to a
 * map of tips side by side and compares the two as it goes. The map is the reference there, so a
 * change has to be made in both.
 */
#include <sstream>

#include "tests/store/store_test.h"
#include "tests/support/dice.h"

namespace varno {
namespace {

using enum ErrorCode;
using namespace std::string_literals;

struct Operations : StoreTest {
  // Runs steps such as "set=B next skip-2". A read adds its record number, or "-" if it fails, and
  // "flags" adds B and E for BOF and EOF.
  std::string trace(const std::string& script) {
    std::string seen;
    std::istringstream steps(script);
    for (std::string step; steps >> step;) {
      if (step == "set") file().set(MODEL_KEY);
      if (step.starts_with("set=")) {
        assign(file().field(MODEL), step.substr(4));
        file().set_at_buffer(MODEL_KEY);
      }
      if (step.starts_with("skip")) file().skip(std::stoi(step.substr(4)));
      if (step.starts_with("get")) file().get(std::stoi(step.substr(3)));
      if (step == "delete") file().erase();
      if (step == "flags")
        seen += " ["s + (file().bof() ? "B" : "") + (file().eof() ? "E" : "") + ']';
      if (step == "next" || step == "previous") {
        const ErrorCode error = step == "next" ? file().next() : file().previous();
        EXPECT_EQ(error, file().pointer() == 0 ? RecordNotAvailable : None);
        seen += error == None ? ' ' + std::to_string(file().pointer()) : " -";
      }
    }
    // Each piece of output begins with a blank, and the first is dropped here. A script without
    // output would make substr throw, so give it at least one step that adds something.
    return seen.substr(1);
  }
};

TEST_F(Operations, PositionsAndLookAhead) {
  EXPECT_EQ(trace("flags set next flags"), "[BE] - [BE]");
  rig.add({""});
  EXPECT_EQ(trace("set skip1 flags set next flags"), "[BE] - [BE]") << "live, but in no key";
  rig.erase(1);

  for (const char* model : {"A", "b", "B", "C"}) rig.add({model});
  // A takes the deleted slot 1 again, so the records sort as 1 to 4, with b and B equal. Setting
  // at a value that exists gives the same record both ways; BB does not exist, so next finds 4 and
  // previous 3. A get by number leaves the position in the key alone.
  const std::pair<std::string, std::string> cases[] = {
      {"set flags next next next next flags next previous", "[] 1 2 3 4 [E] - 4"},
      {"set previous previous previous previous flags previous next", "4 3 2 1 [B] - 1"},
      {"set=B next set=B previous set=A flags", "2 2 []"},
      {"set=BB next set=BB previous", "4 3"},
      {"set=0 flags previous next", "[B] - 1"},
      {"set=D flags next previous", "[E] - 4"},
      {"set skip2 flags next set skip4 flags", "[] 3 [E]"},
      {"set skip-2 next set skip-3 flags next set skip-4 flags next", "3 [B] 2 [B] 1"},
      {"set skip9 flags skip-2 next", "[E] 3"},
      {"set=B skip0 next set=B skip-1 next", "2 2"},
      {"set next get4 next get9 next", "1 2 3"},
  };
  for (const auto& [script, expected] : cases) EXPECT_EQ(trace(script), expected) << script;
}

TEST_F(Operations, AfterADeleteThePositionDependsOnTheLeaf) {
  rig.add_ascending(63);  // leaves of 31, 31 and 1
  // After 10 goes, two steps back pass 9 and 8, and next reads 8. M0032 is the first entry of its
  // leaf, and there the same script reads 31, not 30.
  EXPECT_EQ(trace("set=M0010 next delete skip-2 next"), "10 8");
  EXPECT_EQ(trace("set=M0032 next delete skip-2 next"), "32 31");
  EXPECT_EQ(trace("set=M0020 next delete next set=M0040 next delete previous"), "20 21 40 39");
  EXPECT_EQ(trace("set=M0063 next delete previous flags next"), "63 62 [] -");
  // Deletes by number on either side do not disturb the position: next after 5 passes over the
  // erased 6 and gives 7.
  EXPECT_EQ(trace("set=M0005 next get3 delete get6 delete next"), "5 7");
}

TEST_F(Operations, AClosedFileOpensOnlyForSome) {
  rig.add({"A"});
  file().close();
  EXPECT_EQ(trace("skip1 flags next previous"), "[BE] - -");
  EXPECT_EQ(file().put(), RecordNotAvailable);
  EXPECT_EQ(file().erase(), RecordNotAvailable);
  EXPECT_EQ(pc.files.open_count(), 0);
  // record_count opens the file by itself, whereas skip, next, previous, put and erase above left
  // it closed.
  EXPECT_EQ(file().record_count(MODEL_KEY), 1);
  EXPECT_EQ(trace("flags next"), "[BE] -") << "no current key yet";
  EXPECT_EQ(file().open(), FileAlreadyOpen);

  rig.add({"B"});
  rig.erase(1);
  rig.fill_buffer({"KEPT"});
  // These are no slot, a deleted slot and one past the end. The failed reads must leave the filled
  // buffer alone and give put no current record.
  for (const RecordNumber number : {0, 1, 3}) EXPECT_EQ(file().get(number), RecordNotFound);
  EXPECT_EQ(file().put(), RecordNotAvailable);
  EXPECT_EQ(rig.error_code, RecordNotAvailable);
  EXPECT_TRUE(text_of(file().field(MODEL)).starts_with("KEPT"));
}

TEST_F(Operations, OpenAndCreateRefuse) {
  const auto with = [&](std::string_view path, std::uint16_t attributes = 0xA0) {
    return StoreRig(pc, {"CTV", path, 12, 12, attributes});
  };
  EXPECT_EQ(with(tv::CTV.path).file().open(), AccessDenied) << "a second program";
  EXPECT_EQ(with(tv::CTV.path).file().create(), AccessDenied);
  EXPECT_EQ(with(R"(C:\NONE\A.DAT)").file().open(), PathNotFound);
  EXPECT_EQ(with(R"(C:\NONE\A.DAT)").file().create(), PathNotFound);
  EXPECT_EQ(with("A*.DAT").file().open(), InvalidFilename);
  EXPECT_EQ(with("A.K01").file().create(), InvalidFileExtension);
  // 0x20 lacks the 0x80 bit that 0xA0 has, and create refuses without it.
  EXPECT_EQ(with("A.DAT", 0x20).file().create(), NoCreateAttribute);
  EXPECT_EQ(pc.files.contents().size(), 3);

  pc.files.put(rig.path("LOG"), "");
  EXPECT_EQ(rig.fatal_error_of([&] { file().create(); }), LogoutAlreadyActive);
  pc.files.make_read_only(rig.path("DAT"));
  EXPECT_EQ(file().open(), FileOpenedReadOnly);
  EXPECT_EQ(rig.fatal_error_of([&] { file().add(); }), AccessDenied);
  EXPECT_EQ(rig.fatal.place, rig.path("DAT"));
}

TEST_F(Operations, AKeyCanForbidEqualValues) {
  FileDeclaration unique = tv::CTV;
  // Assigning only ignore_case drops the permission for duplicates, so A and a, stored under the
  // other declaration, clash when the strict one builds the key.
  unique.key_attributes = key_attribute::ignore_case;
  rig.add({"A", "1"});
  rig.add({"a", "2"});
  file().close();
  StoreRig strict(pc, unique);
  EXPECT_EQ(strict.file().build(), CreatesDuplicateKey);
  strict.change(2, {"B", "2"});
  strict.fill_buffer({"A", "3"});
  EXPECT_EQ(strict.file().put(), CreatesDuplicateKey);
  EXPECT_EQ(strict.file().add(), CreatesDuplicateKey);
  EXPECT_EQ(audited().size(), 2);
}

TEST_F(Operations, AChangeSyncsEachFileThatItTouchesOnce) {
  rig.add({"A"});
  const auto cost = [&](const std::function<void()>& change) {
    pc.files.commits = pc.files.creations = 0;
    change();
    EXPECT_EQ(pc.files.creations, 0);
    return pc.files.commits;
  };
  EXPECT_EQ(cost([&] { rig.add({"B"}); }), 3);
  // To the key, a is the same value as A, so only the data file changes. With C the model key is
  // written too, hence 2; adding and deleting touch both keys, hence 3.
  EXPECT_EQ(cost([&] { rig.change(1, {"a", "AUDIO", "NEW"}); }), 1);
  EXPECT_EQ(cost([&] { rig.change(1, {"C"}); }), 2);
  EXPECT_EQ(cost([&] { rig.erase(1); }), 3);
}

struct RandomWork : StoreTest {
  Tip any_tip() {
    const std::string categories[] = {"", "AUDIO", "audio", "IF", "VIDEO", "\x8E"};
    return {dice.one_in(20) ? "" : model_name(dice.below(300)), dice.one_of(categories),
            std::to_string(++serial)};
  }

  void change_something(bool growing) {
    const int what = dice.below(10);
    // While growing, 0 to 6 add, 7 changes, and 8 and 9 delete. While shrinking, only 0 adds, 1, 4
    // and 7 change and the other six delete, so the size drifts towards the goal.
    if (tips.empty() || what < (growing ? 7 : 1)) {
      const Tip tip = any_tip();
      ASSERT_TRUE(tips.emplace(rig.add(tip), tip).second);
      return;
    }
    const RecordNumber number = dice.one_of(tips).first;
    if (what % 3 == 1) return rig.change(number, tips[number] = any_tip());
    rig.erase(number);
    tips.erase(number);
  }

  void walk_about(TipKey key) {
    const KeyListing listing = listing_of(tips, key);
    const auto size = std::ssize(listing);
    ASSERT_EQ(file().record_count(key), size);
    const Tip probe = any_tip();
    rig.fill_buffer(probe);
    file().set_at_buffer(key);
    // Number 0 sorts before all real records, so lower_bound gives the first entry with that value
    // or the next higher one, which is where next() must land.
    const KeyListing::value_type sought{upper(key == CAT_KEY ? probe.category : probe.model), 0};
    auto at = std::lower_bound(listing.begin(), listing.end(), sought) - listing.begin();
    ASSERT_EQ(file().next() == None, at < size);
    for (int move = 0; move < 20 && at < size; ++move) {
      ASSERT_EQ(file().pointer(), listing[at].second);
      const int distance = dice.below(81) - 40;
      const int step = dice.one_in(2) ? 1 : -1;
      if (std::min(at + distance, at + distance + step) < 0) break;
      if (std::max(at + distance, at + distance + step) >= size) break;
      file().skip(distance);
      step > 0 ? file().next() : file().previous();
      at += distance + step;
      ASSERT_EQ(step > 0 ? file().eof() : file().bof(), at == (step > 0 ? size - 1 : 0));
    }
  }

  void work_until(std::size_t size) {
    // A failed ASSERT only leaves the helper it stands in, so the loop has to ask HasFailure
    // itself.
    for (int round = 0; tips.size() != size && !HasFailure(); ++round) {
      change_something(tips.size() < size);
      if (round % 40 == 0) walk_about(dice.one_of(tip_keys));
      if (round % 200 == 0 || tips.size() < 30) {
        ASSERT_EQ(audited(), tips);
      }
    }
    ASSERT_EQ(audited(), tips);
  }

  Dice dice{3};
  Tips tips;
  int serial = 0;
};

TEST_F(RandomWork, AgreesWithASortedListUpToThreeLevelsAndBackToEmpty) {
  work_until(1500);
  EXPECT_EQ(rig.number("K01", 0x21, 2), 3);
  EXPECT_EQ(rig.number("K02", 0x21, 2), 3);
  work_until(0);
  work_until(900);

  file().build();
  EXPECT_EQ(audited(), tips);
  const auto sorted_in_memory = pc.files.contents();
  // So little memory makes the sort spill to files, and the result must still be the same byte for
  // byte.
  rig.engine.sort_memory = 1000;
  pc.files.creations = 0;
  file().build();
  EXPECT_EQ(pc.files.creations, 5) << "the marker, two key files and two spill files";
  EXPECT_TRUE(pc.files.contents() == sorted_in_memory);
  work_until(700);
}

}  // namespace
}  // namespace varno
