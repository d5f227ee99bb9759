/*
 * Fills a folder with tip files whose records are computed from their numbers. The constructor
 * creates an empty data file and closes it, writes the records in bulk, and only then has the keys
 * built from them, so the count of the model key shows whether every tip arrived. The file is
 * closed again at the end, which leaves it free for a program under test.
 */
#include "bench/shop.h"

#include "bench/measure.h"
#include "tv/kbraxolt.h"

namespace varno {
namespace {

// Each step can be undone, as the multiplier is odd and the product wraps at 32 bits, so different
// numbers never give the same result.
unsigned scrambled(unsigned number) {
  number = (number ^ number >> 16) * 0x45D9F3BU;
  number = (number ^ number >> 16) * 0x45D9F3BU;
  return number ^ number >> 16;
}

}  // namespace

std::string made_up_tip(unsigned number) {
  // Model 700 gives 'A' + 24 and 'A' + 0, hence "YA-700" with the manual "SM700".
  const unsigned model = scrambled(number) % 100'000;
  const std::string series{static_cast<char>('A' + model % 26),
                           static_cast<char>('A' + model / 26 % 26)};
  std::string record = fitted(series + '-' + std::to_string(model), tv::CTV.width(MODEL)) +
                       fitted("SM" + std::to_string(model), tv::CTV.width(MANUAL)) + " 5/07/91";
  // The complement draws on another scrambled value than the model did, so category and model do
  // not go hand in hand.
  record += fitted(tv::categories[scrambled(~number) % tv::categories.size()].text,
                   tv::CTV.width(CATAGORY));
  while (width_of(record) < tv::CTV.record_length()) {
    record += fitted("NO PICTURE, SOUND NORMAL; SEE NOTE " + std::to_string(number),
                     tv::CTV.width(PROBLEM));
  }
  return record;
}

Shop::Shop(unsigned tips)
    : folder_(BUILD_FOLDER "/shop-" + std::to_string(tips)),
      files_({.drive_c = path("varno/c")}, critical_errors_),
      fatal_path_(
          [](const FatalError& error) { require(false, std::string(error_text(error.code))); }),
      file_(engine_, tv::CTV) {
  // The name depends only on the number of tips, so a run that was cut short may have left the
  // same folder behind.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(path("varno/c/VARNO/MYDATA"));
  require(file_.create() == ErrorCode::None, "cannot make a tip file in " + path());
  file_.close();
  fill(tips);
  file_.build();
  require(file_.record_count(MODEL_KEY) == tips, "the rebuild lost tips");
  file_.close();
}

// Straight into the data file: a million synced adds would take too long.
void Shop::fill(unsigned tips) {
  const auto data = files_.open(tv::CTV.path, Files::Access::ReadWriteDenyWrite).file;
  DataHeader header = DataHeader::of_new_file(tv::CTV);
  header.counts = {.slots = tips, .highest_live = tips, .lowest_live = 1};
  data->write(0, header.encode());
  std::uint64_t offset = header.first_slot_offset;
  std::string block;
  for (unsigned number = 1; number <= tips; ++number) {
    ByteWriter(block).u8(1).u32(0).bytes(made_up_tip(number));
    // Gathers records until the block holds at least bulk_size bytes. The last tip always gets
    // past this line, so a smaller remainder is written too.
    if (block.size() < bulk_size && number < tips) continue;
    offset += data->write(offset, block).bytes;
    block.clear();
  }
  require(!data->commit(), "cannot write the tips");
}

void Shop::remove_key_files() {
  for (const TipKey key : tip_keys) files_.remove(key_file_path(tv::CTV.path, key));
}

void Shop::add(const std::string& record) {
  for (std::size_t index = 0; index < field_names.size(); ++index) {
    const auto field = static_cast<RecordField>(index);
    assign(file_.field(field), std::string_view(record).substr(tv::CTV.offset(field)));
  }
  file_.add();
}

}  // namespace varno
