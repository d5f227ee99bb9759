// The look that all failure windows share: white on red, with a double frame and a shadow.
#pragma once

#include <string_view>

#include "screen/console.h"

namespace varno {

// Draws the box, with the title centred on its first inner row, and hides the cursor. Restoring
// the result takes the box away.
[[nodiscard]] SavedArea open_alert_box(Console& console, Area box, std::string_view title = {});

}  // namespace varno
