#pragma once
// Substances of the sample database's source table (data/database/substances.txt) and the UNIFAC
// parameter files shipped with the program (data/program), for the tests of the real models.
#include "dbcore/SubstanceRecord.h"
#include "dbcore/UnifacCore.h"

#include <memory>
#include <string>

namespace qv::test {

// The substance of that name (as the table writes it, e.g. "benzene", "ethyl acetate"); the
// test fails when it is not there.
SubstanceData DatabaseSample(const std::string& name);

// The parameter tables of the modified (Dortmund) or the original UNIFAC method.
std::shared_ptr<const UnifacTables> ShippedUnifacTables(bool modified);

}  // namespace qv::test
