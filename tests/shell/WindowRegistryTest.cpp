// The window registry of the application object: windows by their classes, named window sets by
// the windows' kinds, a later registration in place of an earlier one, and the capabilities the
// windows provide, found by their types.
#include "frame/App.h"
#include "frame/FormBase.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qv {

// Windows known only by their names here, as windows of other subsystems know them.
class SelectionWindow;
class DefinitionWindow;
class ResultWindow;
class AidWindow;
class ToolWindow;
class Unregistered;

// A capability, as a window of another subsystem asks for it.
class Pressable {
 public:
  virtual ~Pressable() = default;
  virtual void Press() = 0;
};

// A window of no particular kind, made by a factory of its own.
class PlainWindow : public FormWindow {
  Q_OBJECT

 public:
  explicit PlainWindow(App& app) : FormWindow(app) {}
};

// A window registered by its class: it replaces an earlier registration, and provides the
// capability.
class BuiltWindow : public FormWindow, public Pressable {
  Q_OBJECT

 public:
  explicit BuiltWindow(App& app) : FormWindow(app) { setObjectName("built"); }
  void Press() override { ++presses; }
  int presses = 0;
};

namespace {

struct Registry : ::testing::Test {
  test::TestDialogs dlg;
  App app{dlg, ""};

  template <class W>
  void RegisterPlain(WindowKind kind) {
    app.RegisterWith<W>(kind, [](App& a) -> QWidget* { return new PlainWindow(a); });
  }
  void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  void OpenAll() {
    app.Show<SelectionWindow>();
    app.Show<DefinitionWindow>();
    app.Show<ResultWindow>();
    app.Show<AidWindow>();
    app.Show<ToolWindow>();
  }
  std::vector<bool> Open() {
    return {app.IsLoaded<SelectionWindow>(), app.IsLoaded<DefinitionWindow>(), app.IsLoaded<ResultWindow>(),
            app.IsLoaded<AidWindow>(), app.IsLoaded<ToolWindow>()};
  }
  void SetUp() override {
    RegisterPlain<SelectionWindow>(WindowKind::ComponentSelection);
    RegisterPlain<DefinitionWindow>(WindowKind::Definition);
    RegisterPlain<ResultWindow>(WindowKind::Results);
    RegisterPlain<AidWindow>(WindowKind::CalculationAid);
    RegisterPlain<ToolWindow>(WindowKind::Other);
  }
  void TearDown() override { Settle(); }
};

TEST_F(Registry, NamedSetsCloseTheWindowsOfTheirKinds) {
  struct Case {
    const char* name;
    WindowSet set;
    std::vector<bool> openAfter;  // selection, definition, result, aid, tool
  };
  const Case cases[] = {
      {"every window of the project", kProjectWindows, {false, false, false, false, true}},
      {"a new project", kWindowsReplacedByNewProject, {false, false, false, true, true}},
      {"a loaded project", kWindowsReplacedByLoad, {true, false, false, true, true}},
      {"the results", kResultWindows, {true, true, false, true, true}},
      {"the component selection", kComponentSelectionWindow, {false, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenAll();
    EXPECT_EQ(Open(), (std::vector<bool>{true, true, true, true, true}));
    app.CloseWindows(c.set);
    EXPECT_EQ(Open(), c.openAfter);
    Settle();
  }
}

TEST_F(Registry, ALaterRegistrationReplacesTheEarlier) {
  RegisterPlain<BuiltWindow>(WindowKind::Results);
  EXPECT_EQ(app.Show<BuiltWindow>()->objectName(), "");
  app.Close<BuiltWindow>();
  Settle();
  app.Register<BuiltWindow>(WindowKind::Results);
  QWidget* w = app.Show<BuiltWindow>();
  ASSERT_NE(app.Loaded<BuiltWindow>(), nullptr);
  EXPECT_EQ(w, app.Loaded<BuiltWindow>());
  app.CloseWindows(kResultWindows);  // it keeps the kind it registered with
  EXPECT_FALSE(app.IsLoaded<BuiltWindow>());
}

TEST_F(Registry, AWindowReopenedBeforeTheOldOneIsDeletedStaysKnown) {
  QWidget* first = app.Show<DefinitionWindow>();
  app.Close<DefinitionWindow>();
  QWidget* second = app.Show<DefinitionWindow>();
  EXPECT_NE(first, second);
  Settle();  // the first window is deleted now
  EXPECT_EQ(app.LoadedWidget(KeyOf<DefinitionWindow>()), second);
}

// What a subsystem object provides.
class ObjectPress : public Pressable {
 public:
  explicit ObjectPress(int& presses) : presses_(presses) {}
  void Press() override { ++presses_; }

 private:
  int& presses_;
};

TEST_F(Registry, ACapabilityIsFoundByItsTypeWhileItsProviderIsThere) {
  EXPECT_EQ(app.Get<Pressable>(), nullptr);  // nothing provides it
  int objectPresses = 0;
  app.Provide<Pressable>(std::make_unique<ObjectPress>(objectPresses));
  app.Get<Pressable>()->Press();
  EXPECT_EQ(objectPresses, 1);

  // A window's provision replaces the object's, and provides while the window is open.
  app.Register<BuiltWindow>(WindowKind::Results);
  app.ProvideWhileOpen<Pressable, BuiltWindow>();
  EXPECT_EQ(app.Get<Pressable>(), nullptr);
  EXPECT_FALSE(app.IsLoaded<BuiltWindow>());  // asking does not open it
  app.Show<BuiltWindow>();
  BuiltWindow* built = app.Loaded<BuiltWindow>();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(app.Get<Pressable>(), static_cast<Pressable*>(built));
  app.Get<Pressable>()->Press();
  EXPECT_EQ(built->presses, 1);
  EXPECT_EQ(objectPresses, 1);
  app.Close<BuiltWindow>();
  EXPECT_EQ(app.Get<Pressable>(), nullptr);
  Settle();

  // Provided loading: asking opens the window.
  app.ProvideLoading<Pressable, BuiltWindow>();
  Pressable* loaded = app.Get<Pressable>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded, static_cast<Pressable*>(app.Loaded<BuiltWindow>()));
  app.Withdraw<Pressable>();
  EXPECT_EQ(app.Get<Pressable>(), nullptr);
}

TEST_F(Registry, AnUnregisteredWindowDoesNotOpen) {
  EXPECT_EQ(app.Show<Unregistered>(), nullptr);
  EXPECT_EQ(app.ShowModal<Unregistered>(), 0);
  EXPECT_FALSE(app.IsLoaded<Unregistered>());
}

}  // namespace
}  // namespace qv

#include "WindowRegistryTest.moc"
