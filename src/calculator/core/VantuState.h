#pragma once
// The calculator's program-wide values: one instance, created by the main window and handed to
// every window and procedure. Texts are Windows-1252 bytes (common/Ansi.h); the file names and
// folders (SessionFile, ProgPfad, ProjektDateiName, ProtDateiName, ProtPfad) are in the system's
// encoding.
#include "common/FixedText.h"

#include <array>
#include <cstdint>
#include <string>

namespace vantu {

constexpr int kCategoryCount = 34;  // unit categories 1..34
constexpr int kMaxUnits = 24;       // units per category at most
constexpr int kTemperature = 5;     // converted by formulas, not by factors
constexpr int kGasConstants = 34;   // shown as a fixed table, not converted
constexpr int kMinKomp = 2;         // mixture components
constexpr int kMaxKomp = 6;
constexpr int kFirstAtom = -1;  // deuterium; 0 is tritium, 1..118 the elements
constexpr int kLastAtom = 118;

// Window codes of the working window a session reopens.
enum WindowCode : std::int16_t {
  kNoWindow = 0,
  kUnitWindow = 1,
  kMolmasseWindow = 3,
  kMixtureWindowBase = 20,  // + index of the mixture menu entry (1, 2, 3, 5, 6)
};

struct AtomRec {
  qv::FixedText<4> Symbol;
  qv::FixedText<13> Name;
  std::string Masse;  // decimal text with "." as the point
};

struct VantuState {
  // session and options
  std::int16_t StartOption = 0;
  std::int16_t LetztesFenster = kNoWindow;
  std::string SessionFile;
  std::string ProgPfad;
  std::string ProjektDateiName;
  bool NurStartOptionLesen = false;

  // mixture window
  std::int16_t KompZahl = 2;
  std::int16_t KonzModus = 0;
  double MischVolumen = 100;  // cm^3
  bool InProzent = true;
  bool KompListeSchreiben = true;
  std::array<std::string, kMaxKomp + 1> KompFormel{};
  std::array<float, kMaxKomp + 1> KompMolmasse{};  // kg/kmol
  std::array<float, kMaxKomp + 1> KompDichte{};    // g/cm^3

  // unit table and converter
  std::array<std::array<std::string, kMaxUnits + 2>, kCategoryCount + 1> EinheitName{};
  std::array<std::array<double, kMaxUnits + 1>, kCategoryCount + 1> EinheitFaktor{};
  std::int16_t EinheitStatus = 1;
  std::array<std::int16_t, kCategoryCount + 1> EinheitWahl{};

  // atom table (index -1..118 stored from 0) and the molar-mass calculator
  std::array<AtomRec, kLastAtom - kFirstAtom + 1> AtomListe{};
  std::string LetzteFormel;

  // record of results
  std::string ProtokollText;
  std::string ProtZeilenAnfang;
  std::string ProtDateiName = "Prot1.TXT";
  // The folder the record was last saved to, where its save and PDF dialogs start.
  std::string ProtPfad;
  // The record holds results or edits that were not saved to a file (the exit asks about them).
  bool ProtokollUngesichert = false;
  bool DezimalKomma = false;

  const AtomRec& Atom(int index) const { return AtomListe.at(static_cast<std::size_t>(index - kFirstAtom)); }
  AtomRec& Atom(int index) { return AtomListe.at(static_cast<std::size_t>(index - kFirstAtom)); }
};

}  // namespace vantu
