#pragma once
// A project of three substances from the fixture database (water, ethanol, nitrogen) and the
// editor opened on one of them.
#include "database/DbFixture.h"
#include "editor/SubstanceEditor.h"

namespace qv::test {

struct EditorProject : DbTestEnv {
  EditorProject() {
    EXPECT_TRUE(Load(6, WriteDatabase(6)));
    Project({1, 2, 3});
  }
  SubstanceEditor Open(int e) const { return SubstanceEditor::Open(st, e); }
};

}  // namespace qv::test
