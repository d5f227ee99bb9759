/*
 * Turns marked-up text into the bytes of a help file. The source is first split at its headings
 * and brought into code page 437, so that from then on one byte is one cell of the screen. Each
 * page lays out its frame, text and links while it is constructed, and encodes them later without
 * changing anything. Links are checked once all pages are known, so a page may point to one that
 * comes after it. Any fault throws, with the offending text in the message.
 */
#include "help/encoder.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/bytes.h"
#include "base/code_page.h"
#include "base/text.h"
#include "screen/help_file.h"

namespace varno {
namespace {

// On black, which reads well in colour and in monochrome.
constexpr Attribute plain = grey_on_black;
constexpr Attribute bright{0x0E};  // yellow
constexpr Attribute link{0x0B};    // light cyan
constexpr Attribute selected = black_on_grey;

constexpr int page_width = 74;
// A bar and a blank on either side take four columns, which leaves 70.
constexpr int text_width = page_width - 4;
constexpr int most_rows = screen_rows - 1;  // many terminals have only 24

void require(bool condition, std::string_view fault, std::string_view where) {
  if (!condition) throw std::runtime_error(std::string(fault).append(": ").append(where));
}

std::string in_code_page(std::string_view utf8) {
  std::string bytes;
  for (std::string_view rest = utf8; !rest.empty();) {
    const std::optional<char> byte = take_utf8(rest);
    require(byte.has_value(), "not in code page 437", utf8);
    bytes += byte.value_or(' ');
  }
  return bytes;
}

// The cells of a page, row after row with no line breaks. Characters and attributes grow together,
// a byte each for a cell, so the length alone tells where the next cell goes: after 160 cells that
// is row 2, column 12, both counted from 0.
class Page {
 public:
  Page(std::string_view title, const std::vector<std::string>& lines) {
    rule(u8"╔═╗");
    // The two asterisks are markup and take no cells, so the centring gets two columns more than
    // the text has.
    line(centred('*' + std::string(title) + '*', text_width + 2));
    rule(u8"╟─╢");
    for (const std::string& text : lines) line(text);
    rule(u8"╟─╢");
    line("           *Enter* to Choose    *PgUp* to Go Back    *Esc* to EXIT");
    rule(u8"╚═╝");
    require(rows() <= most_rows, "page too long", title);
  }

  const std::vector<HelpLink>& links() const { return links_; }

  std::string encode() const {
    const std::string characters = '\0' + characters_ + attributes_;  // escape byte 0: no runs
    const std::string flags(1 + characters_.size(), '\0');
    std::string bytes;
    ByteWriter out(bytes);
    out.u16(characters.size()).u16(flags.size()).u16(0).u8(rows()).u8(page_width);
    // Places count from 1. A page of 20 rows among 24 starts at (24 - 20) / 2 + 1 = 3.
    out.u8(HelpTopic::fixed_place_bit | ((most_rows - rows()) / 2 + 1));
    out.u8((screen_columns - page_width) / 2 + 1).u8(links_.empty() ? 0 : links_.size() + 1);
    for (const HelpLink& each : links_) {
      out.u8(each.area.place.row).u8(each.area.place.column).u8(each.area.size.columns);
      out.u8(bits_of(each.selected)).u8(each.flags).u8(each.hot_letter).bytes(each.target);
    }
    out.bytes(characters).bytes(flags);
    return bytes;
  }

 private:
  int rows() const { return width_of(characters_) / page_width; }
  int columns_used() const { return width_of(characters_) % page_width; }

  void put(std::string_view text, Attribute attribute) {
    characters_ += text;
    attributes_.append(text.size(), static_cast<char>(attribute));
  }

  void rule(Glyphs pieces) { put(pieces.stretched(page_width), plain); }

  void line(std::string_view text) {
    const int row = rows();
    put(Glyphs(u8"║ ").bytes(), plain);
    for (std::string_view rest = text; !rest.empty();) put_piece(rest);
    // Both tests are needed. A text of 75 cells runs on into column 3 of the next row, where the
    // column alone would look fine. One of 70 cells ends at column 72 and just fits.
    require(rows() == row && columns_used() <= text_width + 2, "line too long", text);
    put(std::string(text_width + 2 - columns_used(), ' '), plain);
    put(Glyphs(u8" ║").bytes(), plain);
  }

  // Takes one character, one *emphasis* or one [link](NAME) off the front.
  void put_piece(std::string_view& rest) {
    // Gives what lies between the first character and the next `end`, and drops all of it from
    // `rest`. The search starts at 1, or an opening asterisk would be taken for its own end. For a
    // link it runs twice, first up to the bracket and then on "(NAME)".
    const auto take_until = [&rest](char end) {
      const std::size_t position = rest.find(end, 1);
      require(position != std::string_view::npos, "markup not closed", rest);
      const std::string_view inside = rest.substr(1, position - 1);
      rest.remove_prefix(position + 1);
      return inside;
    };
    if (rest.front() == '*') {
      put(take_until('*'), bright);
    } else if (rest.front() == '[') {
      const std::string_view words = take_until(']');
      // The area must be worked out before the words are put, while the page still ends where they
      // begin. A link at the very start of a line is at column 3, after the bar and the blank.
      links_.push_back({.area = row_area({rows() + 1, columns_used() + 1}, width_of(words)),
                        .selected = selected,
                        .flags = help_flag::own_attribute,
                        .target = topic_name(take_until(')'))});
      put(words, link);
    } else {
      put(rest.substr(0, 1), plain);
      rest.remove_prefix(1);
    }
  }

  std::string characters_;
  std::string attributes_;
  std::vector<HelpLink> links_;
};

// By name, which is the order of the index.
std::map<std::string, Page> read_pages(std::string_view source) {
  std::vector<std::pair<std::string, std::vector<std::string>>> texts;
  std::istringstream input{std::string(source)};
  for (std::string line; std::getline(input, line);) {
    if (line.starts_with("# ")) {
      texts.push_back({in_code_page(line.substr(2)), {}});
    } else {
      require(!texts.empty(), "text before the first page", line);
      texts.back().second.push_back(in_code_page(line));
    }
  }
  std::map<std::string, Page> pages;
  // Blank lines at the end of a page only set it off from the next heading, so they go before the
  // page is laid out and its rows are counted. Those inside a page stay.
  for (auto& [heading, lines] : texts) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Without a blank, `gap` is npos and gap + 1 wraps to 0, so a heading of one word is both name
    // and title.
    const std::size_t gap = heading.find(' ');
    const std::string name = topic_name(heading.substr(0, gap));
    require(pages.try_emplace(name, heading.substr(gap + 1), lines).second, "page twice", name);
  }
  return pages;
}

}  // namespace

std::string encode_help(std::string_view source) {
  const std::map<std::string, Page> pages = read_pages(source);
  std::string topics;
  std::string index;
  for (const auto& [name, page] : pages) {
    for (const HelpLink& each : page.links()) {
      require(pages.contains(each.target), "link to no page", each.target);
    }
    // The offset is taken before the page is appended: the first topic lies right behind the
    // header, the second behind the first. The two header fields written below must therefore fill
    // exactly help_header_size bytes.
    ByteWriter(index).bytes(name).u32(help_header_size + topics.size());
    topics += page.encode();
  }
  std::string file;
  ByteWriter out(file);
  out.u16(static_cast<std::uint16_t>(HelpFormat::Split)).u32(help_header_size + topics.size());
  out.bytes(topics).bytes(index);
  return file;
}

}  // namespace varno
