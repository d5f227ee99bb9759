#pragma once

#include "tips/workbench.h"

namespace varno {

// Shows the menu and runs what the user chooses, until the user leaves it.
void run_menu(Workbench& bench, const Menu& menu);

}  // namespace varno
