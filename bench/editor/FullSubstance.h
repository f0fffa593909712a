#pragma once
// A substance with every function set given, as the editor's benchmarks fill it.
#include "dbcore/SubstanceRecord.h"

namespace qv::bench {

inline qv::SubstanceData FullSubstance() {
  qv::SubstanceData s;
  s.komp.Name = "ammonia";
  s.komp.Formel = "H3N";
  s.komp.CASNr = "7664-41-7";
  s.komp.M = 17.031f;
  s.komp.Tb = 239.8f;
  s.komp.Tc = 405.4f;
  s.komp.pc = 11333;
  s.komp.DhfIG = -45898;
  s.antoineLow = {6.48f, 1002.7f, 247.9f, 179, 261};
  s.antoineHigh = {6.9f, 1200, 260, 260, 400};
  s.wagner = {-7.3f, 1.6f, -1.9f, 2.5f, -2.3f, 5, 0, 0, 405.4f, 11333, 200, 405, 0};
  s.frostKalkwarf = {20, -2000, 0, -5, 1, 2, 0, 0, 0, 200, 400, 0};
  s.cpIgPoly = {27.3f, 0.0238f, 1.7e-5f, -1.2e-8f, 0, 273, 1500};
  s.cpIgSinh = {33, 28, 1800, 15, 800, 100, 1500};
  s.cpLiquid = {60, 0.1f, 0, 0, 0, 200, 380};
  s.cpSolid = {20, 0.2f, 0, 0, 0, 100, 195};
  s.rhoLiquid = {0, 91, 0.25f, 0.29f, 0, 0, 0, 405.4f, 196, 405, 0};
  s.rhoSolid = {817, -0.1f, 0, 0, 0, 0, 0, 0, 100, 195, 0};
  s.hvap = {31523, 0, 0.3914f, -0.2289f, 0.2309f, 0, 405.4f, 195, 405};
  s.wilsonVolume = 25;
  return s;
}

}  // namespace qv::bench
