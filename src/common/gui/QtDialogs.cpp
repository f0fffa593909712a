#include "common/gui/QtDialogs.h"

#include "common/PrivateFolder.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowFocus.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace qv {
namespace {

namespace fs = std::filesystem;

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

// The answer of a box closed without one (Esc, its close box, or a termination that closes every
// box): the answer that keeps the user's work, Cancel where the box offers it, else No.
QMessageBox::StandardButton EscapeButton(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: return QMessageBox::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return QMessageBox::No;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort;
    case MsgButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

MsgAnswer FromQtButton(int button) {
  switch (button) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    default: return MsgAnswer::Ok;
  }
}

// The extension as the file dialog takes it: "PJ6" for ".PJ6".
QString DialogSuffix(const std::string& defaultExt) {
  QString ext = FromPath(defaultExt);
  while (ext.startsWith('.')) ext.remove(0, 1);
  return ext;
}

// The box shows the whole text it offers (a project's comment, a temperature), up to most of the
// screen's width; a longer text scrolls in it.
void FitText(QLineEdit* edit, const QString& text) {
  constexpr double kMostOfTheScreen = 0.8;
  constexpr int kRoomForFrameAndCursor = 4;  // characters
  int wanted = edit->fontMetrics().horizontalAdvance(text + QString(kRoomForFrameAndCursor, 'x'));
  if (const QScreen* screen = edit->screen())
    wanted = std::min(wanted, static_cast<int>(kMostOfTheScreen * screen->availableGeometry().width()));
  edit->setMinimumWidth(std::max(wanted, edit->minimumSizeHint().width()));
}

QString StartPath(const FileDialogRequest& r) {
  const QString name = FromPath(r.fileName);
  if (name.isEmpty()) return FromPath(r.initialDir);
  if (QFileInfo(name).isAbsolute() || r.initialDir.empty()) return name;
  return FromPath(r.initialDir) + "/" + QFileInfo(name).fileName();
}

// The folder a dialog opens in, as the system names it: the folder of the name offered, else the
// initial folder.
std::string StartFolder(const FileDialogRequest& r) {
  const fs::path offered(r.fileName);
  if (offered.is_absolute() && offered.has_parent_path()) return offered.parent_path().string();
  return r.initialDir;
}

// The toolkit reads every file name as UTF-8: a folder whose name is none (a Latin-1 "ä") has no
// name it can show, list or open, and its dialog would open at the top of all drives instead. Such
// a folder is reached through a link whose name the toolkit reads, in a folder made for the dialog
// alone; the file chosen through the link is named again by the folder's own bytes.
class ReadableFolder {
 public:
  explicit ReadableFolder(const std::string& folder) : folder_(folder) {
    if (folder.empty() || ToPath(FromPath(folder)) == folder) return;
    links_ = std::make_unique<PrivateFolder>(UserRuntimeFolder(), "quorvel-dialog-");
    if (links_->path().empty()) return;
    // The folder's own name as the toolkit shows it, a byte it cannot read as a replacement mark.
    const std::string name = ToPath(FromPath(fs::path(folder).filename().string()));
    const fs::path link = fs::path(links_->path()) / (name.empty() ? "folder" : name);
    std::error_code ec;
    fs::create_directory_symlink(folder, link, ec);
    if (!ec) link_ = link.string();
  }
  // The request with its folder named through the link.
  FileDialogRequest Readable(FileDialogRequest r) const {
    if (link_.empty()) return r;
    r.initialDir = link_;
    if (fs::path(r.fileName).is_absolute()) r.fileName = (fs::path(link_) / fs::path(r.fileName).filename()).string();
    return r;
  }
  // The path chosen, in the folder's own bytes when it lies through the link.
  std::string Real(const std::string& chosen) const {
    if (link_.empty() || chosen.compare(0, link_.size(), link_) != 0) return chosen;
    return folder_ + chosen.substr(link_.size());
  }

