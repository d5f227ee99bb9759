#pragma once

namespace varno {

// What a terminal is sent for the PC's colours.
enum class Palette {
  Fixed,    // entries of the 256-colour table that no theme changes
  Sixteen,  // the terminal's own colours, where it has no others
  Monochrome,
};

}  // namespace varno
