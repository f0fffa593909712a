#include "definition/DatabaseLink.h"

#include "common/Index.h"
#include "database/ComponentLoading.h"
#include "database/DataAvailability.h"
#include "database/DatabaseFiles.h"
#include "database/Unifac.h"

namespace qv {
namespace {}  // namespace

RecordDisplay ShowRecord(Env& env, int position) {
  ProjectState& st = env.st;
  if (position < 1 || Idx(position) >= st.DbCAS.size()) return {};
  const bool read = ReadDbRecord(st, position + 1);
  const int kind = st.DbFileChannel.IsOpen() ? st.DbFileChannel.Kind() : st.DbKind;
  if (kind == kDbZ07) {
    const std::string cas = read ? st.DbPufferZ07.CASNr.str() : PadRight(st.DbCAS[Idx(position)].str(), 12);
    const std::string structure = read ? st.DbPufferZ07.Struktur.trimmed() : st.DbStruktur.at(Idx(position)).trimmed();
    return {"CAS-RN:   " + cas, "Struktur: " + structure};
  }
  return {" CAS-RN: " + (read ? st.DbPufferZ06.CASNr.trimmed() : st.DbCAS[Idx(position)].trimmed()), ""};
}

void LoadDisplaySlot(Env& env, int position) {
  // LadeKomp reads the record in the format of the open file.
  LadeKomp(env, 0, position);
}

void LoadMixtureData(Env& env) {
  LadeAlleKomp(env);
  CheckDataAvailability(env.st);
}

}  // namespace qv
