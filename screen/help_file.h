// Reads a help file:
//
//   file    u16 format | u32 offset of the index | topics | index
//   index   to the end of the file, sorted by name: 8 name | u32 offset of the topic
//   topic   u16 length of the characters | u16 length of the flags | u16 unused | u8 height
//           | u8 width | u8 row, with bit 7 if the place is fixed | u8 column | u8 link count c
//           | links | characters | flags
//   links   c = 1: the last 10 bytes of one link; otherwise c - 1 whole links
//   link    u8 row | u8 column | u8 length | u8 attribute | u8 flags | u8 hot letter | 8 target
//
// In the cell format, characters and attributes alternate, and FF a b n means the pair a b n
// times. In the split format all characters come before all attributes; a block starts with its
// escape byte E, and E a n means a n times.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/frame.h"
#include "host/files.h"

namespace varno {

enum class HelpFormat : std::uint16_t { Cell = 0x49DE, Split = 0x49E0 };

inline constexpr std::size_t help_header_size = 6;
inline constexpr std::size_t topic_name_size = 8;

// In capitals, cut or padded to its size.
std::string topic_name(std::string_view text);

// The flags of a link, and those of a cell in the split format.
namespace help_flag {
inline constexpr std::uint8_t own_attribute = 0x01;  // of a link
inline constexpr std::uint8_t swap = 0x02;
inline constexpr std::uint8_t add_intensity = 0x04;
inline constexpr std::uint8_t add_blink = 0x08;
inline constexpr std::uint8_t transparent = 0x20;
inline constexpr std::uint8_t keeps_attribute = 0x40;  // although transparent
}  // namespace help_flag

struct HelpCell {
  Cell cell;
  std::uint8_t flags = 0;  // as in the split format
};

struct HelpLink {
  Area area;  // within the page
  Attribute selected{};
  std::uint8_t flags = 0;
  char hot_letter = ' ';
  std::string target;
};

struct HelpTopic {
  static constexpr std::uint8_t fixed_place_bit = 0x80;

  const HelpCell& cell_at(Place place) const {
    return cells[(place.row - 1) * size.columns + place.column - 1];
  }

  Size size;
  std::optional<Place> fixed_place;
  std::vector<HelpCell> cells;
  std::vector<HelpLink> links;              // those that can be selected
  std::optional<std::string> short_link{};  // the target of a page's one unplaced link
};

class HelpIndex {
 public:
  struct Entry {
    std::string name;
    std::uint32_t offset = 0;
    std::size_t link_followed = 0;  // selected again when the reader comes back
  };

  // Gives nothing for a file that is not a help file.
  static std::optional<HelpIndex> read(File& file);

  Entry* find(std::string_view name);

  // Gives nothing for a damaged topic.
  std::optional<HelpTopic> read_topic(File& file, const Entry& entry) const;

 private:
  HelpFormat format_ = HelpFormat::Split;
  std::vector<Entry> entries_;
};

}  // namespace varno
