#pragma once
// Registers the factory of every window of the main program with the App.
namespace qv {
class App;
void RegisterAllForms(App& app);
}  // namespace qv
