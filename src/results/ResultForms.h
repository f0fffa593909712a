#pragma once
// Registers the windows of a calculation's results with the application object.
namespace qv {
class App;
void RegisterResultForms(App& app);
}  // namespace qv
