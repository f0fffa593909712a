#pragma once
// A small database of four substances written by the tests, and a project state with its program
// folder in a fresh temporary folder.
#include "database/ComponentLoading.h"
#include "database/DatabaseFiles.h"
#include "database/PropertyEvaluation.h"
#include "database/SubstanceSearch.h"
#include "dbcore/DbRecordCodec.h"
#include "dbcore/SubstanceRecord.h"
#include "project/Env.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qv::test {

// Water, ethanol, nitrogen and benzene with the values a loader reads.
inline std::vector<SubstanceData> FixtureSubstances() {
  std::vector<SubstanceData> v(4);
  SubstanceData& w = v[0];
  w.komp.SerNr = 5;
  w.komp.Name = "water";
  w.komp.Formel = "H2O";
  w.komp.CASNr = "7732-18-5";
  w.komp.ModUnifGruppen = "01016,";
  w.komp.OrigUnifGruppen = "01016,";
  w.komp.M = 18.015f;
  w.komp.Tc = 647.14f;
  w.komp.pc = 22064;
  w.komp.Omega = 0.344f;
  w.komp.Tb = 373.15f;
  w.komp.Tm = 273.15f;
  w.komp.DhfIG = -241814;
  w.komp.DgfIG = -228590;
  w.komp.Dhf298 = -285790;
  w.komp.Dgf298 = -237176;
  w.komp.Phase = 3;
  w.wilsonVolume = 18.07;
  w.antoineLow = {7.19625f, 1730.63f, 233.426f, 274, 373};
  w.cpIgPoly = {33.7f, -0.006f, 2.2e-5f, -6e-9f, 0, 273, 1500};
  w.rhoLiquid = {1000, -0.2f, 0, 0, 0, 0, 0, 647, 273, 623, 0};

  SubstanceData& e = v[1];
  e.komp.SerNr = 20;
  e.komp.Name = "ethanol";
  e.komp.Formel = "C2H6O";
  e.komp.CASNr = "64-17-5";
  e.komp.ModUnifGruppen = "01001,01002,01014,";
  e.komp.OrigUnifGruppen = "01001,01002,01014,";
  e.komp.M = 46.069f;
  e.komp.Tc = 513.92f;
  e.komp.pc = 6148;
  e.komp.Omega = 0.649f;
  e.komp.Tb = 351.8f;
  e.komp.DhfIG = -234950;
  e.komp.DgfIG = -167850;
  e.wilsonVolume = 58.54;
  e.cpIgPoly = {9.0f, 0.2f, -1e-4f, 2e-8f, 0, 273, 1500};
  e.rhoLiquid = {0, 1.648f * 46.069f, 0.27627f, 0.2331f, 0, 0, 0, 513.92f, 159, 513, 0};

  SubstanceData& n = v[2];
  n.komp.SerNr = 2;
  n.komp.Name = "nitrogen";
  n.komp.Formel = "N2";
  n.komp.CASNr = "7727-37-9";
  n.komp.M = 28.014f;
  n.komp.Tc = 126.2f;
  n.komp.pc = 3398;
  n.komp.Omega = 0.037f;
  n.komp.Tb = 77.35f;
  n.komp.DhfIG = 1e-37f;
  n.komp.DgfIG = 1e-37f;
  n.wilsonVolume = 34.69;
  n.cpIgPoly = {31.0f, -0.014f, 3.1e-5f, -2e-8f, 4.3e-12f, 273, 1500};

  SubstanceData& b = v[3];
  b.komp.SerNr = 16;
  b.komp.Name = "benzene";
  b.komp.Formel = "C6H6";
  b.komp.CASNr = "71-43-2";
  b.komp.ModUnifGruppen = "06009,";
  b.komp.OrigUnifGruppen = "06009,";
  b.komp.M = 78.114f;
  b.komp.Tc = 562.05f;
  b.komp.pc = 4895;
  b.komp.Omega = 0.209f;
  b.komp.Tb = 353.24f;
  b.komp.DhfIG = 82880;
  b.komp.DgfIG = 129600;
  b.wilsonVolume = 89.49;
  b.rhoLiquid = {0, 1.0259f * 78.114f, 0.266666f, 0.28394f, 0, 0, 0, 562.05f, 279, 562, 0};
  return v;
}

