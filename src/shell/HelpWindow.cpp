#include "shell/HelpWindow.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qv {

QString HelpPageHtml(const std::string& helpFolder, int topic) {
  QFile file(QString::fromStdString(helpFolder) + "/" + QString::number(topic) + ".html");
  if (file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
  return QString("<html><head><title>Help topic %1</title></head><body><h2>Help topic %1</h2>"
                 "<p>There is no help page for this topic. The <a href=\"80095.html\">help index</a> "
                 "lists the pages there are.</p></body></html>")
      .arg(topic);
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
  resize(640, 560);
}

void HelpWindow::ShowTopic(int topic) {
  topic_ = topic;
  const QString html = HelpPageHtml(folder_, topic);
  browser_->setHtml(html);
  const auto m = QRegularExpression("<title>(.*)</title>").match(html);
  setWindowTitle("QUORVEL Help - " + (m.hasMatch() ? m.captured(1) : QString::number(topic)));
}

QString HelpWindow::PageTitle() const { return windowTitle(); }

}  // namespace qv
