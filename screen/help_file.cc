/*
 * Reads a help file's index and decodes single topics. HelpIndex::read() checks the header and
 * gathers the entries, find() looks one up by name, and read_topic() follows its offset to the
 * links, characters and flags, stored in that order. expand() opens the packed runs before the
 * cells are built. In a topic, a short read, a bad size or a link outside it fails the whole
 * topic.
 */
#include "screen/help_file.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"

namespace varno {
namespace {

constexpr std::size_t index_entry_size = 12;
// Three 16-bit numbers and five single bytes, as read_topic() takes them: 6 + 5 = 11.
constexpr std::size_t topic_header_size = 11;
constexpr std::size_t link_size = 14;
constexpr std::size_t short_link_size = 10;
constexpr std::size_t largest_block = 4001;

std::optional<std::string> read_whole(File& file, std::uint64_t offset, std::size_t size) {
  std::string bytes(size, '\0');
  if (file.read(offset, bytes).bytes != size) return std::nullopt;
  return bytes;
}

// A run that is cut short adds nothing.
std::string expand(std::string_view block, HelpFormat format) {
  ByteReader in(block);
  const bool split = format == HelpFormat::Split;
  const std::size_t unit = split ? 1 : 2;
  // A split block names its escape in the first byte; zero means no runs, and the rest is copied
  // as it stands.
  const char escape = split ? static_cast<char>(in.u8()) : '\xFF';
  std::string bytes;
  while (in.remaining() > 0) {
    ByteReader run = in;
    if (escape == '\0' || run.bytes(1).front() != escape) {
      bytes += in.bytes(unit);
      continue;
    }
    // In the cell format FF 41 07 03 stands for the pair 41 07 three times; a split block repeats
    // a single byte.
    const std::string_view repeated = run.bytes(unit);
    for (int count = run.u8(); count > 0; --count) bytes += repeated;
    in = run;
  }
  return bytes;
}

bool decode_cells(std::string_view characters, std::string_view flags, HelpFormat format,
                  HelpTopic& topic) {
  constexpr std::uint8_t reverse_in_cell_format = 0x40;
  const auto count = static_cast<std::size_t>(topic.size.rows) * topic.size.columns;
  if (characters.size() < 2 * count || flags.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const auto flag = static_cast<std::uint8_t>(flags[i]);
    if (format == HelpFormat::Split) {
      // The characters come first, then the attributes: with 2000 cells, cell 5 has its attribute
      // at 2005.
      topic.cells.push_back({{characters[i], static_cast<Attribute>(characters[count + i])}, flag});
    } else {
      topic.cells.push_back({{characters[2 * i], static_cast<Attribute>(characters[2 * i + 1])},
                             (flag & reverse_in_cell_format) != 0 ? help_flag::swap : uint8_t{}});
    }
  }
  return true;
}

bool decode_links(std::string_view table, HelpTopic& topic) {
  // Full links make a table whose size is a multiple of 14, so a size of 10 is enough to tell the
  // short form.
  if (table.size() == short_link_size) {
    topic.short_link = table.substr(short_link_size - topic_name_size);
    return true;
  }
  for (ByteReader in(table); in.remaining() > 0;) {
    // Braces fix the order of the reads: row, then column.
    const Place place{in.u8(), in.u8()};
    const int length = in.u8();
    // A link at column 70 with length 11 ends at column 80; length 0 is checked as one column.
    if (!on_screen(place) || place.row > topic.size.rows ||
        place.column + std::max(length, 1) - 1 > topic.size.columns) {
      return false;
    }
    topic.links.push_back({.area = row_area(place, length),
                           .selected = static_cast<Attribute>(in.u8()),
                           .flags = in.u8(),
                           .hot_letter = static_cast<char>(in.u8()),
                           .target = std::string(in.bytes(topic_name_size))});
  }
  return true;
}

}  // namespace

std::string topic_name(std::string_view text) { return upper(fitted(text, topic_name_size)); }

std::optional<HelpIndex> HelpIndex::read(File& file) {
  const auto header = read_whole(file, 0, help_header_size);
  if (!header) return std::nullopt;
  ByteReader in(*header);
  HelpIndex index;
  index.format_ = static_cast<HelpFormat>(in.u16());
  // Read as signed, so that an offset with the top bit set is negative and refused below.
  const auto start = static_cast<std::int32_t>(in.u32());
  if (index.format_ != HelpFormat::Cell && index.format_ != HelpFormat::Split) return std::nullopt;
  if (start <= static_cast<std::int32_t>(help_header_size)) return std::nullopt;

  // The index runs to the end of the file; the first entry that can't be read whole ends it.
  for (std::uint64_t offset = start; const auto bytes = read_whole(file, offset, index_entry_size);
       offset += index_entry_size) {
    ByteReader entry(*bytes);
    index.entries_.push_back({std::string(entry.bytes(topic_name_size)), entry.u32()});
  }
  return index;
}

HelpIndex::Entry* HelpIndex::find(std::string_view name) {
  // The binary search needs the file's entries in ascending order of name, as nothing sorts them
  // here.
  const auto found = std::ranges::lower_bound(entries_, name, {}, &Entry::name);
  return found != entries_.end() && found->name == name ? &*found : nullptr;
}

std::optional<HelpTopic> HelpIndex::read_topic(File& file, const Entry& entry) const {
  const auto header = read_whole(file, entry.offset, topic_header_size);
  if (!header) return std::nullopt;
  ByteReader in(*header);
  const std::size_t characters_size = in.u16();
  const std::size_t flags_size = in.u16();
  in.skip(2);
  HelpTopic topic;
  topic.size = {in.u8(), in.u8()};
  if (const Place place{in.u8(), in.u8()}; (place.row & HelpTopic::fixed_place_bit) != 0) {
    topic.fixed_place = {place.row & ~HelpTopic::fixed_place_bit, place.column};
  }
  const std::size_t links = in.u8();
  // One link takes the short form; a count of 3 means two full links, 2 * 14 = 28 bytes.
  const std::size_t links_size = links <= 1 ? links * short_link_size : (links - 1) * link_size;
  if (!on_screen({topic.size.rows, topic.size.columns})) return std::nullopt;
  if (std::max(characters_size, flags_size) > largest_block) return std::nullopt;

  const auto body =
      read_whole(file, entry.offset + topic_header_size, links_size + characters_size + flags_size);
  if (!body) return std::nullopt;
  ByteReader pieces(*body);
  // topic.size must be set by now, as both decoders check against it.
  if (!decode_links(pieces.bytes(links_size), topic)) return std::nullopt;
  const std::string characters = expand(pieces.bytes(characters_size), format_);
  const std::string flags = expand(pieces.bytes(flags_size), format_);
  if (!decode_cells(characters, flags, format_, topic)) return std::nullopt;
  return topic;
}

}  // namespace varno
