#include "common/Clock.h"

#include <cstdio>

namespace qv {

std::tm LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string MonthDayYear(const std::tm& date) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", date.tm_mon + 1, date.tm_mday, date.tm_year + 1900);
  return buf;
}

}  // namespace qv
