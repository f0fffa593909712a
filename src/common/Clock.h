#pragma once
// Today's date, and the fixed month-day-year text the program's files carry.
#include <ctime>
#include <string>

namespace qv {

std::tm LocalToday();
// "mm-dd-yyyy"
std::string MonthDayYear(const std::tm& date);

}  // namespace qv
