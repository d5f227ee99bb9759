// Makes a help file, in the split format, from pages written as text:
//
//   # NAME Title       begins a page
//   *words*            stand out
//   [words](NAME)      link to a page
//
// Each page gets a frame and a line of key hints, and stands in the middle of the screen.
#pragma once

#include <string>
#include <string_view>

namespace varno {

// Takes UTF-8. Throws std::runtime_error for a page that is too large or a link that leads nowhere.
std::string encode_help(std::string_view source);

}  // namespace varno
