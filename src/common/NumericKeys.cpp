#include "common/NumericKeys.h"

namespace qv {

bool IsNumericKey(int& keyCode) {
  const bool ok = (keyCode >= '0' && keyCode <= '9') || keyCode == 'E' || keyCode == 'e' || keyCode == ',' ||
                  keyCode == '-' || keyCode == '.' || keyCode == 13 || keyCode == 8 || keyCode == 127;
  if (keyCode == ',') keyCode = '.';
  return ok;
}

}  // namespace qv
