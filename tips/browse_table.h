#pragma once

#include "tips/workbench.h"

namespace varno {

// Lists a file's tips in the order of one key, and lets the user find, add, change, delete and
// print them. With no tip to list it goes straight to the add form.
void run_table(Workbench& bench, const Table& table);

}  // namespace varno
