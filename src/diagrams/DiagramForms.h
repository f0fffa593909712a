#pragma once
// The diagram window and the diagram choice as windows of the registry: they close with the
// result windows, and the diagram road drives them through the DiagramWindows seam, which the
// registry's windows implement here.
namespace qv {

class App;
class DiagramWindows;

// Registers frmGraph2D and frmGraphInput with the windows of a calculation's results.
void RegisterDiagramForms(App& app);

// The diagram road's seam onto the registered windows (for the data editor's property diagrams).
DiagramWindows& DiagramWindowsOf(App& app);

}  // namespace qv
