#pragma once

#include <gtest/gtest.h>

#include "tests/support/store_rig.h"
#include "tv/kbraxolt.h"

namespace varno {

// An empty, open file of colour TV tips.
struct StoreTest : testing::Test {
  StoreTest() { rig.start(); }

  TipFile& file() { return rig.file(); }
  Tips audited() { return audit(pc.files, tv::CTV); }

  MemoryPc pc;
  StoreRig rig{pc, tv::CTV};
};

}  // namespace varno
