#pragma once
// frmCmnDlg: the program's own file-open dialog with the preview of a project file.
#include "frame/FormBase.h"
#include "shell/ProjectFile.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace qv {

class FrmCmnDlg : public FormDialog {
  Q_OBJECT
 public:
  explicit FrmCmnDlg(App& app);

  // The file list's folder and pattern.
  QString Folder() const { return folder_; }
  QString Pattern() const { return pattern_; }
  void SetFolder(const QString& folder);
  void SetPattern(const QString& pattern);
  // Selects the file of that name in the file list, as a click does.
  bool SelectFile(const QString& name);
  // Whether the file in the name box is the one previewed, whose comment the dialog shows (and the
  // user may have edited).
  bool CommentShown() const;

  // Handlers.
  void Form_Activate();
  void filOpenList_Click();
  void filOpenList_DblClick();
  void cmdOpenOK_Click();
  void cmdOpenCancel_Click();
  void cmdReturn_Click();
  void DeleteSelectedFile();

  QLineEdit* txtOpenFile;
  QLabel* lblOpenPath;
  QListWidget* filOpenList;
  QListWidget* dirOpenList;
  QComboBox* drvOpenList;
  QPushButton* cmdOpenOK;
  QPushButton* cmdOpenCancel;
  QPushButton* cmdReturn;
  QPushButton* cmdHelp;
  QWidget* pctFileOpen;
  QGroupBox* fraViewStoff;
  QPlainTextEdit* Text1;
  QLineEdit* Text2;
  QLabel* Label5;
  QLabel* Label7;
  QLabel* lblDatum;
  QCheckBox* chkNotProjectBank;
  QStatusBar* StatusBar1;
  QString cancelTag;  // cmdOpenCancel.Tag: "FALSE" after the dialog was accepted

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void RefreshLists();
  void ClearPreview();
  void ShowPreviewLabel(const ProjectPreview& preview);
  QString folder_;
  QString pattern_ = "*.*";
  QString previewed_;  // the file whose preview is shown
};

// Shows the dialog; on acceptance title, folder and fullName hold the choice.
struct OpenChoice {
  std::string fullName, title, folder;
  bool commentShown = false;  // the comment comes from the dialog's preview, not from the file
};
bool ShowOpenDialog(App& app, OpenChoice& choice, const std::string& pattern, const std::string& caption);

enum class OpenDialogOutcome { Loaded, Cancelled, NotLoaded };
// "Load an existing project": the dialog, then the load of the chosen file.
OpenDialogOutcome OpenProjectDialog(App& app);

}  // namespace qv
