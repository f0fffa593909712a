#pragma once
// Registers the group-contribution estimation window with the application object and provides its
// opening on a task (EstimationOpening) to the main window's menu and the data editor.
namespace qv {
class App;
void RegisterEstimationForms(App& app);
}  // namespace qv