 private:
  std::string folder_;
  std::unique_ptr<PrivateFolder> links_;
  std::string link_;
};

// The file dialogs ask themselves, in boxes of their own, whether to replace a file ("save") and
// tell that a typed name names no file ("open": "File not found"). Without a window manager no
// window is active when such a box closes: the dialog, still open for another name, gets the
// keyboard back as every dialog of the program gives it back.
class FileDialog : public QFileDialog {
 public:
  FileDialog(QWidget* parent, const FileDialogRequest& r)
      : QFileDialog(parent, FromAnsi(r.title), StartPath(r), QtFilter(r.filter)) {
    // The program's own dialog on every desktop: the boxes it shows are its own, and so is the
    // keyboard after them.
    setOption(QFileDialog::DontUseNativeDialog);
  }
  void accept() override {
    const DialogFocus back;
    QFileDialog::accept();
  }
  // The file chosen, in the system's encoding; nullopt when the dialog was cancelled.
  std::optional<std::string> Chosen() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return ToPath(chosen.first());
  }
};

}  // namespace

QString QtFilter(const std::string& filter) {
  const QStringList parts = FromAnsi(filter).split('|');
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      patterns << p.trimmed();
      if (p.trimmed().toLower() != p.trimmed()) patterns << p.trimmed().toLower();
    }
    entries << parts[i] + " (" + patterns.join(' ') + ")";
  }
  return entries.join(";;");
}

MsgAnswer QtDialogs::Message(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons) {
  const DialogFocus back;
  // A long name (a database's, a path) wraps instead of widening the box beyond the screen.
  QMessageBox box(ToQtIcon(icon), FromAnsi(title), Breakable(FromAnsi(text)), ToQtButtons(buttons),
                  AskingWindow(parent_));
  // Messages carry names, formulas and the solvers' own lines: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  if (buttons == MsgButtons::YesNoDefaultNo) box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(EscapeButton(buttons));
  box.exec();
  // A box closed from outside (rejected) has no button clicked: it gives the escape answer, as Esc does.
  QAbstractButton* clicked = box.clickedButton();
  return FromQtButton(clicked ? box.standardButton(clicked) : EscapeButton(buttons));
}

std::optional<std::string> QtDialogs::Input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
  const DialogFocus back;
  QInputDialog box(AskingWindow(parent_));
  box.setWindowTitle(FromAnsi(title));
  // The prompt may name a substance or a file: its label shows it as written, made plain before
  // it is given the prompt.
  box.setLabelText({});
  if (auto* label = box.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
  box.setLabelText(FromAnsi(prompt));
  box.setInputMode(QInputDialog::TextInput);
  box.setTextValue(FromAnsi(defaultText));
  if (auto* edit = box.findChild<QLineEdit*>()) FitText(edit, box.textValue());
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return ToAnsi(box.textValue());
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& request) {
  const DialogFocus back;
  const ReadableFolder folder(StartFolder(request));
  FileDialog dialog(AskingWindow(parent_), folder.Readable(request));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  const std::optional<std::string> chosen = dialog.Chosen();
  return chosen ? std::optional(folder.Real(*chosen)) : std::nullopt;
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& request) {
  const DialogFocus back;
  const ReadableFolder folder(StartFolder(request));
  const FileDialogRequest r = folder.Readable(request);
  FileDialog dialog(AskingWindow(parent_), r);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog adds the extension to a name typed without one before it looks whether the file
  // exists, so that it asks about the file that is written ("p1" where p1.PJ6 exists). Qt's own
  // dialog does so; a platform's dialog would ask about the name as typed, and the extension would
  // be added after its question.
  dialog.setDefaultSuffix(DialogSuffix(r.defaultExt));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
  // The name offered stands in the name box with no file of the list selected, as in the dialog
  // of QFileDialog::getSaveFileName: the name the user types there is the one taken.
  const QFileInfo offered(StartPath(r));
  if (!offered.fileName().isEmpty() && !offered.isDir()) dialog.selectFile(offered.fileName());
  const std::optional<std::string> chosen = dialog.Chosen();
  return chosen ? std::optional(folder.Real(*chosen)) : std::nullopt;
}

}  // namespace qv
