#pragma once
// frmStoffwahl: the components of a project with database, picked from the database list.
#include "exchange/SharedCodes.h"
#include "frame/FormBase.h"

#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

class FrmStoffwahl : public FormWindow, public DatabaseNameBox {
  Q_OBJECT
 public:
  explicit FrmStoffwahl(App& app);

  // DatabaseNameBox: the database loader has read a database.
  void SetDatabaseText(const std::string& fileTitle) override;

  // The menu items that open a database: the substance editor's edits not applied are asked about
  // first (No stops here), the windows of the project close, the database dialog asks for a
  // database of the kind, and its component selection opens.
  static void OpenDatabase(App& app, int kind);

  void StoffListe_Click();
  void Text1_Change();
  void NameCombo_Enter();
  void cmdRightOne_Click();  // Add
  void cmdLeftOne_Click();   // Remove
  void cmdLeftAll_Click();
  void cmdUp_Click();
  void cmdDown_Click();
  void Label3_Click(int index);
  void cmdGemischOK_Click();
  void cmdBack_Click();
  void cmdStoffwahlEsc_Click();
  void Hilfe_Click();

  int SelCount() const { return selCount_; }

  // The window has no layout to ask: it opens at its designed size, and never below the size at
  // which its controls still fit side by side.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  QListWidget* StoffListe;
  QListWidget* lstSelected;
  QComboBox* NameCombo;
  QLineEdit* Text1;
  QLineEdit* tex4;
  QLineEdit* Text2;
  QLineEdit* txtDatenbank;
  QPushButton* cmdRightOne;
  QPushButton* cmdLeftOne;
  QPushButton* cmdLeftAll;
  QPushButton* cmdUp;
  QPushButton* cmdDown;
  QFrame* fraNr;
  std::array<QLabel*, kMaxSubstances> Label3{};  // "(1)" to "(12)", one for each row of the mixture
  QPushButton* cmdGemischOK;
  QPushButton* cmdBack;
  QPushButton* cmdStoffwahlEsc;
  QPushButton* Hilfe;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Bez2;
  QLabel* Bez3;
  QGroupBox* fraUnten;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // OpenDatabase once the editor's edits were asked about.
  static void ReplaceDatabase(App& app, int kind);
  void BuildControls();
  void Form_Load();
  void Layout();
  void RestoreDatabaseLine(int position);
  void ShowRowLabel(int member, bool shown);
  void AddHistory(const QString& text);

  int selCount_ = 0;
  int designedWidth_ = 0;  // twips
};

}  // namespace qv
