#pragma once
// Registers every window of the main program with the App: each subsystem registers its own
// windows; the windows of subsystems this version does not have yet get their stand-ins.
namespace qv {
class App;
void RegisterAllForms(App& app);
}  // namespace qv
