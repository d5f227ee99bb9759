#pragma once

#include <optional>

#include "store/key_cursor.h"

namespace varno {

// Puts a record's entry before the one `above` it, or at the end when there is none; the caller
// commits. Which nodes fill, lend and split, and the order in which new ones are numbered, are
// part of the file format.
void insert_entry(KeyFile& file, const Entry& entry, const std::optional<KeyCursor>& above);

}  // namespace varno
