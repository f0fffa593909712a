#pragma once
// The program's help: our own pages, data/program/help/<topic>.html in the program folder, shown
// in one help window and reached by the topic numbers the windows use.
#include <QWidget>

#include <string>

namespace qv {

class HelpBrowser;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(std::string helpFolder, QWidget* parent = nullptr);
  void ShowTopic(int topic);

 private:
  std::string folder_;
  HelpBrowser* browser_;
};

// The page of a topic: its file's text, or a short note when the topic has no page.
QString HelpPageHtml(const std::string& helpFolder, int topic);

}  // namespace qv
