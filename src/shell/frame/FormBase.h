#pragma once
// Base of every window of the main program: it knows its App and its name, and tells the App when
// it closes. A window refuses to close by returning false from QueryUnload (its Form_QueryUnload).
#include "shell/frame/App.h"

#include <QCloseEvent>
#include <QDialog>
#include <QWidget>

namespace qv {

template <class Base>
class FormOf : public Base {
 public:
  FormOf(App& app, Form id, QWidget* parent = nullptr) : Base(parent), app_(app), id_(id) {
    this->setAttribute(Qt::WA_DeleteOnClose);
  }
  ~FormOf() override { app_.FormClosed(id_); }
  Form FormId() const { return id_; }

 protected:
  virtual bool QueryUnload() { return true; }
  void closeEvent(QCloseEvent* event) override {
    app_.FormClosing(id_);
    if (!QueryUnload()) {
      app_.FormStaysOpen(id_);
      event->ignore();
      return;
    }
    event->accept();
  }
  App& app_;
  ProjectState& st() { return app_.st; }
  Env& env() { return app_.env; }

 private:
  Form id_;
};

using FormWindow = FormOf<QWidget>;
using FormDialog = FormOf<QDialog>;

}  // namespace qv