// The bytes of a database of `kind` holding the given substances; the name fields carry
// synonyms for water.
inline std::string FixtureDatabaseBytes(int kind, const std::vector<SubstanceData>& substances,
                                        std::optional<int> headerCount = std::nullopt) {
  const int n = headerCount.value_or(static_cast<int>(substances.size()));
  std::string bytes =
      kind == 6 ? EncodeDbRecord(HeaderRecordZ06(n, "01-02-2024")) : EncodeDbRecord(HeaderRecordZ07(n, "01-02-2024"));
  for (const SubstanceData& s : substances) {
    DbRecZ07 rec = RecordFromSubstanceZ07(s, {}, s.komp.SerNr);
    if (s.komp.Name.trimmed() == "water") rec.Name1 = "water;steam;dihydrogen oxide";
    if (kind == 7) {
      bytes += EncodeDbRecord(rec);
    } else {
      DbRecZ06 z06 = RecordFromSubstanceZ06(s, ToZ06(rec));
      z06.Name1 = rec.Name1.str();
      bytes += EncodeDbRecord(z06);
    }
  }
  return bytes;
}

// Makes the index positions given the project's substances and loads them.
inline void LoadPositions(Env& env, const std::vector<int>& positions) {
  env.st.KompCount = static_cast<int>(positions.size());
  RedimComponents(env.st, env.st.KompCount);
  for (int i = 1; i <= env.st.KompCount; ++i)
    env.st.KompDbIndex.at(static_cast<std::size_t>(i)) = positions[static_cast<std::size_t>(i - 1)];
  LadeAlleKomp(env);
}

// A project state whose program folder is a temporary folder, with its doubles.
struct DbTestEnv {
  TempDir dir;
  ProjectState st;
  TestDialogs dlg;
  TestUi ui;
  Env env{st, dlg, ui};

  DbTestEnv() {
    st.AppPath = st.WorkDir = dir.str();
    st.NL = "\r\n ";
    st.DipprC2Limit = 100;
  }
  // Writes the fixture database and returns its path.
  std::string WriteDatabase(int kind, const std::string& name = "") {
    const std::string file = name.empty() ? (kind == 6 ? "FIXTURE.Z06" : "FIXTURE.Z07") : name;
    return dir.write(file, FixtureDatabaseBytes(kind, FixtureSubstances()));
  }
  // Opens a database as if chosen in the dialog; true when it loaded.
  bool Load(int kind, const std::string& path) {
    dlg.fileAnswers.push_back(path);
    st.DbKind = kind;
    return LoadDatabase(env, kind);
  }
  void Project(const std::vector<int>& positions) { LoadPositions(env, positions); }
};

// The build's program folder with the whole shipped sample database loaded as one project.
struct SampleProject {
  ProjectState st;
  test::TestDialogs dlg;
  test::TestUi ui;
  Env env{st, dlg, ui};

  explicit SampleProject(int kind = 7) {
    st.AppPath = ProgramFolder();
    st.NL = "\r\n ";
    st.DipprC2Limit = 100;
    st.UnifModFile = "MODUNIF4B.PAR";
    st.UnifOrigFile = "OUNIF1.PAR";
    dlg.fileAnswers.push_back(InAppPath(st, kind == 6 ? "QUORVEL.Z06" : "QUORVEL.Z07"));
    EXPECT_TRUE(LoadDatabase(env, kind));
    std::vector<int> all;
    for (int p = 1; p <= st.DbCount; ++p) all.push_back(p);
    Project(all);
  }
  void Project(const std::vector<int>& positions) { LoadPositions(env, positions); }
  // The index position of the substance with this CAS number (its slot while the whole database
  // is the project).
  int Position(std::string cas) const {
    const int p = FindDbIndexByCAS(st, cas);
    EXPECT_NE(p, 0) << cas;
    return p;
  }
  VpResult Vp(int i, double T, int equation) const { return EvalVapourPressure(st, i, T, equation, false); }
};

}  // namespace qv::test
