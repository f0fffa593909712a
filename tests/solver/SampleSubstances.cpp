#include "SampleSubstances.h"

#include "dbcore/DbRecordCodec.h"

#include <stdexcept>

namespace qv::test {

namespace {

struct Row {
  const char* name;
  const char* formula;
  const char* cas;
  float M, Tc, pc, omega, Tb, sumSElem;
  int phase;
  float dhfIG, dgfIG, sIG, dhf298, dgf298, s298;
  CpRec cpIg;
  CpRec cpLiquid;
  WagnerRec wagner;
  RhoRec rhoLiquid;
  HvapRec hvap;
};

CpRec Cp(float c0, float c1, float c2, float c3, float c4, int lo, int hi) {
  CpRec c;
  c.C0 = c0;
  c.C1 = c1;
  c.C2 = c2;
  c.C3 = c3;
  c.C4 = c4;
  c.TLo = lo;
  c.THi = hi;
  return c;
}
WagnerRec Wagner(float a1, float a2, float a3, float a4, float tc, float pc, int lo, int hi) {
  WagnerRec w;
  w.A1 = a1;
  w.A2 = a2;
  w.A3 = a3;
  w.n3 = 2.5f;
  w.A4 = a4;
  w.n4 = 5;
  w.Tc = tc;
  w.pc = pc;
  w.TLo = lo;
  w.THi = hi;
  return w;
}
RhoRec Dippr105(float b, float c, float d, float tc, int lo, int hi) {
  RhoRec r;
  r.B = b;
  r.C = c;
  r.D = d;
  r.Tc = tc;
  r.TLo = lo;
  r.THi = hi;
  return r;
}
HvapRec Hvap(float a, float beta, float c, float d, float e, float tc, float lo, float hi) {
  HvapRec h;
  h.A = a;
  h.Beta = beta;
  h.C = c;
  h.D = d;
  h.E = e;
  h.Tc = tc;
  h.TLo = lo;
  h.THi = hi;
  return h;
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"hydrogen",
       "H2",
       "1333-74-0",
       2.01588f,
       33.19f,
       1313,
       -0.216f,
       20.39f,
       130.571f,
       1,
       0,
       0,
       130.571f,
       0,
       0,
       130.571f,
       Cp(25.34021f, 0.01882516f, -3.107082e-05f, 2.194725e-08f, -4.981651e-12f, 273, 1500),
       {},
       Wagner(-4.7515127f, 0.63910206f, 1.140035f, -0.34750148f, 33.19f, 1313, 15, 33),
       {},
       {}},
      {"nitrogen",
       "N2",
       "7727-37-9",
       28.014f,
       126.2f,
       3398,
       0.037f,
       77.35f,
       191.5f,
       1,
       0,
       0,
       191.5f,
       0,
       0,
       191.5f,
       Cp(31.02798f, -0.01402747f, 3.139959e-05f, -2.008102e-08f, 4.34576e-12f, 273, 1500),
       {},
       Wagner(-6.0895343f, 1.1452405f, -0.5768005f, -2.0841229f, 126.2f, 3398, 64, 126),
       {},
       {}},
      {"ammonia",
       "H3N",
       "7664-41-7",
       17.031f,
       405.4f,
       11353,
       0.256f,
       239.82f,
       291.606f,
       1,
       -45898,
       -16400,
       192.66f,
       -45898,
       -16400,
       192.66f,
       Cp(29.22103f, 0.01074186f, 4.752213e-05f, -4.190933e-08f, 1.104607e-11f, 273, 1500),
       Cp(-495.9618f, 9.794371f, -0.0620352f, 0.000172369f, -1.767422e-07f, 196, 289),
       Wagner(-7.3045626f, 1.5806134f, -1.852843f, -1.9553342f, 405.4f, 11353, 196, 405),
       Dippr105(69.00621f, 0.27129f, 0.31349f, 405.4f, 196, 405),
       Hvap(24542, -1.3178f, 4.7194f, -5.4808f, 2.4196f, 405.4f, 196, 405)},
      {"water",
       "H2O",
       "7732-18-5",
       18.015f,
       647.14f,
       22064,
       0.344f,
       373.15f,
       233.093f,
       3,
       -241814,
       -228590,
       188.724f,
       -285790,
       -237176,
       70.024f,
       Cp(33.42817f, -0.00431562f, 1.858076e-05f, -6.391853e-09f, -9.770383e-14f, 273, 1500),
       Cp(43.94958f, 0.3251263f, -0.001139845f, 1.442832e-06f, -2.853992e-10f, 274, 423),
       Wagner(-7.7563351f, 1.5414191f, -1.7794474f, -2.7131734f, 647.14f, 22064, 292, 647),
       {171.097692f, 1.46836086f, -0.00251029527f, 9.21620982e-07f, 0, 0, 719.828464f, 647.14f, 273, 640, 0},
       Hvap(59640, 0.86515f, -1.1134f, 0.67764f, -0.026925f, 647.14f, 274, 647)},
      {"oxygen",
       "O2",
       "7782-44-7",
       31.999f,
       154.58f,
       5043,
       0.022f,
       90.17f,
       205.043f,
       1,
       0,
       0,
       205.043f,
       0,
       0,
       205.043f,
       Cp(28.67662f, -0.004605504f, 3.052059e-05f, -2.708866e-08f, 7.423473e-12f, 273, 1500),
       {},
       {},
       {},
       {}},
      {"methane",
       "CH4",
       "74-82-8",
       16.043f,
       190.56f,
       4599,
       0.011f,
       111.66f,
       266.882f,
       1,
       -74520,
       -50490,
       186.27f,
       -74520,
       -50490,
       186.27f,
       Cp(30.26353f, -0.01995232f, 0.0001645528f, -1.377389e-07f, 3.650561e-11f, 273, 1500),
       {},
       {},
       {},
       {}},
      {"carbon monoxide",
       "CO",
       "630-08-0",
       28.01f,
       132.85f,
       3494,
       0.045f,
       81.66f,
       108.261f,
       1,
       -110530,
       -137150,
       197.556f,
       -110530,
       -137150,
       197.556f,
       Cp(31.67812f, -0.01931858f, 4.551415e-05f, -3.269923e-08f, 7.985483e-12f, 273, 1500),
       {},
       {},
       {},
       {}},
      {"carbon dioxide",
       "CO2",
       "124-38-9",
       44.0095f,
       304.21f,
       7383,
       0.2236f,
       0,
       210.783f,
       1,
       -393510,
       -394370,
       213.677f,
       -393510,
       -394370,
       213.677f,
       Cp(19.76403f, 0.07419337f, -6.022152e-05f, 2.433822e-08f, -3.84956e-12f, 273, 1500),
       {},
       {},
       {},
       {}},
      {"methanol",
       "CH4O",
       "67-56-1",
       32.042f,
       512.64f,
       8097,
       0.565f,
       337.69f,
       369.404f,
       3,
       -200940,
       -162320,
       239.88f,
       -238819,
       -166770,
       127.759f,
       Cp(25.29559f, 0.03977463f, 0.0001073298f, -1.173633e-07f, 3.462611e-11f, 273, 1500),
       Cp(74.58101f, 0.07815252f, -0.001329041f, 5.037674e-06f, -4.071862e-09f, 176, 387),
       Wagner(-8.7702102f, 1.4425729f, -2.5373881f, -2.0121159f, 512.64f, 8097, 231, 512),
       Dippr105(57.41286f, 0.23929f, 0.21078f, 512.64f, 176, 512),
       Hvap(58058, 0.87168f, -0.81501f, 0.1695f, 0.17846f, 512.64f, 176, 512)},
      {"ethanol",
       "C2H6O",
       "64-17-5",
       46.069f,
       513.92f,
       6148,
       0.649f,
       351.8f,
       505.714f,
       3,
       -234950,
       -167850,
       280.64f,
       -277460,
       -174180,
       159.292f,
       Cp(8.763038f, 0.2086129f, -5.626556e-05f, -3.792072e-08f, 1.955094e-11f, 273, 1500),
       Cp(64.41331f, 0.4472581f, -0.003349324f, 1.018896e-05f, -7.328321e-09f, 160, 401),
       Wagner(-9.3163805f, 2.3878214f, -5.2080835f, -0.54002942f, 513.92f, 6148, 232, 513),
       Dippr105(62.37282f, 0.24957f, 0.22099f, 515.66f, 160, 513),
       Hvap(63899, 1.2782f, -2.673f, 2.7973f, -1.0209f, 513.92f, 160, 513)},
      {"acetic acid",
       "C2H4O2",
       "64-19-7",
       60.053f,
       594.45f,
       5790,
       0.46f,
       391.04f,
       477.665f,
       3,
       -432800,
       -374500,
       282.5f,
       -483580,
       -388809,
       159.8f,
       Cp(6.926221f, 0.2078789f, -5.015891e-05f, -4.800829e-08f, 2.23741e-11f, 273, 1500),
       Cp(333.9003f, -2.18626f, 0.00677958f, -5.868114e-06f, -6.754025e-10f, 290, 441),
       Wagner(-8.4057901f, 1.5631097f, -1.0954369f, -4.9764065f, 594.45f, 5790, 290, 594),
       Dippr105(63.81832f, 0.22174f, 0.22566f, 594.76f, 290, 594),
       Hvap(66203, 6.7121f, -17.45f, 17.2f, -6.0038f, 594.45f, 290, 594)},
      {"ethyl acetate",
       "C4H8O2",
       "141-78-6",
       88.106f,
       523.2f,
       3830,
       0.361f,
       350.21f,
       750.287f,
       3,
       -444500,
       -328000,
       359.7f,
       -480148,
       -333183,
       257.521f,
       Cp(47.8098f, 0.1767035f, 0.000237241f, -3.354378e-07f, 1.095105e-10f, 273, 1500),
       Cp(299.8022f, -1.577823f, 0.005760226f, -7.156668e-06f, 2.63829e-09f, 190, 400),
       Wagner(-7.6844086f, 1.5930194f, -2.9002469f, -3.6288256f, 523.2f, 3830, 236, 523),
       Dippr105(69.53854f, 0.24295f, 0.25762f, 523.26f, 190, 523),
       Hvap(49527, 0.37029f, 0.072685f, -0.077493f, 0.017381f, 523.2f, 190, 523)},
  };
  return rows;
}

