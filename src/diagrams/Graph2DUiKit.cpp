#include "diagrams/Graph2DUiKit.h"

#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {
namespace {

// Tabs at the side draw their captions level, as tabs on top do, and take the room that needs.
class LevelSideTabs : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_TabBarTab) s.transpose();
    return s;
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_TabBarTabLabel)
      if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
        QStyleOptionTab level(*tab);
        level.shape = QTabBar::RoundedNorth;
        QProxyStyle::drawControl(element, &level, painter, widget);
        return;
      }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

QBoxLayout* PageLayout(QWidget* page) {
  if (auto* existing = qobject_cast<QBoxLayout*>(page->layout())) return existing;
  return new QVBoxLayout(page);
}

void OptionGroup::Check(int index) const {
  if (index >= 0 && index < static_cast<int>(options.size()))
    options[static_cast<std::size_t>(index)]->setChecked(true);
}

OptionGroup Options(QWidget* parent, const QString& caption, const char* name,
                    std::initializer_list<const char*> captions, std::function<void(int)> clicked) {
  OptionGroup g;
  g.frame = new QGroupBox(caption, parent);
  g.group = new QButtonGroup(g.frame);
  auto* layout = new QVBoxLayout(g.frame);
  int i = 0;
  for (const char* c : captions) {
    auto* option = Named(new QRadioButton(c, g.frame), Indexed(name, i));
    g.group->addButton(option, i++);
    layout->addWidget(option);
    g.options.push_back(option);
  }
  QObject::connect(g.group, &QButtonGroup::idClicked, g.frame, std::move(clicked));
  return g;
}

QSpinBox* ArrowBox(QWidget* parent, const QString& name, int min, int max, int step, std::function<void(int)> changed) {
  auto* box = Named(new QSpinBox(parent), name);
  box->setRange(min, max);
  box->setSingleStep(step);
  box->setKeyboardTracking(false);
  QObject::connect(box, &QSpinBox::valueChanged, box, std::move(changed));
  return box;
}

void SetArrowBox(QSpinBox* box, int min, int max, int value) {
  const QSignalBlocker quiet(box);
  box->setRange(min, max);
  box->setValue(value);
}

void ListPagesAtTheSide(QTabWidget* tabs) {
  tabs->setTabPosition(QTabWidget::West);
  auto* style = new LevelSideTabs;
  style->setParent(tabs);
  tabs->tabBar()->setStyle(style);
  tabs->setUsesScrollButtons(false);
  tabs->setMinimumHeight(tabs->tabBar()->sizeHint().height());
}

std::string BoxText(const QLineEdit* box) { return ToAnsi(box->text()); }

QPushButton* SwatchButton(QWidget* parent, const QString& caption, const QString& name, std::function<void()> clicked) {
  QPushButton* b = NamedButton(caption, name, parent);
  QObject::connect(b, &QPushButton::clicked, b, std::move(clicked));
  return b;
}

}  // namespace qv
