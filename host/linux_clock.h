/*
 * Reads the system's real-time clock and gives it as a local date and time.
 */
#pragma once

#include <ctime>

#include "host/clock.h"

namespace varno {

class LinuxClock final : public Clock {
 public:
  Moment now() const override {
    timespec time{};
    tm local{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    ::localtime_r(&time.tv_sec, &local);
    // tm counts years from 1900 and months from 0. Hundredths are cut, not rounded, so 999,999,999
    // ns give 99.
    return {.date = {.year = local.tm_year + 1900, .month = local.tm_mon + 1, .day = local.tm_mday},
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .hundredths = static_cast<int>(time.tv_nsec / 10'000'000)};
  }
};

}  // namespace varno