SubstanceData FromRow(const Row& r) {
  SubstanceData s;
  KompRec& k = s.komp;
  k.Name = r.name;
  k.Formel = r.formula;
  k.CASNr = r.cas;
  k.M = r.M;
  k.Tc = r.Tc;
  k.pc = r.pc;
  k.Omega = r.omega;
  k.Tb = r.Tb;
  k.SumSElem = r.sumSElem;
  k.Phase = r.phase;
  k.DhfIG = r.dhfIG;
  k.DgfIG = r.dgfIG;
  k.SIG = r.sIG;
  k.Dhf298 = r.dhf298;
  k.Dgf298 = r.dgf298;
  k.S298 = r.s298;
  s.cpIgPoly = r.cpIg;
  s.cpLiquid = r.cpLiquid;
  s.wagner = r.wagner;
  s.rhoLiquid = r.rhoLiquid;
  s.hvap = r.hvap;
  s.vpEquation = r.wagner.THi > 0 ? kVpWagner : kVpNone;
  s.cpIgPolyAvailable = CpSetAvailable(s.cpIgPoly);
  s.cpLiquidAvailable = CpSetAvailable(s.cpLiquid);
  return s;
}

// Carbon (graphite): formation quantities zero, S298 from the CODATA key values, the solid heat
// capacity fitted to the JANAF points from 298.15 to 1500 K (within 0.8 %), density 2260 kg/m^3.
SubstanceData Graphite() {
  SubstanceData s;
  KompRec& k = s.komp;
  k.Name = "carbon (graphite)";
  k.Formel = "C";
  k.CASNr = "7782-42-5";
  k.M = 12.0107f;
  k.S298 = 5.74f;
  k.SumSElem = 5.74f;
  k.Phase = 5;
  s.cpSolid = Cp(-3.9912916f, 0.054283032f, -3.8204053e-05f, 9.6321309e-09f, -50107.638f, 298, 1500);
  s.cpSolidAvailable = true;
  s.rhoSolid.A = 2260;
  s.rhoSolid.TLo = 200;
  s.rhoSolid.THi = 3000;
  s.rhoSolidAvailable = true;
  return s;
}

}  // namespace

bool IsSample(const std::string& name) {
  if (name == "graphite") return true;
  for (const Row& r : Rows())
    if (name == r.name) return true;
  return false;
}

SubstanceData Sample(const std::string& name) {
  if (name == "graphite") return Graphite();
  for (const Row& r : Rows())
    if (name == r.name) return FromRow(r);
  throw std::invalid_argument("no sample substance " + name);
}

std::string WorkDatabaseBytes(const std::vector<SubstanceData>& substances) {
  std::string bytes = EncodeDbRecord(HeaderRecordZ06(static_cast<int>(substances.size()), "01-01-2026"));
  for (const SubstanceData& s : substances) bytes += EncodeDbRecord(RecordFromSubstanceZ06(s, DbRecZ06{}));
  return bytes;
}

std::vector<SubstanceData> AsLoaded(const std::vector<SubstanceData>& substances) {
  std::vector<SubstanceData> out;
  for (const SubstanceData& s : substances) out.push_back(SubstanceFromZ06(RecordFromSubstanceZ06(s, DbRecZ06{})));
  return out;
}

}  // namespace qv::test
