#pragma once
// The date the fixtures of the record and the project files are written on.
#include <ctime>

namespace vantu::test {

inline std::tm April30th2020() {
  std::tm d{};
  d.tm_mday = 30;
  d.tm_mon = 3;
  d.tm_year = 120;
  return d;
}

}  // namespace vantu::test
