#include "frame/HelpWindow.h"

#include "common/CheckedFile.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "frame/HelpTopics.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qv {

namespace {

// Our pages are a few kilobytes; a page far beyond that is not one of them.
constexpr std::uintmax_t kMaxHelpPageBytes = 1024 * 1024;

// A page of the help folder; an empty text when it is not a regular file of a sane size (a pipe
// is never waited for, a link to an endless file never read to its end) or cannot be read.
QString PageText(const QString& path) {
  std::string bytes;
  return ReadCheckedFile(ToPath(path), bytes, kMaxHelpPageBytes)
             ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
             : QString();
}

QString TitleOf(const QString& html) {
  const auto m = QRegularExpression("<title>(.*)</title>").match(html);
  return m.hasMatch() ? m.captured(1) : QString();
}

// The index lists every page there is, by title.
QString HelpIndexHtml(const QString& folder) {
  QMap<QString, int> byTitle;
  for (const QFileInfo& f : QDir(folder).entryInfoList({"*.html"}, QDir::Files)) {
    const int topic = f.completeBaseName().toInt();
    const QString page = topic ? PageText(f.absoluteFilePath()) : QString();
    if (!page.isEmpty()) byTitle.insert(TitleOf(page), topic);
  }
  QString html = "<html><head><title>Help index</title></head><body><h2>Help index</h2><ul>";
  for (auto it = byTitle.cbegin(); it != byTitle.cend(); ++it)
    html += QString("<li><a href=\"%1.html\">%2</a></li>").arg(it.value()).arg(it.key().toHtmlEscaped());
  return html + "</ul></body></html>";
}

}  // namespace

QString HelpPageHtml(const std::string& helpFolder, int topic) {
  const QString folder = FromPath(helpFolder);
  const QString page = PageText(folder + "/" + QString::number(topic) + ".html");
  if (!page.isEmpty()) return page;
  if (topic == TopicNumber(HelpTopic::HelpIndex)) return HelpIndexHtml(folder);
  return QString(
             "<html><head><title>Help topic %1</title></head><body><h2>Help topic %1</h2>"
             "<p>There is no help page for this topic. The <a href=\"%2.html\">help index</a> "
             "lists the pages there are.</p></body></html>")
      .arg(topic)
      .arg(TopicNumber(HelpTopic::HelpIndex));
}

HelpWindow::HelpWindow(std::string helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(helpFolder)), browser_(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    bool ok = false;
    const int topic = url.fileName().section('.', 0, 0).toInt(&ok);
    if (ok) ShowTopic(topic);
  });
  OnKey(this, Qt::Key_Escape, [this] { close(); });
  resize(640, 560);
}

void HelpWindow::ShowTopic(int topic) {
  topic_ = topic;
  const QString html = HelpPageHtml(folder_, topic);
  browser_->setHtml(html);
  const QString title = TitleOf(html);
  setWindowTitle("QUORVEL Help - " + (title.isEmpty() ? QString::number(topic) : title));
}

QString HelpWindow::PageTitle() const { return windowTitle(); }

}  // namespace qv
