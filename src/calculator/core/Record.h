#pragma once
// The record of results: its header, the titles of the conversion modes, and what the record
// sheet hands on (the text file and the spreadsheet copy on the clipboard).
#include "calculator/core/VantuState.h"
#include "common/Dialogs.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace vantu {

// CR LF followed by 8 blanks: the start of every record line.
std::string RecordLineStart();

// Replaces the record by its header "Vantu - Record of Results from  dd.mm.yy".
void SchreibProtKopf(VantuState& st, const std::tm& today);
// Appends the title of the current conversion mode (nothing for a mode outside 1..5).
void SchreibProtTitel(VantuState& st);
// As SchreibProtTitel, unless the record already ends with that title (nothing was recorded
// since): a loaded session or project reopening its mixture window adds no title twice.
void SchreibProtTitelEinmal(VantuState& st);

// Titles of the five conversion modes: in the mixture window's heading, in the record, and the
// captions of the mixture menu (indexed by menu entry 1..6; entry 4 is the separator).
std::string ModeWindowTitle(int mode);
std::string ModeRecordTitle(int mode);
std::string MixtureMenuCaption(int menuIndex);
// Mode of a mixture menu entry (0 for the separator and indices outside 1..6), and back.
int ModeOfMenuIndex(int menuIndex);

// The text for spreadsheets: table rules made of dashes become blanks, "|" and ";" become tabs,
// and with a decimal-comma locale every "." becomes ",". Minus signs and exponent signs stay.
std::string ClipboardText(std::string_view source, bool dezimalKomma);

// The bytes of a saved record: the record followed by CR LF.
std::string RecordFileBytes(const VantuState& st);

// "Save record as ...": the save dialog (starting in ProtPfad, offering ProtDateiName), then the
// file. True when the record was saved, and ProtPfad is then the folder it went to; Cancel ends it
// silently, a failed write is reported.
bool SchreibProtDatei(VantuState& st, qv::Dialogs& dlg);

// At the exit: when the record holds unsaved results, asks whether to save them. False when the
// program is not to end (the user cancelled, or the save did not happen).
bool MayDiscardRecord(VantuState& st, qv::Dialogs& dlg);
// Before "Delete List": when the record holds unsaved results, asks whether to delete them all the
// same, No being the answer Return gives. False when the record is to stay.
bool MayDeleteRecord(const VantuState& st, qv::Dialogs& dlg);

// True when a printed table of six components wants landscape paper.
bool LandscapeAdviceDue(const VantuState& st);
// Seven empty lines, then the lines of the record.
std::vector<std::string> PrintedLines(const VantuState& st);

}  // namespace vantu
