#pragma once
// frmManuInput: the X-Y data editor, a window that keeps one list of points. Its state lives in
// the widget-free XyEditor; a handler makes one call there (or to the steps of XyEditorLink),
// then Refresh shows the state on the widgets and the grid. The main window's pop-up menu presses
// its four grid commands through XyEditorCommands, which it provides while it is open.
#include "common/gui/FillGuard.h"
#include "diagrams/XyEditor.h"
#include "diagrams/XyEditorCommands.h"
#include "frame/FormBase.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class XyGridModel;
class XyGridView;

class FrmManuInput : public FormWindow, public XyEditorCommands, public XyListKeeping {
  Q_OBJECT
 public:
  explicit FrmManuInput(App& app);

  XyEditor& logic() { return logic_; }

  // Handlers.
  void OKinput_Click();
  void optInputMode_Click(int index);
  void XSort_Click();
  void YSort_Click();
  void cmdChangeXY_Click();
  void cmdAus_Click();
  void cmdEsc_Click();
  void cmdLoad_Click();
  void cmdSave_Click();
  void cmbSep_Click(int index);
  void cmdManip_Click();
  void cmdCloseManip_Click();
  void optManip_Click(int index);
  void cmdExecManip_Click();
  void cmdPrint_Click();
  void cmdDrawManu_Click();
  // XyEditorCommands: the grid's commands.
  void cmdClipboard_Click() override;
  void cmdClipEinfuegen_Click() override;
  void cmdEraseSelected_Click() override;
  void cmdErase_Click() override;
  // XyListKeeping: the list kept at a session's end from outside, and taken back.
  Outcome KeepUnsavedList() override;
  Outcome TakeBack(const std::string& path) override;

  std::array<QLineEdit*, 2> y{};  // x, y
  std::array<QRadioButton*, 2> optInputMode{}, optIsPoints{};
  std::array<QRadioButton*, kManipulations> optManip{};
  QGroupBox *R1 = nullptr, *fraXYComment = nullptr, *Frame3 = nullptr, *fraManipulation = nullptr;
  QLabel *lblZeile = nullptr, *lblW = nullptr, *lblTrennzeichen = nullptr;
  QPushButton *OKinput = nullptr, *XSort = nullptr, *YSort = nullptr, *cmdChangeXY = nullptr, *cmdAus = nullptr,
              *cmdErase = nullptr, *cmdEsc = nullptr, *cmdLoad = nullptr, *cmdSave = nullptr,
              *cmdClipEinfuegen = nullptr, *cmdManip = nullptr, *cmdPrint = nullptr, *cmdDrawManu = nullptr,
              *cmdExecManip = nullptr, *cmdCloseManip = nullptr;
  QLineEdit *txtComment = nullptr, *txtW = nullptr;
  QComboBox* cmbSep = nullptr;
  XyGridView* Grid = nullptr;

 protected:
  bool QueryUnload() override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildInputPanel();
  QWidget* BuildCommands();
  void BuildManipulationPanel();
  void Connect();
  void ConnectGrid();
  void Form_Load();
  // The delimiter list refilled from the program's delimiter (every activation of the window).
  void FillDelimiters();
  // The state on the widgets and the grid.
  void Refresh();
  // A step's messages; a refusal without one is a beep.
  void Tell(const Outcome& outcome);
  // The grid's cell being edited takes its text before any command.
  void Commit();
  void GridEdited(int row, int column, const QString& text);
  void GridMarked(int row, bool off);
  void GridSelected(int row, int column);
  void GridClicked(int column);
  void PlaceManipulationPanel();
  // The size it was designed with, or larger where its controls need more.
  QSize DesignedSize() const;
  std::string PrintStamp() const;

  Env& env_;
  XyEditor logic_;
  XyGridModel* model_ = nullptr;
  FillGuard fill_;
  int rebuildsShown_ = 0;
  bool placed_ = false;
};

}  // namespace qv
