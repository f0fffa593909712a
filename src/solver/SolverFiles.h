#pragma once
// The solver programs' side of their files: reading TO_DAL1.DAT, TO_DAL2.DAT and the working
// database TRAVDA00.Z06, writing FROM_DL1.DAT and the numeric head of FROM_DL2.DAT. Every reader
// validates counts, ranges and numbers and refuses what it cannot use.
#include "database/core/SubstanceRecord.h"
#include "solver/Stage1.h"
#include "solver/Stage2.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv::thermo {

constexpr int kMaxSubstances = 12;
constexpr int kMaxReactions = 10;

// TO_DAL1.DAT. False, with a reason, when a line is missing or holds no usable value.
bool ReadStage1Task(std::string_view bytes, Stage1Task& task, std::string* why = nullptr);

// TRAVDA00.Z06: a header record counting the substances and one *.Z06 record per substance, the
// file exactly that long; `expected` substances. False, with a reason, otherwise.
bool ReadWorkDatabase(std::string_view bytes, int expected, std::vector<SubstanceData>& substances,
                      std::string* why = nullptr);

// FROM_DL1.DAT: the code, the per-substance codes and, for 0 and warnings above 100, the values.
std::string FormatStage1Result(const Stage1Result& result);

// TO_DAL2.DAT. False, with a reason, when a line is missing or holds no usable value.
bool ReadStage2Task(std::string_view bytes, Stage2Task& task, std::string* why = nullptr);

// FROM_DL2.DAT: the code; for codes 0, 1 and above 100 the whole numeric head, then the
// additional information (its first line names "info", it ends with an empty line) and the
// thermodynamic analysis after a line with the mark "§E"; for errors a line with the reason.
std::string FormatStage2Result(const Stage2Result& result);

// A number as the solver files write their results: 17 significant digits, "." as the decimal
// point; a value beyond the double range as +-1E+308, so that every reader can read it back.
std::string ResultNumber(double x);

}  // namespace qv::thermo
