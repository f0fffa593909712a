#pragma once
// frmOptions: the options window.
#include "frame/FormBase.h"
#include "shell/Options.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace qv {

class FrmOptions : public FormDialog {
  Q_OBJECT
 public:
  explicit FrmOptions(App& app);

  void cmdOK_Click();
  void cmdClose_Click();
  void cmdSetStandard_Click();

  QTabWidget* tabOptions;
  QCheckBox* chkManual_K;
  QCheckBox* chkStoechTestAus;
  QCheckBox* chkTcritSperre;
  QCheckBox* chkCpWarnung;
  QGroupBox* fraNewton;
  QList<QRadioButton*> optNewton;  // members 1 and 2 at positions 0 and 1
  QList<QRadioButton*> optHLV;
  QList<QRadioButton*> optRef;
  QList<QRadioButton*> optExergieTabelle;
  QList<QRadioButton*> optXiStandard;
  QLineEdit* txtTu;
  QLineEdit* txtpu;
  QList<QLineEdit*> txtXi;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* lblExergieWarnung;
  QSlider* sldNP;
  QLabel* lblNP;
  QPushButton* cmdOK;
  QPushButton* cmdClose;
  QPushButton* cmdSetStandard;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* GeneralPage();
  QWidget* FunctionsPage();
  QWidget* DiagramPage();
  void Form_Load();
  void optXiStandard_Click(int index);
  OptionsEntry Entry() const;
  static int Selected(const QList<QRadioButton*>& group);
  // What the window showed when it opened: Apply stores only what the user changed.
  OptionsView shown_;
};

}  // namespace qv
