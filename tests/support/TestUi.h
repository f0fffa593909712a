#pragma once
// A ShellUi double that remembers what the logic asked of the windows, the main window's and the
// component selection's capabilities included.
#include "project/ShellUi.h"

#include <map>
#include <string>
#include <vector>

namespace qv::test {

class TestUi : public ShellUi, public ManualKButton, public SubstanceEditMenu, public DatabaseNameBox {
 public:
  TestUi() {
    Provide<ManualKButton>(*this);
    Provide<SubstanceEditMenu>(*this);
    Provide<DatabaseNameBox>(*this);
  }
  TestUi(const TestUi&) = delete;
  TestUi& operator=(const TestUi&) = delete;

  std::map<Menu, bool> menus;
  bool kStopVisible = false;
  std::vector<WindowSet> closed;  // the window sets the logic closed, in order
  int pointer = 0;
  std::string stoffwahlText;
  std::map<int, std::pair<bool, std::string>> substanceItems;

  void SetMenuEnabled(Menu m, bool on) override { menus[m] = on; }
  void SetKStopVisible(bool v) override { kStopVisible = v; }
  void CloseWindows(WindowSet set) override { closed.push_back(set); }
  int MousePointer() const override { return pointer; }
  void SetMousePointer(int p) override { pointer = p; }
  void SetDatabaseText(const std::string& t) override { stoffwahlText = t; }
  void SetSubstanceMenuItem(int i, bool visible, const std::string& caption) override {
    substanceItems[i] = {visible, caption};
  }
};

}  // namespace qv::test
