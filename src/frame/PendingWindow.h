#pragma once
// Stands in for a window whose subsystem this version does not have yet: it opens under the
// window's name and says so, so that every menu item leads somewhere.
#include "frame/FormBase.h"

namespace qv {

class PendingWindow : public FormWindow {
  Q_OBJECT
 public:
  PendingWindow(App& app, const QString& caption);
};

}  // namespace qv
