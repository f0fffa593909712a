#pragma once
// The diagram window and the diagram choice as windows of the registry: they close with the
// result windows, and the diagram road drives them through the DiagramWindows seam, which the
// diagrams provide here (app.Get<DiagramWindows>(): also for the data editor's property diagrams).
namespace qv {

class App;

// Registers frmGraph2D and frmGraphInput with the windows of a calculation's results, and the X-Y
// editor frmManuInput, which provides the commands of the main window's pop-up menu.
void RegisterDiagramForms(App& app);

}  // namespace qv
