#pragma once
// Registers every window of the main program with the App: each subsystem registers its own
// windows.
namespace qv {
class App;
void RegisterAllForms(App& app);
}  // namespace qv
