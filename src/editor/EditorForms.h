#pragma once
// The editor's registration: the substance data editor, the opener that
// every place that edits a substance uses, the estimation's target while the editor is open, and
// the element-exergy sheet.
namespace qv {

class App;
void RegisterEditorForms(App& app);

}  // namespace qv
