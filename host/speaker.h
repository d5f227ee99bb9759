#pragma once

#include <chrono>

namespace varno {

// The PC's clock ticks 18.2 times a second.
using Ticks = std::chrono::duration<int, std::ratio<10, 182>>;

class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void sound(int hertz, Ticks length) = 0;
  virtual void pause(Ticks length) = 0;
};

}  // namespace varno
