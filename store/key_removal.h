#pragma once

#include "store/key_cursor.h"

namespace varno {

// Takes the entry under the cursor out of the tree; the caller commits. Nodes are never merged: one
// that becomes empty is unlinked and zeroed, and stays in the file until the next rebuild.
void remove_entry(KeyFile& file, const KeyCursor& cursor);

}  // namespace varno
