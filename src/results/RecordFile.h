#pragma once
// The record of calculations: one column of numbers per recorded calculation, written as a CSV
// file named from the date (yymmddNN.CSV) in the program folder (in the user's folder when the
// program folder cannot be written) and copied to the clipboard with Tab separators.
#include "common/Outcome.h"
#include "project/ProjectState.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The first free record file name of the day in the program folder: yymmddNN.CSV, NN from 01,
// claimed by creating the file empty (an empty record file is removed when it is ended), so two
// sessions never share one. Should all 99 names of a day be taken, numbering goes on with three
// digits, so no record file is ever overwritten. When the program folder cannot be written, the
// file is claimed in the user's folder (st.UserFolder) and the result is its whole path.
std::string NewRecordFileName(const ProjectState& st, const std::tm& today);
std::string NewRecordFileName(const ProjectState& st);

// Writes the pending record to its file. When the program folder does not take it (it turned
// read-only during the session, its disk is full), the record goes to a record file of the day in
// the user's folder (st.UserFolder), which st.RecordFile then names, and the message says where
// and why, naming the folder as the cause. Not ok, the record still pending, when no folder takes
// it: the message says why for each folder.
Outcome WritePendingRecord(ProjectState& st, const std::tm& today);
Outcome WritePendingRecord(ProjectState& st);

// Ends the record file of the calculations so far: a pending record is written (WritePendingRecord),
// an empty record file is removed. A record that no folder takes is lost: the outcome says so and why.
Outcome EndRecordFile(ProjectState& st);
// Ends it and starts the next one: a new name, no records yet; none once the program is ending.
Outcome StartNextRecordFile(ProjectState& st);

// The labels of one record column, in row order (8N + 4R + 25 of them).
std::vector<std::string> RecordLabels(int substances, int reactions);

// The column of the current calculation, in the order of RecordLabels(KompCount,
// ActiveReactionCount). The equilibrium constant of each reaction is K at the equilibrium
// temperature, as the second stage gave it.
std::vector<double> RecordColumn(const ProjectState& st);

// "Record of the results": appends the current calculation as a column and marks the record
// pending; the file's head names the substances as they were recorded. When its numbers of substances or reactions
// differ from those of the columns already recorded for the open file, the table is laid out anew for the larger
// numbers: every column keeps its values under their labels, and rows a column does not have stay empty in the file.
void AppendRecord(ProjectState& st);

// A comma as separator in a locale with decimal commas makes the clipboard copy useless for a
// spreadsheet: the record button warns (and records all the same).
bool RecordCommaWarning(const ProjectState& st);
inline constexpr const char* kRecordCommaWarningTitle = "Warning";
extern const char* const kRecordCommaWarningText;

// The separator list "Semicolon", "Comma", "Tab": the entry of a separator (0 for any other)
// and the separator of an entry.
int SeparatorIndex(const std::string& separator);
std::string SeparatorOfIndex(int index);

// Writes the recorded columns to RecordFile (relative to the program folder) through a temporary
// file. False, with the reason in `error`, when the file cannot be written; the old file then
// stays as it was.
bool WriteRecordCsv(ProjectState& st, const std::tm& today, std::string* error = nullptr);
bool WriteRecordCsv(ProjectState& st);

// The clipboard text of a record file: its lines, each ended by CR LF, every separator a Tab.
std::string RecordClipboardText(std::string_view fileBytes, const std::string& separator);

// "Close file / Open a new file and send record to clipboard".
struct RecordFileClosing {
  bool ok = true;  // false: nothing changed, `message` says why (exclamation icon)
  std::string message;
  std::string clipboard;  // the text for the clipboard (the file's text with Tabs)
};
inline constexpr const char* kRecordErrorTitle = "Record of the results";
// Writes a pending record, deletes an empty record file, gives the file's text for the clipboard
// and starts the next file name. When the pending record cannot be written the record stays
// pending under its file name, so nothing recorded is lost.
RecordFileClosing CloseRecordFile(ProjectState& st, const std::tm& today);
RecordFileClosing CloseRecordFile(ProjectState& st);

}  // namespace qv
