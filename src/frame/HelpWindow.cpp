#include "frame/HelpWindow.h"

#include "common/HelpFiles.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "frame/HelpTopics.h"

#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>
#include <utility>
#include <vector>

namespace qv {

namespace {

QByteArray Bytes(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

// A page of the help folder as common/HelpFiles.h takes it (a pipe is never waited for, a link to
// an endless file never read to its end, a page not written as ours never laid out): its text, or
// why it is not shown, naming it.
ReadResult ReadPage(const QString& path, QString& html) {
  std::string bytes;
  const ReadResult read = ReadHelpPage(ToPath(path), bytes);
  if (read) html = QString::fromUtf8(Bytes(bytes));
  return read;
}

// No file at all at `path`, not even a link.
bool NoFileAt(const QString& path) {
  const QFileInfo file(path);
  return !file.exists() && !file.isSymLink();
}

// The file a page names for a picture or a style sheet; nothing for any other place (another
// scheme, data written into the page).
std::optional<std::string> ResourceName(const QUrl& url) {
  if (url.isLocalFile()) return ToPath(url.toLocalFile());
  if (url.scheme().isEmpty() && url.host().isEmpty() && !url.path().isEmpty())
    return ToPath(url.path(QUrl::FullyDecoded));
  return std::nullopt;
}

// A picture as the page shows it. One that is refused or is no picture shows as a blank point:
// given none, the page would load the file by its name itself, around the checked reader.
QImage PictureOrBlank(const QByteArray& bytes) {
  QImage picture = QImage::fromData(bytes);
  if (picture.isNull()) {
    picture = QImage(1, 1, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
  }
  return picture;
}

}  // namespace

// The help window's browser: a page's pictures and style sheets come from the help folder through
// the checked reader, never from the browser's own unchecked one.
class HelpBrowser : public QTextBrowser {
 public:
  HelpBrowser(std::string folder, QWidget* parent) : QTextBrowser(parent), folder_(std::move(folder)) {}

  // The page keeps what it loaded by name alone, whatever it was loaded as: a name it took as a
  // style sheet is kept as a picture too, or the page, showing it as a picture, would find the
  // text and load the file by its name itself.
  void ShowPage(const QString& html) {
    sheets_.clear();
    setHtml(html);
    for (const auto& [name, bytes] : sheets_)
      document()->addResource(QTextDocument::ImageResource, name, PictureOrBlank(bytes));
  }

  QVariant loadResource(int type, const QUrl& name) override {
    const std::optional<std::string> file = ResourceName(name);
    std::string bytes;
    const QByteArray data = file && ReadHelpResource(folder_, *file, bytes) ? Bytes(bytes) : QByteArray();
    if (type == QTextDocument::ImageResource) return PictureOrBlank(data);
    sheets_.emplace_back(name, data);
    return data;
  }

 private:
  std::string folder_;
  std::vector<std::pair<QUrl, QByteArray>> sheets_;  // the style sheets of the page shown
};

namespace {

QString TitleOf(const QString& html) {
  const auto m = QRegularExpression("<title>(.*)</title>").match(html);
  return m.hasMatch() ? m.captured(1) : QString();
}

// The index lists the pages of our topics that are there and shown, by title. It reads only
// those: whatever else a help folder holds (a copy of every page, thousands of files) neither
// joins the index nor keeps it from opening at once.
QString HelpIndexHtml(const QString& folder) {
  QMap<QString, int> byTitle;
  for (const HelpTopic t : kHelpPages) {
    const int topic = TopicNumber(t);
    QString page;
    if (ReadPage(folder + "/" + QString::number(topic) + ".html", page)) byTitle.insert(TitleOf(page), topic);
  }
  QString html = "<html><head><title>Help index</title></head><body><h2>Help index</h2><ul>";
  for (auto it = byTitle.cbegin(); it != byTitle.cend(); ++it)
    html += QString("<li><a href=\"%1.html\">%2</a></li>").arg(it.value()).arg(it.key().toHtmlEscaped());
  return html + "</ul></body></html>";
}

// The page shown for a topic whose page is missing or refused: what is wrong, and the way to the
// index.
QString TopicNote(int topic, const QString& what) {
  return QString(
             "<html><head><title>Help topic %1</title></head><body><h2>Help topic %1</h2>"
             "<p>%2</p><p>The <a href=\"%3.html\">help index</a> lists the pages there are.</p></body></html>")
      .arg(topic)
      .arg(what.toHtmlEscaped())
      .arg(TopicNumber(HelpTopic::HelpIndex));
}

}  // namespace

QString HelpPageHtml(const std::string& helpFolder, int topic) {
  const QString folder = FromPath(helpFolder);
  const QString path = folder + "/" + QString::number(topic) + ".html";
  QString page;
  const ReadResult read = ReadPage(path, page);
  if (read) return page;
  if (!NoFileAt(path)) return TopicNote(topic, "The help page is not shown: " + FromAnsi(read.reason) + ".");
  if (topic == TopicNumber(HelpTopic::HelpIndex)) return HelpIndexHtml(folder);
  return TopicNote(topic, "There is no help page for this topic.");
}

HelpWindow::HelpWindow(std::string helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(helpFolder)), browser_(new HelpBrowser(folder_, this)) {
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
  const QString html = HelpPageHtml(folder_, topic);
  browser_->ShowPage(html);
  const QString title = TitleOf(html);
  setWindowTitle("QUORVEL Help - " + (title.isEmpty() ? QString::number(topic) : title));
}

}  // namespace qv
