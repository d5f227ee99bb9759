/*
 * Joins the parts that show and read into one object; the console is declared first because the
 * others are built from it.
 */
#pragma once

#include "base/fatal_error.h"
#include "host/pc.h"
#include "screen/console.h"
#include "screen/halt_log.h"
#include "screen/help.h"
#include "screen/key_reader.h"
#include "screen/stop_box.h"
#include "screen/windows.h"

namespace varno {

// Everything that a program shows and reads, put together.
struct Screen {
  Screen(const Pc& pc, const FatalPath& fatal_path)
      : console(pc), help(console, pc.files), windows(console, keys, help, fatal_path) {}
  // A copy's key reader would still refer to the console of the object copied.
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Console console;
  Help help;
  StopBox stop_box{console, help};
  HaltLog halt_log{console, help};
  KeyReader keys{console, help, stop_box};
  Windows windows;
};

}  // namespace varno
