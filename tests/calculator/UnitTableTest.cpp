#include "calculator/core/UnitConverter.h"
#include "calculator/core/UnitTable.h"
#include "common/Ansi.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace vantu {
using qv::ansi;

namespace {

class UnitTableTest : public ::testing::Test {
 protected:
  void SetUp() override { LiesGroessenTabelle(st); }
  VantuState st;
};

// Units per category and the length of each title, blanks included.
TEST_F(UnitTableTest, CategoriesUnitsAndTitles) {
  const int units[kCategoryCount + 1] = {0, 24, 24, 8,  7,  6, 4, 8, 19, 24, 17, 24, 24, 24, 21, 14, 8, 7,
                                         6, 5,  16, 14, 16, 6, 9, 5, 8,  7,  9,  6,  4,  4,  8,  10, 10};
  const int titleLength[kCategoryCount + 1] = {0,  34, 34, 34, 34, 34, 34, 35, 9, 7,  6,  20, 6,  9,  9,  8,  33, 39,
                                               33, 16, 18, 33, 18, 26, 26, 21, 8, 16, 18, 20, 14, 14, 12, 10, 28};
  int total = 0;
  for (int c = 1; c <= kCategoryCount; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(UnitCount(st, c), units[c]);
    EXPECT_EQ(st.EinheitName[c][0].size(), static_cast<std::size_t>(titleLength[c]));
    EXPECT_EQ(st.EinheitName[c][0][0], ' ');
    EXPECT_EQ(st.EinheitFaktor[c][0], 0);
    EXPECT_TRUE(st.EinheitName[c][kMaxUnits + 1].empty());
    for (int e = units[c] + 1; e <= kMaxUnits; ++e) {
      EXPECT_TRUE(st.EinheitName[c][e].empty());
      EXPECT_EQ(st.EinheitFaktor[c][e], 0);
    }
    total += UnitCount(st, c);
  }
  EXPECT_EQ(total, 406);
  EXPECT_EQ(UnitCount(st, 0), 0);
  EXPECT_EQ(UnitCount(st, 35), 0);
  EXPECT_TRUE(st.EinheitName[0][0].empty());
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(st.EinheitName[c][0].find("(SI basic unit)"), 19u) << c;
  EXPECT_EQ(st.EinheitName[7][0], " Luminous Intensity(SI basic unit) ");
  EXPECT_EQ(st.EinheitName[8][0], " Area    ");
  EXPECT_EQ(st.EinheitName[34][0], " Comparison of Gas Constants");
}

TEST_F(UnitTableTest, NamesKeepTheirBlanksAndCharacters) {
  EXPECT_EQ(st.EinheitName[1][8], "f = fm (Femtometer)  ");
  EXPECT_EQ(st.EinheitName[1][24], "p (point)  (typography)");
  EXPECT_EQ(st.EinheitName[2][15], "stone   (UK)");
  EXPECT_EQ(st.EinheitName[11][6], "cal  = cal (intern.)");
  EXPECT_EQ(st.EinheitName[5][3],
            "\xB0"
            "C");  // degree sign in the Windows code page
  EXPECT_EQ(st.EinheitName[5][6], ansi("°Reaumur"));
  EXPECT_EQ(st.EinheitName[9][11], ansi("bbl (blue barrel UK) Erdöl"));
  EXPECT_EQ(st.EinheitName[10][6], ansi("Großdyn"));
  EXPECT_EQ(st.EinheitName[10][4], ansi("sn (sthène) = t m/s^2"));
  EXPECT_EQ(st.EinheitName[12][6], ansi("PS (Pferdestärke) = ch"));
  EXPECT_EQ(st.EinheitName[25][1], "(Pa)^0.5");
  EXPECT_EQ(st.EinheitName[30][3], "D (Debye)");
  std::set<std::string> names;
  for (int e = 1; e <= UnitCount(st, 1); ++e) names.insert(st.EinheitName[1][e]);
  EXPECT_EQ(names.size(), 24u) << "unit names of a category are distinct";
}

// The reference unit (factor 1) is entry 1 except in the temperature, dipole and gas-constant
// categories.
TEST_F(UnitTableTest, ReferenceUnits) {
  for (int c = 1; c <= kCategoryCount; ++c) {
    if (c == 5 || c == 30 || c == 34) continue;
    EXPECT_EQ(st.EinheitFaktor[c][1], 1) << c;
  }
  for (int e = 1; e <= 6; ++e) EXPECT_EQ(st.EinheitFaktor[5][e], 1);
  EXPECT_EQ(st.EinheitFaktor[30][3], 1);
  for (int e = 1; e <= 10; ++e) EXPECT_NE(st.EinheitFaktor[34][e], 1) << e;
}

// Every factor against the definition of its unit: the value of one unit in the reference unit of
// its category, written from the exact definitions (1 in = 0.0254 m, 1 lb = 0.45359237 kg,
// g = 9.80665 m/s^2, cal(IT) = 4.1868 J, BTU(IT) = 1055.05585262 J, the SI constants c, e and
// R = 8.314462618 J/(mol K)) or, where a unit has no exact definition, from NIST SP 811 and CODATA
// 2018. The tolerance is that of double arithmetic: a factor typed as a rounded decimal fails.
TEST_F(UnitTableTest, EveryFactorAgreesWithItsDefinition) {
  using std::numbers::pi;
  auto sq = [](double x) { return x * x; };
  auto cube = [](double x) { return x * x * x; };
  struct Definition {
    int category, entry;
    double size;  // one of the unit in the reference unit (category 34: in J/(mol K))
  };
  const Definition table[] = {
      // Length            (SI basic unit)
      {1, 1, 1.0},                     // m
      {1, 2, 1000.0},                  // km
      {1, 3, 0.01},                    // cm
      {1, 4, 0.001},                   // mm
      {1, 5, 1e-6},                    // my-m (Micrometer)
      {1, 6, 1e-6},                    // my (Micron)
      {1, 7, 1e-9},                    // nm (Nanometer)
      {1, 8, 1e-15},                   // f = fm (Femtometer)
      {1, 9, 1e-10},                   // A (Angstrom)
      {1, 10, 1.00207697e-13},         // XE (X-Einheit)
      {1, 11, 0.0254},                 // in (inch, Zoll)
      {1, 12, 0.3048},                 // ft (foot)
      {1, 13, 0.9144},                 // yd (yard)
      {1, 14, 0.0254 / 1000},          // mil (US)
      {1, 15, 4 * 0.0254},             // hand (US)
      {1, 16, 0.66 * 0.3048},          // link (US)
      {1, 17, 16.5 * 0.3048},          // rd (rod)
      {1, 18, 1852.0},                 // sm, intern. nautical mile
      {1, 19, 6080 * 0.3048},          // nautical mile (UK)
      {1, 20, 7420.4},                 // geografic mile
      {1, 21, 9460730472580800.0},     // ly (light year)
      {1, 22, 3.0856775814913673e16},  // pc (Parsec)
      {1, 23, 149597870700.0},         // AE (astronom. unit)
      {1, 24, 0.376e-3},               // p (point)  (typography)
      // Mass              (SI basic unit)
      {2, 1, 1.0},                 // kg
      {2, 2, 1000.0},              // t = Mg, metric ton
      {2, 3, 1e-3},                // g
      {2, 4, 1e-6},                // mg
      {2, 5, 1e-9},                // my-g (Microgramm)
      {2, 6, 0.45359237},          // lb (pound)
      {2, 7, 1000 * 0.45359237},   // klb (kilopound)
      {2, 8, 0.45359237 / 16},     // oz (ounce)
      {2, 9, 480 * 64.79891e-6},   // oz tr ('troy ounce') (UK)
      {2, 10, 64.79891e-6},        // gr (grain)
      {2, 11, 24 * 64.79891e-6},   // pwt (pennyweight, UK)
      {2, 12, 2000 * 0.45359237},  // (short) ton (US)
      {2, 13, 2240 * 0.45359237},  // long ton (UK, US)
      {2, 14, 0.45359237 / 256},   // dr (dram)
      {2, 15, 14 * 0.45359237},    // stone   (UK)
      {2, 16, 25 * 0.45359237},    // short quarter (US)
      {2, 17, 28 * 0.45359237},    // (long) quarter (UK, US)
      {2, 18, 100 * 0.45359237},   // cental ('Zentner' UK)
      {2, 19, 48.95},              // quintal (Fr)
      {2, 20, 100 * 0.45359237},   // short cwt (US)
      {2, 21, 112 * 0.45359237},   // (long) cwt (UK, US)
      {2, 22, 2e-4},               // ct, k (Karat, metric)
      {2, 23, 1 / 60.18296},       // Lot
      {2, 24, 1.66053906660e-27},  // u (atomic mass unit)
      // Time              (SI basic unit)
      {3, 1, 1.0},      // s
      {3, 2, 1e-3},     // ms
      {3, 3, 1e-6},     // my-s (microsecond)
      {3, 4, 1e-9},     // ns
      {3, 5, 60.0},     // min
      {3, 6, 3600.0},   // h
      {3, 7, 86400.0},  // d
      {3, 8, 1e-13},    // Sv (Svedberg)
      // electric Current  (SI basic unit)
      {4, 1, 1.0},      // A (Ampere)
      {4, 2, 1000.0},   // kA
      {4, 3, 1e-3},     // mA
      {4, 4, 1e-6},     // my-A (Microampere)
      {4, 5, 0.99985},  // A(intern.)
      {4, 6, 10.0},     // Bi (Biot)
      {4, 7, 10.0},     // emE (electromagn. unit)
      // Temperature       (SI basic unit)
      {5, 1, 1.0},  // K (Kelvin)
      {5, 2, 1.0},  // mK
      {5, 3, 1.0},  // °C
      {5, 4, 1.0},  // °F(ahrenheit)
      {5, 5, 1.0},  // °R(ankine) = °F(abs)
      {5, 6, 1.0},  // °Reaumur
      // Amount of Subst.  (SI basic unit)
      {6, 1, 1.0},                // mol (g-mol)
      {6, 2, 1000.0},             // kmol
      {6, 3, 1e-3},               // mmol
      {6, 4, 1000 * 0.45359237},  // lbmol, lb-mole
      // Luminous Intensity(SI basic unit)
      {7, 1, 1.0},           // cd (Candela)
      {7, 2, 1.0},           // NK (Neue Kerze)
      {7, 3, 1.0},           // lm/sr (Lumen/Steradiant)
      {7, 4, 0.903},         // HK (Hefnerkerze)
      {7, 5, 1.019},         // IK (Internationale Kerze)
      {7, 6, 0.981},         // CP (Kerzenst., Candlepower)
      {7, 7, 1 / 0.991572},  // bd (dez. Kerze, bougie dec.)
      {7, 8, 1 / 981354.3},  // photon
      // Area
      {8, 1, 1.0},                          // m^2
      {8, 2, 1e-6},                         // mm^2
      {8, 3, 1e-4},                         // cm^2
      {8, 4, 1e6},                          // km^2
      {8, 5, 100.0},                        // a (Ar)
      {8, 6, 1e4},                          // ha (Hektar)
      {8, 7, 2500.0},                       // Morgen
      {8, 8, sq(0.0254)},                   // sq in (square inch, in^2)
      {8, 9, sq(0.3048)},                   // sq ft (square foot, ft^2)
      {8, 10, sq(0.9144)},                  // sq yd (square yard, yd^2)
      {8, 11, pi / 4 * sq(0.0254 / 1000)},  // circular mil
      {8, 12, pi / 4 * sq(0.0254)},         // circular inch
      {8, 13, sq(0.0254 / 1000)},           // square mil
      {8, 14, sq(0.0254 / 10)},             // square line
      {8, 15, 1210 * sq(0.9144)},           // rood (UK)
      {8, 16, sq(66 * 0.3048)},             // square chain (US)
      {8, 17, 4840 * sq(0.9144)},           // acre
      {8, 18, sq(1609.344)},                // square mile
      {8, 19, 1e-28},                       // b (barn)
      // Volume
      {9, 1, 1.0},                     // m^3
      {9, 2, 1e-9},                    // mm^3
      {9, 3, 1e-6},                    // cm^3
      {9, 4, 1e-3},                    // (dm)^3
      {9, 5, 1e-3},                    // L, l (Liter)
      {9, 6, 1e-6},                    // mL
      {9, 7, 0.1},                     // hL
      {9, 8, cube(0.0254)},            // cu in, in^3
      {9, 9, cube(0.3048)},            // cu ft, ft^3
      {9, 10, cube(0.9144)},           // cu yd, yd^3
      {9, 11, 35 * 4.54609e-3},        // bbl (blue barrel UK) Erdöl
      {9, 12, 42 * 3.785411784e-3},    // bbl (blue barrel US) Erdöl
      {9, 13, 36 * 4.54609e-3},        // bl (barrel UK)
      {9, 14, 31.5 * 3.785411784e-3},  // bl (barrel US)
      {9, 15, 4.54609e-3},             // gal (gallon UK)
      {9, 16, 3.785411784e-3},         // gal (gallon US)
      {9, 17, 4.54609e-3 / 8},         // pt (pint UK)
      {9, 18, 3.785411784e-3 / 8},     // pt (pint US)
      {9, 19, 3.785411784e-3 / 32},    // gill (US)
      {9, 20, 64 * 4.54609e-3},        // quarter (UK)
      {9, 21, 288 * 4.54609e-3},       // chaldron (UK)
      {9, 22, 100 * cube(0.3048)},     // RT, reg ton, Reg.tonne
      {9, 23, 128 * cube(0.3048)},     // cd (cord US)
      {9, 24, 144 * cube(0.0254)},     // bd ft, board foot, fbm
      // Force
      {10, 1, 1.0},                      // N = kg m/s^2 (Newton)
      {10, 2, 1000.0},                   // kN
      {10, 3, 1e6},                      // MN
      {10, 4, 1000.0},                   // sn (sthène) = t m/s^2
      {10, 5, 1e-5},                     // dyn, dyne
      {10, 6, 1.0},                      // Großdyn
      {10, 7, 1e-6 * 9.80665},           // mp (Millipond)
      {10, 8, 1e-3 * 9.80665},           // p (Pond)
      {10, 9, 9.80665},                  // kp (Kilopond)
      {10, 10, 1000 * 9.80665},          // Mp (Megapond)
      {10, 11, 9.80665},                 // kgf (kilogram-force)
      {10, 12, 4.4482216152605},         // lbf (pound-force, libra)
      {10, 13, 0.45359237 * 0.3048},     // pdl (poundal)
      {10, 14, 4.4482216152605 / 16},    // ozf (ounce-force)
      {10, 15, 64.79891e-6 * 9.80665},   // grf (grain-force)
      {10, 16, 2240 * 4.4482216152605},  // ltnf (longton force
      {10, 17, 2000 * 4.4482216152605},  // shtf (shortton-force)
      // Energy (Work, Heat)
      {11, 1, 1.0},                        // J = N m = W s = V A s
      {11, 2, 1000.0},                     // kJ
      {11, 3, 1e6},                        // MJ
      {11, 4, 1e9},                        // GJ
      {11, 5, 1e-3},                       // mJ
      {11, 6, 4.1868},                     // cal  = cal (intern.)
      {11, 7, 1000 * 4.1868},              // kcal = kcal (intern.) = Cal
      {11, 8, 4.184},                      // cal (thermochemical)
      {11, 9, 4.19002},                    // cal (mean)
      {11, 10, 9.80665},                   // kp m
      {11, 11, 3600.0},                    // W h
      {11, 12, 3.6e6},                     // kW h
      {11, 13, 1e-7},                      // erg = dyn cm = g cm^2/s^2
      {11, 14, 101325.0 * 1e-3},           // l atm
      {11, 15, 1.602176634e-19},           // eV
      {11, 16, 1055.05585262},             // BTU = BTU (intern.)
      {11, 17, 1054.3502644888889},        // BTU (tc, thermochemical)
      {11, 18, 1055.87},                   // BTU (mean)
      {11, 19, 3600 * 735.49875},          // PS h = ch h
      {11, 20, 4.4482216152605 * 0.3048},  // lbf ft
      {11, 21, 1899.100534716},            // CHU = CTU
      {11, 22, 1e15 * 1055.05585262},      // quad (quadrillion BTU, US)
      {11, 23, 4.184e9},                   // ton TNT (Trinitrotoluene)
      {11, 24, 7e6 * 4.1868},              // kg SKE (Steinkohleneinheit)
      // Power
      {12, 1, 1.0},                               // W = N m/s = J/s = V A
      {12, 2, 1000.0},                            // kW
      {12, 3, 1e6},                               // MW
      {12, 4, 1e9},                               // GW
      {12, 5, 1e-7},                              // erg/s
      {12, 6, 735.49875},                         // PS (Pferdestärke) = ch
      {12, 7, 735.49875},                         // hp (metric)
      {12, 8, 550 * 0.3048 * 4.4482216152605},    // hp (UK)
      {12, 9, 746.0},                             // HP electrical
      {12, 10, 9.80665},                          // kp m/s
      {12, 11, 4.1868},                           // cal/s
      {12, 12, 1000 * 4.1868},                    // kcal/s
      {12, 13, 1000 * 4.1868 / 3600},             // kcal/h
      {12, 14, 1055.05585262},                    // BTU/s
      {12, 15, 1054.3502644888889},               // BTU(thermoch.)/s
      {12, 16, 1055.05585262 / 60},               // BTU/min
      {12, 17, 1055.05585262 / 3600},             // BTU/h
      {12, 18, 1054.3502644888889 / 3600},        // BTU(thermoch.)/h
      {12, 19, 0.3048 * 4.4482216152605},         // ft lbf/s
      {12, 20, 0.3048 * 4.4482216152605 / 60},    // ft lbf/min
      {12, 21, 0.3048 * 4.4482216152605 / 3600},  // ft lbf/h
      {12, 22, 0.0254 * 4.4482216152605},         // in lbf/s
      {12, 23, 0.9144 * 4.4482216152605},         // yd lbf/s
      {12, 24, 12000 * 1055.05585262 / 3600},     // RT (ton refrigeration)
      // Pressure
      {13, 1, 1.0},                                 // Pa = N/m^2 = kg/m/s^2
      {13, 2, 1000.0},                              // kPa
      {13, 3, 1e6},                                 // MPa
      {13, 4, 1e9},                                 // GPa
      {13, 5, 100.0},                               // hPa
      {13, 6, 1e-3},                                // mPa
      {13, 7, 1e5},                                 // bar
      {13, 8, 100.0},                               // mbar
      {13, 9, 0.1},                                 // my-bar = ba = dyn/cm^2
      {13, 10, 101325.0},                           // atm
      {13, 11, 9.80665},                            // kp/m^2
      {13, 12, 1e4 * 9.80665},                      // at = kp/cm^2
      {13, 13, 1e6 * 9.80665},                      // kp/mm^2
      {13, 14, (101325.0 / 760)},                   // Torr = mmHg
      {13, 15, 1000 * 9.80665},                     // mWS (m Wassersäule)
      {13, 16, 9.80665},                            // mmWS (mm Wassersäule)
      {13, 17, 25.4 * 133.322387415},               // in-Hg
      {13, 18, 25.4 * 9.80665},                     // in-H2O
      {13, 19, 1000.0},                             // pz (Pièze)
      {13, 20, 0.45359237 / 0.3048},                // pdl/ft^2
      {13, 21, 4.4482216152605 / sq(0.0254)},       // psi = lbf/in^2
      {13, 22, 4.4482216152605 / sq(0.3048)},       // psf = lbf/ft^2
      {13, 23, 4.4482216152605 / sq(0.9144)},       // lbf/yd^2
      {13, 24, 4.4482216152605 / 16 / sq(0.0254)},  // ozf/in^2
      // Velocity
      {14, 1, 1.0},                    // m/s
      {14, 2, 1.0 / 60},               // m/min
      {14, 3, 1.0 / 3600},             // m/h
      {14, 4, 1000.0},                 // km/s
      {14, 5, 1000.0 / 60},            // km/min
      {14, 6, 1000.0 / 3600},          // km/h
      {14, 7, 0.01},                   // cm/s
      {14, 8, 0.01 / 60},              // cm/min
      {14, 9, 0.01 / 3600},            // cm/h
      {14, 10, 0.0254},                // in/s, ips
      {14, 11, 0.0254 / 60},           // in/min
      {14, 12, 0.0254 / 3600},         // in/h
      {14, 13, 0.3048},                // ft/s
      {14, 14, 0.3048 / 60},           // ft/min
      {14, 15, 0.3048 / 3600},         // ft/h
      {14, 16, 0.9144},                // yd/s
      {14, 17, 0.9144 / 60},           // yd/min
      {14, 18, 0.9144 / 3600},         // yd/h
      {14, 19, 1609.344 / 3600},       // miles/h, mph
      {14, 20, 1852.0 / 3600},         // kn = sm/h, kn (US)
      {14, 21, 6080 * 0.3048 / 3600},  // kn (knot UK)
      // Density
      {15, 1, 1.0},                                // kg/m^3
      {15, 2, 1000.0},                             // t/m^3
      {15, 3, 1000.0},                             // g/cm^3
      {15, 4, 1.0},                                // g/dm^3
      {15, 5, 1.0},                                // g/L
      {15, 6, 1000.0},                             // kg/L
      {15, 7, 0.45359237 / cube(0.0254)},          // lb/in^3
      {15, 8, 0.45359237 / cube(0.3048)},          // lb/ft^3
      {15, 9, 0.45359237 / cube(0.9144)},          // lb/yd^3
      {15, 10, 2240 * 0.45359237 / cube(0.9144)},  // long ton/yd^3
      {15, 11, 2000 * 0.45359237 / cube(0.9144)},  // short ton/yd^3
      {15, 12, 0.45359237 / 16 / 4.54609e-3},      // oz/gal (UK)
      {15, 13, 0.45359237 / 16 / 3.785411784e-3},  // oz/gal (US)
      {15, 14, 0.45359237 / 3.785411784e-3},       // lb/gal(US)
      // mol. Heat Capacity, mol. Entropy
      {16, 1, 1.0},                                               // J/(mol K)
      {16, 2, 1.0},                                               // kJ/(kmol K)
      {16, 3, 1000.0},                                            // kJ/(mol K)
      {16, 4, 4.1868},                                            // cal/(mol K)
      {16, 5, 1055.05585262 / (1000 * 0.45359237 * (5.0 / 9))},   // BTU/(lbmol degF)
      {16, 6, 1899.100534716 / (1000 * 0.45359237 * (5.0 / 9))},  // CHU/(lbmol degF)
      {16, 7, 1000 * 22.413969544601e-3},                         // kJ/((m^3)NB * K)
      {16, 8, 1000 * 4.1868 * 22.413969544601e-3},                // kcal/((m^3)NB * K)
      // specif. Heat Capacity, specif. Entropy
      {17, 1, 1.0},                                        // J/(kg K)
      {17, 2, 1000.0},                                     // kJ/(kg K)
      {17, 3, 1000 * 4.1868},                              // cal/(g K)
      {17, 4, 1000 * 4.1868},                              // kcal/(kg K)
      {17, 5, 3.6e6},                                      // kW h/(kg K)
      {17, 6, 1055.05585262 / (0.45359237 * (5.0 / 9))},   // BTU/(lb degF)
      {17, 7, 1899.100534716 / (0.45359237 * (5.0 / 9))},  // CHU/(lb degF)
      // specific Energy, Calorific Value
      {18, 1, 1.0},                          // J/kg
      {18, 2, 1000.0},                       // kJ/kg
      {18, 3, 1000 * 4.1868},                // kcal/kg = cal/g
      {18, 4, 3.6e6},                        // kW h/kg
      {18, 5, 1055.05585262 / 0.45359237},   // BTU/lb
      {18, 6, 1899.100534716 / 0.45359237},  // CHU/lb = CTU/lb
      // Surface Tension
      {19, 1, 1.0},                       // J/m^2 = N/m = kg/s^2
      {19, 2, 1000.0},                    // kN/m = kJ/m^2
      {19, 3, 1e-3},                      // mN/m = mJ/m^2
      {19, 4, 1e-3},                      // dyn/cm = erg/cm^2
      {19, 5, 4.4482216152605 / 0.3048},  // lbf/ft
      // Dynamic Viscosity
      {20, 1, 1.0},                            // Pa s= N s/m^2= kg/(m s)
      {20, 2, 1000.0},                         // kPa s
      {20, 3, 1e-3},                           // mPa s = cP (Centipoise)
      {20, 4, 0.1},                            // P(oise) = g/(cm s)
      {20, 5, 0.1},                            // dyn s/(cm^2)
      {20, 6, 1.0 / 60},                       // kg/(m min)
      {20, 7, 1.0 / 3600},                     // kg/(m h)
      {20, 8, 1 / (3600 * 0.3048)},            // kg/(ft h)
      {20, 9, 0.1},                            // g/(cm s)
      {20, 10, 9.80665},                       // kp s/m^2
      {20, 11, 60 * 9.80665},                  // kp min/m^2
      {20, 12, 3600 * 9.80665},                // kp h/m^2
      {20, 13, 4.4482216152605 / sq(0.3048)},  // lbf s/ft^2
      {20, 14, 0.45359237 / 0.3048},           // lb/(ft s)
      {20, 15, 0.45359237 / 0.3048 / 60},      // lb/(ft min)
      {20, 16, 0.45359237 / 0.3048 / 3600},    // lb/(ft h)
      // Kinematic Viscosity, Diffusivity
      {21, 1, 1.0},                 // m^2/s
      {21, 2, 1.0 / 60},            // m^2/min
      {21, 3, 1.0 / 3600},          // m^2/h
      {21, 4, 1e-4},                // St(okes)=cm^2/s=P cm^3/g
      {21, 5, 1e-6},                // cSt (Centistokes)
      {21, 6, 1e-6},                // mm^2/s
      {21, 7, 1e-6 / 60},           // mm^2/min
      {21, 8, 1e-4 / 3600},         // cm^2/h
      {21, 9, sq(0.0254)},          // in^2/s
      {21, 10, sq(0.0254) / 60},    // in^2/min
      {21, 11, sq(0.0254) / 3600},  // in^2/h
      {21, 12, sq(0.3048)},         // ft^2/s
      {21, 13, sq(0.3048) / 60},    // ft^2/min
      {21, 14, sq(0.3048) / 3600},  // ft^2/h
      // Heat Conductivity
      {22, 1, 1.0},                                                             // W/(m K)
      {22, 2, 1.0},                                                             // J/(s m K)
      {22, 3, 1000.0},                                                          // kW/(m K)
      {22, 4, 100.0},                                                           // W/(cm K)
      {22, 5, 1000 * 4.1868 / 3600},                                            // kcal/(m h K)
      {22, 6, 4.1868 / 0.01},                                                   // cal/(cm s K)
      {22, 7, 4.184 / 0.01},                                                    // cal(tc)/(cm s K)
      {22, 8, 1e-7 / 0.01},                                                     // erg/(cm s K)
      {22, 9, 1055.05585262 / (3600 * 0.3048 * (5.0 / 9))},                     // BTU/(ft h degF)
      {22, 10, 1054.3502644888889 / (3600 * 0.3048 * (5.0 / 9))},               // BTU(tc)/(ft h degF)
      {22, 11, 1055.05585262 / (3600 * 0.0254 * (5.0 / 9))},                    // BTU/(in h degF)
      {22, 12, 1054.3502644888889 / (3600 * 0.0254 * (5.0 / 9))},               // BTU(tc)/(in h degF)
      {22, 13, 1055.05585262 * 0.0254 / (sq(0.3048) * (5.0 / 9))},              // BTU in/(s ft^2 degF)
      {22, 14, 1054.3502644888889 * 0.0254 / (sq(0.3048) * (5.0 / 9))},         // BTU(tc) in/(s ft^2 degF)
      {22, 15, 1055.05585262 * 0.0254 / (3600 * sq(0.3048) * (5.0 / 9))},       // BTU in/(h ft^2 degF)
      {22, 16, 1054.3502644888889 * 0.0254 / (3600 * sq(0.3048) * (5.0 / 9))},  // BTU(tc) in/(h ft^2 degF)
      // Heat Transfer Coefficient
      {23, 1, 1.0},                                              // W/(m^2 K)
      {23, 2, 1000.0},                                           // kW/(m^2 K)
      {23, 3, 1e4},                                              // W/(cm^2 K)
      {23, 4, 1000 * 4.1868 / 3600},                             // kcal/(m^2 h K)
      {23, 5, 4.1868 / 1e-4},                                    // cal/(cm^2 s K)
      {23, 6, 1055.05585262 / (3600 * sq(0.3048) * (5.0 / 9))},  // BTU/(ft^2 h degF)
      // Leak Rate (vacuum techn.)
      {24, 1, 1.0},                             // Pa m^3/s
      {24, 2, 0.1},                             // mbar L/s
      {24, 3, (101325.0 / 760) * 1e-3},         // Torr L/s
      {24, 4, (101325.0 / 760) * 1e-6},         // lusec = mTorr L/s
      {24, 5, 101325.0 * 1e-6},                 // atm cm^3/s
      {24, 6, 101325.0 * 1e-6 / 60},            // sccm (scc/m)
      {24, 7, 101325.0 * 1e-3 / 60},            // slm (sl/m)
      {24, 8, 8.314462618 * 273.15},            // mol/s@°C
      {24, 9, 101325.0 * cube(0.3048) / 3600},  // ft^3(STP)/h
      // Solubility Parameter
      {25, 1, 1.0},                      // (Pa)^0.5
      {25, 2, 1.0},                      // (J/m^3)^0.5
      {25, 3, std::sqrt(1000.0)},        // (kPa)^0.5
      {25, 4, 1000.0},                   // (MPa)^0.5
      {25, 5, std::sqrt(4.1868 * 1e6)},  // (cal/cm^3)^0.5
      // Voltage
      {26, 1, 1.0},      // V (Volt)
      {26, 2, 1.0},      // J/C
      {26, 3, 1.0},      // W/A
      {26, 4, 1000.0},   // kV
      {26, 5, 1e-3},     // mV
      {26, 6, 1.0},      // kg m^2/(A s^3)
      {26, 7, 1.00034},  // V(intern.)
      {26, 8, 1e-8},     // emE (elektromagn. unit)
      // Electric Charge
      {27, 1, 1.0},                // C (Coulomb) = A s
      {27, 2, 1000.0},             // kC
      {27, 3, 1e-3},               // mA s
      {27, 4, 3.6},                // mA h
      {27, 5, 3600.0},             // A h
      {27, 6, 0.1 / 299792458.0},  // Fr (Franklin)
      {27, 7, 10.0},               // emE (elektromagn. unit)
      // Electric Capacity
      {28, 1, 1.0},                    // F (Farad)
      {28, 2, 1.0},                    // C/V = A s/V
      {28, 3, 1e-3},                   // mF
      {28, 4, 1e-6},                   // my-F (Microfarad)
      {28, 5, 1e-9},                   // nF
      {28, 6, 1e-12},                  // pF
      {28, 7, 0.99951},                // F(intern.)
      {28, 8, 1e9},                    // emE (elektromagn. unit)
      {28, 9, 1e5 / sq(299792458.0)},  // cm (elektrostat. unit)
      // Electric Resistance
      {29, 1, 1.0},      // Ohm = V/A
      {29, 2, 1e6},      // MOhm (Mega-Ohm)
      {29, 3, 1000.0},   // kOhm (kilo-Ohm)
      {29, 4, 1e-3},     // mOhm (milli-Ohm)
      {29, 5, 1.00049},  // Ohm(intern.)
      {29, 6, 1e-9},     // emE (elektromagn. unit)
      // Dipole Moment
      {30, 1, 1e21 * 299792458.0},  // C m
      {30, 2, 1e24 * 299792458.0},  // kC m
      {30, 3, 1.0},                 // D (Debye)
      {30, 4, 1e18},                // Fr(anklin) cm
      // Luminous Flux
      {31, 1, 1.0},    // lm (Lumen)
      {31, 2, 1.0},    // cd sr
      {31, 3, 1.019},  // Lumen(intern.)
      {31, 4, 0.903},  // Hefner-Lumen
      // Illuminance
      {32, 1, 1.0},             // lx (Lux)
      {32, 2, 1.0},             // cd sr/m^2
      {32, 3, 1.0},             // lm/m^2
      {32, 4, 1e4},             // lm/cm^2 = ph (phot)
      {32, 5, 1 / sq(0.3048)},  // lm/ft^2 = fc (footcandela)
      {32, 6, 1e-3},            // nx (Nox)
      {32, 7, 1.019},           // Lux(int.) = Lumen(int.)/m^2
      {32, 8, 0.903},           // Hlx (Hefner-Lux)
      // Luminance
      {33, 1, 1.0},                    // cd/m^2
      {33, 2, 1e4},                    // cd/cm^2 = sb (Stilb)
      {33, 3, 1.0},                    // nt (Nit)
      {33, 4, 1 / pi},                 // asb (Apostilb)
      {33, 5, 9030.0},                 // HK/cm^2
      {33, 6, 1e4 / pi},               // la = sb/Pi (Lambert, US)
      {33, 7, 1 / (pi * sq(0.3048))},  // ft la (Footlambert, UK)
      {33, 8, 1 / sq(0.3048)},         // cd/ft^2
      {33, 9, 1 / sq(0.0254)},         // cd/in^2
      {33, 10, 1e-3 / pi},             // sk (Skot)
      // Comparison of Gas Constants
      {34, 1, 1.0},                       // Pa m^3/(mol K)
      {34, 2, 1.0},                       // J/(mol K)
      {34, 3, 1e5},                       // bar m^3/(mol K)
      {34, 4, 4.1868},                    // cal/(mol K)
      {34, 5, 101325.0},                  // atm m^3/(mol K)
      {34, 6, 1e4 * 9.80665},             // (kp/cm^2) m^3/(mol K)
      {34, 7, 9.80665},                   // (kp/m^2) m^3/(mol K)
      {34, 8, 101325.0 * 1e-3},           // L atm/(mol K)
      {34, 9, 1e-4},                      // (dyn/cm^2) L/(mol K)
      {34, 10, (101325.0 / 760) * 1e-3},  // Torr L/(mol K)
  };
  ASSERT_EQ(std::size(table), 406u);
  const double R = 8.314462618;
  for (const auto& d : table) {
    SCOPED_TRACE(st.EinheitName[d.category][d.entry]);
    const double factor = st.EinheitFaktor[d.category][d.entry];
    if (d.category == kTemperature) {
      EXPECT_EQ(factor, 1);
    } else if (d.category == kGasConstants) {
      EXPECT_NEAR(factor * d.size, R, R * 1E-12) << "R in this unit";
    } else {
      EXPECT_NEAR(factor * d.size, 1, 1E-12) << "factor " << factor;
    }
  }
}

// Relations between units that follow from their definitions, through the converter as the user
// converts: one of `from` shows exactly `shown` of `to`.
TEST_F(UnitTableTest, UnitsAgreeWithEachOther) {
  struct Relation {
    int category, from, to;
    double value;
    const char* shown;
  } relations[] = {
      {2, 6, 8, 1, " 16"},             // 1 lb = 16 oz
      {2, 6, 10, 1, " 7000"},          // 1 lb = 7000 gr
      {2, 9, 11, 1, " 20"},            // 1 oz tr = 20 pwt
      {2, 12, 6, 1, " 2000"},          // 1 short ton = 2000 lb
      {2, 21, 17, 1, " 4"},            // 1 long cwt = 4 long quarters
      {12, 19, 21, 1, " 3600"},        // 1 ft lbf/s = 3600 ft lbf/h
      {12, 19, 20, 1, " 60"},          // = 60 ft lbf/min
      {12, 19, 22, 1, " 12"},          // = 12 in lbf/s
      {12, 8, 19, 1, " 550"},          // 1 hp = 550 ft lbf/s
      {12, 24, 17, 1, " 12000"},       // 1 ton of refrigeration = 12000 BTU/h
      {11, 21, 16, 1, " 1.8"},         // 1 CHU = 1.8 BTU
      {11, 22, 16, 1, " 1E+15"},       // 1 quad = 1E15 BTU
      {11, 20, 10, 1, " .138255"},     // 1 lbf ft in kp m
      {17, 6, 3, 1, " 1"},             // 1 BTU/(lb degF) = 1 cal/(g K)
      {18, 6, 3, 1, " 1"},             // 1 CHU/lb = 1 kcal/kg
      {16, 5, 4, 1, " 1"},             // 1 BTU/(lbmol degF) = 1 cal/(mol K)
      {8, 8, 13, 1, " 1000000"},       // 1 in^2 = 1E6 square mil
      {8, 8, 14, 1, " 100"},           // 1 in^2 = 100 square line
      {8, 12, 11, 1, " 1000000"},      // 1 circular inch = 1E6 circular mil
      {8, 17, 16, 1, " 10"},           // 1 acre = 10 square chains
      {8, 17, 15, 1, " 4"},            // 1 acre = 4 rood
      {8, 18, 17, 1, " 640"},          // 1 square mile = 640 acres
      {1, 17, 16, 1, " 25"},           // 1 rod = 25 links
      {1, 13, 11, 1, " 36"},           // 1 yd = 36 in
      {1, 11, 14, 1, " 1000"},         // 1 in = 1000 mil
      {9, 15, 17, 1, " 8"},            // 1 gal (UK) = 8 pt (UK)
      {9, 18, 19, 1, " 4"},            // 1 pt (US) = 4 gill (US)
      {9, 12, 16, 1, " 42"},           // 1 oil barrel (US) = 42 gal (US)
      {9, 10, 9, 1, " 27"},            // 1 yd^3 = 27 ft^3
      {10, 12, 14, 1, " 16"},          // 1 lbf = 16 ozf
      {10, 12, 15, 1, " 7000"},        // 1 lbf = 7000 grf
      {10, 17, 12, 1, " 2000"},        // 1 short ton force = 2000 lbf
      {13, 10, 1, 1, " 101325"},       // 1 atm = 101325 Pa
      {13, 10, 14, 1, " 760"},         // 1 atm = 760 Torr
      {13, 21, 24, 1, " 16"},          // 1 psi = 16 ozf/in^2
      {13, 21, 22, 1, " 144"},         // 1 psi = 144 psf
      {13, 16, 18, 25.4, " 1"},        // 25.4 mm water column = 1 inch of water
      {14, 19, 15, 1, " 5280"},        // 1 mph = 5280 ft/h
      {14, 20, 6, 1, " 1.852"},        // 1 knot = 1.852 km/h
      {15, 8, 7, 1728, " 1"},          // 1728 lb/ft^3 = 1 lb/in^3
      {21, 12, 9, 1, " 144"},          // 1 ft^2/s = 144 in^2/s
      {22, 11, 9, 1, " 12"},           // 1 BTU/(in h degF) = 12 BTU/(ft h degF)
      {22, 15, 9, 12, " 1"},           // 12 BTU in/(h ft^2 degF) = 1 BTU/(ft h degF)
      {23, 4, 1, 1, " 1.163"},         // 1 kcal/(m^2 h K) = 1.163 W/(m^2 K)
      {24, 6, 7, 1000, " 1"},          // 1000 sccm = 1 slm
      {32, 5, 1, 1, " 10.76391"},      // 1 footcandle = 10.76391 lx
      {33, 8, 7, 1, " 3.141593"},      // 1 cd/ft^2 = pi footlambert
      {33, 10, 4, 1000, " 1"},         // 1000 skot = 1 apostilb
      {30, 3, 4, 1, " 1E-18"},         // 1 D = 1E-18 Fr cm
      {27, 7, 6, 1, " 2.997925E+10"},  // 1 abcoulomb = c/(cm/s) franklins
  };
  for (const auto& r : relations) {
    SCOPED_TRACE(st.EinheitName[r.category][r.from] + " -> " + st.EinheitName[r.category][r.to]);
    const std::vector<double> values = ConvertByFactors(st, r.category, r.from, r.value);
    ASSERT_GE(values.size(), static_cast<std::size_t>(r.to));
    EXPECT_EQ(ResultText(values[r.to - 1]), r.shown);
    EXPECT_NEAR(values[r.to - 1], qv::NumericPrefix(r.shown), std::fabs(values[r.to - 1]) * 1E-6);
  }
}

// The comparison of gas constants: one R (CODATA 2018) in every unit, in the unit table and in the
// text table the converter shows.
TEST_F(UnitTableTest, OneGasConstantEverywhere) {
  const double R = 8.314462618;
  EXPECT_EQ(st.EinheitFaktor[34][2], R);
  EXPECT_NEAR(st.EinheitFaktor[34][5] * 101325, R, 1E-12);          // atm m^3/(mol K)
  EXPECT_NEAR(st.EinheitFaktor[34][8] * 101.325, R, 1E-12);         // L atm/(mol K)
  EXPECT_NEAR(st.EinheitFaktor[34][10] * 101.325 / 760, R, 1E-12);  // Torr L/(mol K)
  EXPECT_NEAR(st.EinheitFaktor[34][4] * 4.1868, R, 1E-12);          // cal/(mol K)
  const std::string table = GasConstantTable();
  for (const char* value : {"8.314462618 ", "8.314462618 E-5", "1.985875279 ", "8.205736608 E-5", "8.478392334 E-5",
                            "0.8478392334 ", "0.08205736608 ", "83144.62618 ", "62.36359822 "}) {
    EXPECT_NE(table.find(value), std::string::npos) << value;
  }
  const std::string btu = "   1.985875279     BTU/(lbmol GrdF)";
  EXPECT_EQ(table.substr(table.size() - btu.size()), btu) << "BTU/(lbmol degF) is R in cal/(mol K)";
}

}  // namespace
}  // namespace vantu
