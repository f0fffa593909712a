#pragma once
// The CSV record file of calculations: its name rule and its writer.
#include "project/ProjectState.h"

#include <ctime>
#include <string>
#include <vector>

namespace qv {

// The first free record file name of the day in the program folder: yymmddNN.CSV, NN from 01.
std::string NewRecordFileName(const ProjectState& st, const std::tm& today);
std::string NewRecordFileName(const ProjectState& st);

// The labels of one record column, in row order (8N + 4R + 25 of them).
std::vector<std::string> RecordLabels(int substances, int reactions);

// A number in the locale's general form: up to 15 significant digits, the locale's decimal
// separator. The record file is the one text file written in the locale's number format.
std::string LocaleNumber(double x, bool decimalComma);

// Writes the recorded columns to RecordFile (relative to the program folder). False when the
// file cannot be written; the old file then stays as it was.
bool WriteRecordCsv(ProjectState& st, const std::tm& today);
bool WriteRecordCsv(ProjectState& st);

}  // namespace qv
