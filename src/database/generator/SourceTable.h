#pragma once
// The plain-text source table of the sample database (data/database/substances.txt): one block
// per substance, "[substance]" then "Key = value" lines. See the head of that file for the keys.
#include "dbcore/SubstanceRecord.h"

#include <string>
#include <vector>

namespace qv {

struct SourceSubstance {
  SubstanceData data;
  std::string synonyms;  // ";"-separated, stored behind the name in the name field
  std::string name2;     // the German name
  float vdwVolume = 0, vdwArea = 0;
};

// Reads the table (UTF-8 text; texts are stored in Windows-1252). False with a message naming the
// line when a line cannot be read: an unknown key, a number that is no finite number, a function
// set with the wrong count of numbers, a limit that is no 16-bit whole number, a block without
// Nr, Name, CAS or Formula, or a serial number given twice.
bool ParseSourceTable(const std::string& text, std::vector<SourceSubstance>& out, std::string& error);

// The database records of one substance.
DbRecZ07 SourceRecordZ07(const SourceSubstance& s);
DbRecZ06 SourceRecordZ06(const SourceSubstance& s);

}  // namespace qv
