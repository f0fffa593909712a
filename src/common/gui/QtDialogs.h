#pragma once
// The real dialogs behind the Dialogs seam. Each belongs to the window that asks (the parent given
// here when none is active); when it closes, that window is in front with the keyboard again.
#include "common/Dialogs.h"

#include <QString>

class QWidget;

namespace qv {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  MsgAnswer Message(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;

 private:
  QWidget* parent_;
};

// "Description|*.EXT|..." to Qt's "Description (*.EXT *.ext);;...". Patterns match either case,
// since files written on Windows may carry lower-case extensions.
QString QtFilter(const std::string& filter);

}  // namespace qv
