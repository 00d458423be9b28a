#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace brisknot::calendar {

inline constexpr std::size_t kHolidayCount = 82;

// The holidays as stored texts (holiday_table.h reads them), in table order.
const std::array<std::string_view, kHolidayCount>& HolidayTexts();

}  // namespace brisknot::calendar
