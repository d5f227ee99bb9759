/*
 * Converts between dates and day counts by measuring std::chrono days from 28 December 1800. Both
 * directions enforce the same range, so date_of accepts each result of day_number except no_date.
 */
#include "base/day_number.h"

#include <chrono>

namespace varno {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days day_zero = chrono::year(1800) / chrono::December / 28;
constexpr DayNumber first_day = 4;
constexpr DayNumber last_day = 109211;

}  // namespace

DayNumber day_number(Date date) {
  const int year = date.year < 100 ? 1900 + date.year : date.year;
  // A chrono month or day holds only small numbers, so large ones are refused before the
  // conversion; ok() then catches zeros and 30 February.
  if (year < 1801 || year > 2099 || date.month > 12 || date.day > 31) return no_date;
  const chrono::year_month_day calendar = chrono::year(year) / date.month / date.day;
  if (!calendar.ok()) return no_date;
  return static_cast<DayNumber>((chrono::sys_days(calendar) - day_zero).count());
}

std::optional<Date> date_of(DayNumber number) {
  if (number < first_day || number > last_day) return std::nullopt;
  const chrono::year_month_day calendar = day_zero + chrono::days(number);
  return Date{.year = int{calendar.year()},
              .month = static_cast<int>(unsigned{calendar.month()}),
              .day = static_cast<int>(unsigned{calendar.day()})};
}

}  // namespace varno
