#pragma once
// Small builders the furniture's pages and panels share: a page's layout, a framed group of
// option buttons that report the index clicked, arrow boxes with their range and step, and the
// colour button.
#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace qv {

// The pages of the design panel's tab control, in their order.
enum DesignPage {
  kGridPage = 0,
  kFramePage = 1,
  kAreaColourPage = 2,
  kBordersPage = 3,
  kLegendPage = 4,
  kAxCoordinatesPage = 5,
  kScalingPage = 6,
  kOriginPage = 7,
  kNumberingPage = 8,
  kCurveLabelPage = 9,
  kLogPage = 10,
  kMarkersPage = 11
};

// The layout of a design page, made on first use: several parts may add to one page.
QBoxLayout* PageLayout(QWidget* page);

// A framed group of option buttons named name(0), name(1), ...; `clicked` gets the index the user
// clicks (setting a button from code reports nothing).
struct OptionGroup {
  QGroupBox* frame = nullptr;
  QButtonGroup* group = nullptr;
  std::vector<QRadioButton*> options;
  void Check(int index) const;
};
OptionGroup Options(QWidget* parent, const QString& caption, const char* name,
                    std::initializer_list<const char*> captions, std::function<void(int)> clicked);

// An arrow box (the arrow bars of the design): its range and step; `changed` gets the value the
// user sets (setting it from code reports nothing).
QSpinBox* ArrowBox(QWidget* parent, const QString& name, int min, int max, int step, std::function<void(int)> changed);
// Sets a box's range and value from code without reporting it.
void SetArrowBox(QSpinBox* box, int min, int max, int value);

// The design panel's pages listed down its left side, their captions level, so that all twelve
// show at once.
void ListPagesAtTheSide(QTabWidget* tabs);

// The text of a box, as the logic takes texts.
std::string BoxText(const QLineEdit* box);

// A colour button: `clicked` runs when it is pressed.
QPushButton* SwatchButton(QWidget* parent, const QString& caption, const QString& name, std::function<void()> clicked);

}  // namespace qv
