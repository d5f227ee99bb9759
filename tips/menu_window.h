#pragma once

#include "screen/window_declaration.h"
#include "tips/declarations.h"

namespace varno {

// Field 1 is a placeholder and field 2 the menu field. The window opens beside the input position.
WindowDeclaration menu_window(const Menu& menu);

}  // namespace varno
