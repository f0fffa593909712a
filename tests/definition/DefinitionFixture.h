#pragma once
// A project state with doubles for the dialogs and the windows, and a helper that fills the
// stoichiometric matrix by reactions.
#include "project/Env.h"
#include "project/ProjectReset.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <initializer_list>
#include <vector>

namespace qv::test {

struct DefinitionFixture {
  ProjectState st;
  TestDialogs dlg;
  TestUi ui;
  Env env{st, dlg, ui};

  DefinitionFixture() { st.NL = "\r\n "; }

  // Sizes the project for the molar masses given and the reactions given as columns of Nu;
  // every reaction is active.
  void Define(std::initializer_list<float> masses, std::initializer_list<std::vector<double>> reactions) {
    st.KompCount = static_cast<int>(masses.size());
    RedimComponents(st, st.KompCount);
    int i = 1;
    for (float m : masses) st.Komp.at(static_cast<std::size_t>(i++)).M = m;
    st.ReactionCount = static_cast<int>(reactions.size());
    RedimReactions(st, st.ReactionCount);
    st.Nu = {};
    int r = 1;
    for (const auto& column : reactions) {
      for (std::size_t k = 0; k < column.size(); ++k) st.Nu[k + 1][static_cast<std::size_t>(r)] = column[k];
      ++r;
    }
    SetActive({});
  }
  // The active reactions in order; empty: all, in entry order.
  void SetActive(std::vector<int> active) {
    if (active.empty())
      for (int r = 1; r <= st.ReactionCount; ++r) active.push_back(r);
    st.ActiveReactionCount = static_cast<int>(active.size());
    for (std::size_t k = 0; k < active.size(); ++k) st.ActiveReaction.at(k + 1) = active[k];
  }
};

}  // namespace qv::test
