// The whole seam between the programs and the machine they run on.
#pragma once

#include <cstdint>

#include "host/clock.h"
#include "host/critical_error.h"
#include "host/display.h"
#include "host/files.h"
#include "host/interpreter.h"
#include "host/keyboard.h"
#include "host/printer.h"
#include "host/speaker.h"

namespace varno {

// What the machine says of itself: a PC-AT with a 386 under DOS 5.0.
struct Machine {
  int model_byte = 0xFC;
  int processor = 386;
  bool coprocessor = false;
  int dos_major = 5;
  int dos_minor = 0;
  std::uint64_t memory = UINT64_MAX;  // bytes that the program may use
};

struct Pc {
  Display& display;
  Keyboard& keyboard;
  Speaker& speaker;
  Clock& clock;
  Files& files;
  Printer& printer;
  Interpreter& interpreter;
  CriticalErrors& critical_errors;
  Machine machine;
};

}  // namespace varno
