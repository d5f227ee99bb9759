#pragma once

#include "tips/workbench.h"

namespace varno {

// Shows the tip in the record buffer, and adds, changes or deletes it as `EDIT_REQUEST` says.
// `EDIT_REQUEST` is `Done` afterwards, unless the user left without writing.
void run_form(Workbench& bench, const Form& form);

}  // namespace varno
