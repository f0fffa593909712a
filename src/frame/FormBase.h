#pragma once
// Base of every window of the main program: it knows its App and tells the App when it closes.
// A window refuses to close by returning false from QueryUnload (its Form_QueryUnload).
#include "frame/App.h"

#include <QCloseEvent>
#include <QDialog>
#include <QWidget>

namespace qv {

template <class Base>
class FormOf : public Base {
 public:
  explicit FormOf(App& app, QWidget* parent = nullptr) : Base(parent), app_(app), appAlive_(&app) {
    this->setAttribute(Qt::WA_DeleteOnClose);
  }
  // A closed window is deleted later, possibly after its App is gone.
  ~FormOf() override {
    if (appAlive_) app_.FormClosed(this);
  }

 protected:
  virtual bool QueryUnload() { return true; }
  void closeEvent(QCloseEvent* event) override {
    app_.FormClosing(this);
    if (!QueryUnload()) {
      app_.FormStaysOpen(this);
      event->ignore();
      return;
    }
    event->accept();
  }
  // Closes this window, as its own Cancel, Continue or Back does.
  void Unload() { app_.CloseWindow(this); }
  App& app_;
  ProjectState& st() { return app_.st; }
  Env& env() { return app_.env; }

 private:
  QPointer<App> appAlive_;
};

using FormWindow = FormOf<QWidget>;
using FormDialog = FormOf<QDialog>;

}  // namespace qv
