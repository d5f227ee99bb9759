#pragma once

#include "store/data_file.h"
#include "store/key_value.h"

namespace varno {

// Fills an empty key file from the live records of `data` and commits it. The tree is compact:
// root 1, then level by level down to the leaves, with room to spare only at the right edge.
// Gives `CreatesDuplicateKey` if the key forbids equal values and has some; the file is whole even
// then.
ErrorCode build_key(Engine& engine, DataFile& data, const KeyDeclaration& key, EngineFile& output);

}  // namespace varno
