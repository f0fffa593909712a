#pragma once
// A fresh program state in a temporary program folder, as the start-up leaves it.
#include "shell/MainLogic.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

namespace qv::test {

struct ShellFixture : ::testing::Test {
  TempDir dir;
  ProjectState st;
  TestDialogs dlg;
  TestUi ui;
  Env env{st, dlg, ui};

  void SetUp() override {
    st.AppPath = st.WorkDir = dir.str();
    InitialiseAtStartup(env, false);
  }
};

}  // namespace qv::test
