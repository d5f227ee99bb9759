// The printed page: a header, three tips, and a footer whose form feed follows line 62.
#pragma once

#include <cstdint>

#include "base/day_number.h"
#include "print/section.h"
#include "store/tip_file.h"
#include "tips/declarations.h"

namespace varno {

inline constexpr int page_body_length = 54;

Section header_section(const TipReport& report);

// These two read their variables each time they print.
Section detail_section(const TipReport& report, TipFile& file);
Section footer_section(const TipReport& report, const std::int16_t& page, const DayNumber& date);

}  // namespace varno
