// The database side of loading a project file.
#include "shell/ProjectFile.h"

namespace qv {

void SizeIndexForProjectWithoutDatabase(ProjectState& st) {
  st.DbCount = 12;
  st.DbNumber.assign(13, 0);
  st.DbFormula.assign(13, {});
  st.DbStruktur.assign(13, {});
  st.DbName.assign(13, {});
  st.DbCAS.assign(13, {});
}

bool FindProjectSubstances(Env& env, const ProjectFileData&, bool, bool& allFound, std::vector<int>&) {
  allFound = false;
  env.dlg.Message("Projects with a substance database cannot be loaded in this version.",
                  "Execution not possible", MsgIcon::Critical);
  return false;
}

void PreviewDatabaseSubstances(Env&, const ProjectFileData& data, ProjectPreview& preview) {
  preview.databaseOk = false;
  for (const auto& cas : data.cas) preview.text += cas + kCrLf;
}

}  // namespace qv
