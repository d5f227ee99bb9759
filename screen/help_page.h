// One help topic as it stands on the screen, with its links.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screen/console.h"
#include "screen/help_file.h"
#include "screen/neighbours.h"

namespace varno {

class HelpPage {
 public:
  // Draws the topic, at its fixed place or beside the input position.
  HelpPage(Console& console, const HelpTopic& topic, std::size_t selected);

  // Waits for a key, with the selected link lit.
  Key read_key();

  // Answers a key that does not leave the page.
  void move_selection(Key key);

  std::size_t selected() const { return selected_; }

  // Where Enter leads, if anywhere.
  std::optional<std::string> target() const;

 private:
  struct Link {
    Area area;
    Attribute normal;
    Attribute lit;
    char hot_letter;
    std::string target;
  };

  Cell cell_shown(const HelpCell& source, Place place) const;
  Link link_shown(const HelpLink& source, const HelpTopic& drawn, Place origin) const;
  void paint(const Link& link, Attribute attribute);
  std::optional<std::size_t> link_for(Key key) const;
  std::size_t link_towards(Key arrow, Key opposite) const;

  Console& console_;
  std::optional<std::string> short_link_;
  std::vector<Link> links_;
  std::vector<Neighbours> neighbours_;
  std::size_t selected_ = 0;
};

}  // namespace varno
