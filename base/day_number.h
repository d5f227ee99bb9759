// Dates as counts of days: 1 January 1801 is day 4, 31 December 2099 is day 109211.
#pragma once

#include <cstdint>
#include <optional>

namespace varno {

using DayNumber = std::int32_t;
inline constexpr DayNumber no_date = 0;

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

// A year below 100 lies in the 1900s. Gives `no_date` for a date that does not exist or lies
// outside the range.
DayNumber day_number(Date date);

// Gives nothing outside the range.
std::optional<Date> date_of(DayNumber number);

}  // namespace varno
