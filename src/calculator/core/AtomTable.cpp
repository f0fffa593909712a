#include "calculator/core/AtomTable.h"

#include "common/Ansi.h"
#include "common/FixedText.h"

namespace vantu {
namespace {

struct AtomRow {
  const char* symbol;
  const char* name;  // UTF-8 in this source
  const char* mass;  // kg/kmol: the IUPAC 2007 standard atomic weight with the digits that table
                     // prints, or the mass number of a long-lived isotope
};

// Index -1 deuterium, 0 tritium, then the elements by atomic number.
const AtomRow kAtoms[kLastAtom - kFirstAtom + 1] = {
    {"D", "Deuterium", "2.01410178"},     // -1: the atom 2H (not the molecule D2)
    {"T", "Tritium", "3.01604928"},       // 0: the atom 3H
    {"H", "Wasserstoff", "1.00794"},      // 1
    {"He", "Helium", "4.002602"},         // 2
    {"Li", "Lithium", "6.941"},           // 3
    {"Be", "Beryllium", "9.012182"},      // 4
    {"B", "Bor", "10.811"},               // 5
    {"C", "Kohlenstoff", "12.0107"},      // 6
    {"N", "Stickstoff", "14.0067"},       // 7
    {"O", "Sauerstoff", "15.9994"},       // 8
    {"F", "Fluor", "18.9984032"},         // 9
    {"Ne", "Neon", "20.1797"},            // 10
    {"Na", "Natrium", "22.98976928"},     // 11
    {"Mg", "Magnesium", "24.3050"},       // 12
    {"Al", "Aluminium", "26.9815386"},    // 13
    {"Si", "Silicium", "28.0855"},        // 14
    {"P", "Phosphor", "30.973762"},       // 15
    {"S", "Schwefel", "32.065"},          // 16
    {"Cl", "Chlor", "35.453"},            // 17
    {"Ar", "Argon", "39.948"},            // 18
    {"K", "Kalium", "39.0983"},           // 19
    {"Ca", "Calcium", "40.078"},          // 20
    {"Sc", "Scandium", "44.955912"},      // 21
    {"Ti", "Titan", "47.867"},            // 22
    {"V", "Vanadium", "50.9415"},         // 23
    {"Cr", "Chrom", "51.9961"},           // 24
    {"Mn", "Mangan", "54.938045"},        // 25
    {"Fe", "Eisen", "55.845"},            // 26
    {"Co", "Cobalt", "58.933195"},        // 27
    {"Ni", "Nickel", "58.6934"},          // 28
    {"Cu", "Kupfer", "63.546"},           // 29
    {"Zn", "Zink", "65.38"},              // 30
    {"Ga", "Gallium", "69.723"},          // 31
    {"Ge", "Germanium", "72.64"},         // 32
    {"As", "Arsen", "74.92160"},          // 33
    {"Se", "Selen", "78.96"},             // 34
    {"Br", "Brom", "79.904"},             // 35
    {"Kr", "Krypton", "83.798"},          // 36
    {"Rb", "Rubidium", "85.4678"},        // 37
    {"Sr", "Strontium", "87.62"},         // 38
    {"Y", "Yttrium", "88.90585"},         // 39
    {"Zr", "Zirconium", "91.224"},        // 40
    {"Nb", "Niob", "92.90638"},           // 41
    {"Mo", "Molybdän", "95.96"},          // 42
    {"Tc", "Technetium", "98"},           // 43
    {"Ru", "Ruthenium", "101.07"},        // 44
    {"Rh", "Rhodium", "102.90550"},       // 45
    {"Pd", "Palladium", "106.42"},        // 46
    {"Ag", "Silber", "107.8682"},         // 47
    {"Cd", "Cadmium", "112.411"},         // 48
    {"In", "Indium", "114.818"},          // 49
    {"Sn", "Zinn", "118.710"},            // 50
    {"Sb", "Antimon", "121.760"},         // 51
    {"Te", "Tellur", "127.60"},           // 52
    {"I", "Iod", "126.90447"},            // 53
    {"Xe", "Xenon", "131.293"},           // 54
    {"Cs", "Cäsium", "132.9054519"},      // 55
    {"Ba", "Barium", "137.327"},          // 56
    {"La", "Lanthan", "138.90547"},       // 57
    {"Ce", "Cer", "140.116"},             // 58
    {"Pr", "Praseodym", "140.90765"},     // 59
    {"Nd", "Neodym", "144.242"},          // 60
    {"Pm", "Promethium", "145"},          // 61
    {"Sm", "Samarium", "150.36"},         // 62
    {"Eu", "Europium", "151.964"},        // 63
    {"Gd", "Gadolinium", "157.25"},       // 64
    {"Tb", "Terbium", "158.92535"},       // 65
    {"Dy", "Dysprosium", "162.500"},      // 66
    {"Ho", "Holmium", "164.93032"},       // 67
    {"Er", "Erbium", "167.259"},          // 68
    {"Tm", "Thulium", "168.93421"},       // 69
    {"Yb", "Ytterbium", "173.054"},       // 70
    {"Lu", "Lutetium", "174.9668"},       // 71
    {"Hf", "Hafnium", "178.49"},          // 72
    {"Ta", "Tantal", "180.94788"},        // 73
    {"W", "Wolfram", "183.84"},           // 74
    {"Re", "Rhenium", "186.207"},         // 75
    {"Os", "Osmium", "190.23"},           // 76
    {"Ir", "Iridium", "192.217"},         // 77
    {"Pt", "Platin", "195.084"},          // 78
    {"Au", "Gold", "196.966569"},         // 79
    {"Hg", "Quecksilber", "200.59"},      // 80
    {"Tl", "Thallium", "204.3833"},       // 81
    {"Pb", "Blei", "207.2"},              // 82
    {"Bi", "Bismut", "208.98040"},        // 83
    {"Po", "Polonium", "209"},            // 84
    {"At", "Astat", "210"},               // 85
    {"Rn", "Radon", "222"},               // 86
    {"Fr", "Francium", "223"},            // 87
    {"Ra", "Radium", "226"},              // 88
    {"Ac", "Actinium", "227"},            // 89
    {"Th", "Thorium", "232.03806"},       // 90
    {"Pa", "Protactinium", "231.03588"},  // 91
    {"U", "Uran", "238.02891"},           // 92
    {"Np", "Neptunium", "237"},           // 93
    {"Pu", "Plutonium", "244"},           // 94
    {"Am", "Americium", "243"},           // 95
    {"Cm", "Curium", "247"},              // 96
    {"Bk", "Berkelium", "247"},           // 97
    {"Cf", "Californium", "251"},         // 98
    {"Es", "Einsteinium", "252"},         // 99
    {"Fm", "Fermium", "257"},             // 100
    {"Md", "Mendelevium", "258"},         // 101
    {"No", "Nobelium", "259"},            // 102
    {"Lr", "Lawrencium", "262"},          // 103
    {"Rf", "Rutherfordium", "267"},       // 104
    {"Db", "Dubnium", "268"},             // 105
    {"Sg", "Seaborgium", "271"},          // 106
    {"Bh", "Bohrium", "272"},             // 107
    {"Hs", "Hassium", "270"},             // 108
    {"Mt", "Meitnerium", "276"},          // 109
    {"Ds", "Darmstadtium", "281"},        // 110
    {"Rg", "Röntgenium", "280"},          // 111
    {"Cn", "Copernicium", "285"},         // 112
    {"Nh", "Nihonium", "284"},            // 113
    {"Fl", "Flerovoium", "289"},          // 114
    {"Mc", "Moscovium", "288"},           // 115
    {"Lv", "Livermorium", "293"},         // 116
    {"Ts", "Tennessine", "294"},          // 117
    {"Og", "Oganesson", "294"},           // 118

};

}  // namespace

void LiesAtomTabelle(VantuState& st) {
  for (int i = kFirstAtom; i <= kLastAtom; ++i) {
    const AtomRow& row = kAtoms[i - kFirstAtom];
    AtomRec& rec = st.Atom(i);
    rec.Symbol = row.symbol;
    rec.Name = qv::ansi(row.name);
    rec.Masse = row.mass;
  }
}

std::string AtomTableText(const VantuState& st) {
  std::string text = "\r\n";
  for (int i = kFirstAtom; i <= kLastAtom; ++i) {
    const AtomRec& a = st.Atom(i);
    const std::string number = i < 1 ? "" : "(" + std::to_string(i) + ")";
    text += std::string(6, ' ') + qv::PadRight(number, 6) + a.Symbol.str() + a.Name.str() + qv::PadRight(a.Masse, 11);
    if (i >= 0 && i <= 116 && i % 4 == 0) text += "\r\n";
  }
  return text;
}

}  // namespace vantu
