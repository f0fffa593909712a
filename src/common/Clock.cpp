#include "common/Clock.h"

#include "common/NumberText.h"

namespace qv {

std::tm LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string MonthDayYear(const std::tm& date) {
  return ZeroPadded(date.tm_mon + 1, 2) + "-" + ZeroPadded(date.tm_mday, 2) + "-" + ZeroPadded(date.tm_year + 1900, 4);
}

}  // namespace qv
