#pragma once
// Registers the windows of the conditions and the calculation start with the application object.
namespace qv {
class App;
void RegisterCalculationForms(App& app);
}  // namespace qv
