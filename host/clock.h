/*
 * An interface for the local date and time, with the day number derived from whatever `now`
 * returns.
 */
#pragma once

#include "base/day_number.h"

namespace varno {

// Local time.
struct Moment {
  Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual Moment now() const = 0;
  DayNumber today_number() const { return day_number(now().date); }
};

}  // namespace varno
