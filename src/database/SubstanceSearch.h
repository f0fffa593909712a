#pragma once
// Finding a substance of the loaded database by name, CAS number, serial number or synonym.
#include "project/Env.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

// What the search needs of the component selection window.
class SubstanceSelectionView {
 public:
  virtual ~SubstanceSelectionView() = default;
  // The serial-number box; writing it selects the matching entry, as typing does.
  virtual void ShowSerialNumber(const std::string& text) = 0;
  // The name box.
  virtual void ShowName(const std::string& text) = 0;
  // Selects a row of the database list (row p - 1 shows position p), as a click does.
  virtual void SelectListRow(int row) = 0;
  // The selected row, -1 when none.
  virtual int SelectedListRow() const = 0;
};

// The first position 1..DbCount with this serial number, or 0.
int FindDbIndexByNumber(const ProjectState& st, int number);
// The first position whose CAS number (without trailing blanks) equals `cas`, or 0. Trailing
// blanks are removed from the caller's `cas`.
int FindDbIndexByCAS(const ProjectState& st, std::string& cas);

// The substance of the project other than `except` whose own CAS number is `cas` as the component
// record keeps it (its first 11 characters, blanks around it ignored); 0 when none is. No number
// (blanks) is one too: a database, a saved project and the last session find a substance by its
// number, and one without a number as the first without one, so two substances of one number, or
// of none, would be taken for one.
int ProjectSubstanceWithCas(const ProjectState& st, const std::string& cas, int except);

// The CAS number (its 11 characters) under which the database in use holds project substance i,
// by which a project file names it and its loader finds it again: the database's, whatever the
// substance data editor made of the substance's own number for this session. The substance's own
// number when its position names no record of the database.
std::string DatabaseCasOf(const ProjectState& st, int i);

// The two keys a typed name is compared with in the synonym file: `plain` (upper case, no
// blanks; compared with a block's CAS line) and `spelled` (also in the normal spellings, without
// hyphens, brackets and points; compared with the synonyms).
struct SynonymKeys {
  std::string plain;
  std::string spelled;
};
SynonymKeys NormaliseSynonymKeys(const std::string& text);

// Looks the keys up in the lines of a synonym file: true with the block's CAS number and its
// description line when a block matches; otherwise false, `descr` holding the description line
// of the last block read.
bool LookupSynonym(const std::vector<std::string>& lines, const SynonymKeys& keys, std::string& cas,
                   std::string& descr);

// Normalises `text` in place (its plain key) and looks it up in SYNOM7.TXT of the program folder:
// `cas` is the matching block's CAS number or "END". False, after a message, when the file cannot
// be read.
bool FindSynonym(Env& env, std::string& text, std::string& cas, std::string& descr);

// The search behind the component selection's name box: exact CAS number or name field of the
// index, else the synonym file. The position found; otherwise nullopt after a message, and the
// displays of the entry at `current` are restored.
std::optional<int> FindSubstance(Env& env, SubstanceSelectionView& view, const std::string& text, int current);

// The message for a substance that the synonym file knows and the database lacks.
std::string NotInDatabaseText(const std::string& descr, const std::string& cas);

}  // namespace qv
