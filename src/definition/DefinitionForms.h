#pragma once
// Registers the windows of the project definition with the application object.
namespace qv {
class App;
void RegisterDefinitionForms(App& app);
}  // namespace qv
