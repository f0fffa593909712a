#pragma once
// The help topics of the main program: every topic a window or menu item opens, with the number
// of its page data/program/help/<number>.html in the program folder.

namespace qv {

enum class HelpTopic : int {
  None = 0,
  Phases = 1249,
  SubstanceEditor = 5000,
  HeatCapacityFunctions = 6000,
  VapourPressureEquations = 6010,
  FileOpenDialog = 7015,
  Tips = 11124,
  StateDefinition = 12109,
  ReactionType = 12111,
  FirstSteps = 11223,
  GMinimisation = 12440,
  ReferenceState = 12475,
  DensityFunctions = 25020,
  Options = 13000,
  ActivityModels = 25620,
  VapourPhase = 25690,
  HeatCapacityOfReaction = 25750,
  ManualK = 25771,
  StoichiometryExample = 28010,
  StoichiometricMatrix = 28080,
  ComponentSelection = 33030,
  DataMenu = 80010,
  Projects = 80020,
  SaveProject = 80021,
  DataDiagnosis = 80025,
  DatabaseEditor = 80040,
  OpenDatabase = 80050,
  ProjectStatus = 80051,
  InfoMenu = 80080,
  VersionAndContact = 80085,
  About = 80090,
  HelpIndex = 80095,  // built from the pages there are
  CalculationMenu = 80105,
  OptionsMenu = 80107,
  StoichiometryMenu = 80110,
  ModelsMenu = 80115,
  WindowsMenu = 80155,
};

// Every topic with a page of its own (the index is built, not stored).
inline constexpr HelpTopic kHelpPages[] = {
    HelpTopic::Phases,
    HelpTopic::SubstanceEditor,
    HelpTopic::HeatCapacityFunctions,
    HelpTopic::VapourPressureEquations,
    HelpTopic::DensityFunctions,
    HelpTopic::StateDefinition,
    HelpTopic::ReactionType,
    HelpTopic::FileOpenDialog,
    HelpTopic::Tips,
    HelpTopic::FirstSteps,
    HelpTopic::GMinimisation,
    HelpTopic::ReferenceState,
    HelpTopic::Options,
    HelpTopic::ActivityModels,
    HelpTopic::VapourPhase,
    HelpTopic::HeatCapacityOfReaction,
    HelpTopic::ManualK,
    HelpTopic::StoichiometryExample,
    HelpTopic::StoichiometricMatrix,
    HelpTopic::ComponentSelection,
    HelpTopic::DataMenu,
    HelpTopic::Projects,
    HelpTopic::SaveProject,
    HelpTopic::DataDiagnosis,
    HelpTopic::DatabaseEditor,
    HelpTopic::OpenDatabase,
    HelpTopic::ProjectStatus,
    HelpTopic::InfoMenu,
    HelpTopic::VersionAndContact,
    HelpTopic::About,
    HelpTopic::CalculationMenu,
    HelpTopic::OptionsMenu,
    HelpTopic::StoichiometryMenu,
    HelpTopic::ModelsMenu,
    HelpTopic::WindowsMenu,
};

constexpr int TopicNumber(HelpTopic topic) { return static_cast<int>(topic); }

}  // namespace qv
