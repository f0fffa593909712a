#include "DatabaseSamples.h"

#include "common/TextFile.h"
#include "database/generator/SourceTable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace qv::test {

namespace {

const std::vector<SourceSubstance>& Table() {
  static const std::vector<SourceSubstance> table = [] {
    std::string text, error;
    std::vector<SourceSubstance> out;
    EXPECT_TRUE(ReadFileBytes(SourceFolder() + "/data/database/substances.txt", text));
    EXPECT_TRUE(ParseSourceTable(text, out, error)) << error;
    return out;
  }();
  return table;
}

}  // namespace

SubstanceData DatabaseSample(const std::string& name) {
  for (const SourceSubstance& s : Table())
    if (Trim(s.data.komp.Name.str()) == name) return s.data;
  ADD_FAILURE() << "no substance " << name << " in the sample database";
  return {};
}

std::shared_ptr<const UnifacTables> ShippedUnifacTables(bool modified) {
  static std::map<bool, std::shared_ptr<const UnifacTables>> cache;
  if (auto it = cache.find(modified); it != cache.end()) return it->second;
  std::string bytes;
  const std::string file = modified ? kModifiedUnifacFile : kOriginalUnifacFile;
  EXPECT_TRUE(ReadFileBytes(SourceFolder() + "/data/program/" + file, bytes));
  auto tables = std::make_shared<UnifacTables>();
  EXPECT_TRUE(
      ParseUnifacParameters(bytes, modified ? UnifacParLayout::ModifiedStandard : UnifacParLayout::Original, *tables));
  cache[modified] = tables;
  return tables;
}

}  // namespace qv::test
