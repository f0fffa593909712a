#pragma once
// What the toolkit shows of a label's or a tooltip's text: the text itself, or, where the toolkit
// reads it as markup, the text that markup lays out. A text from a file is shown as written when
// what is shown is the text (a label) or the text the window gave the kit to show (a tooltip).
#include "common/gui/WindowKit.h"
#include "support/CompletingBoxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTextDocument>
#include <QToolTip>

#include <string>
#include <vector>

namespace qv::test {

// The text a label of this text and format lays out: markup read where the label reads it.
inline QString LaidOut(const QString& text, Qt::TextFormat format) {
  const bool markup = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
  if (!markup) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

// The text the toolkit's own tooltip shows for `tip` of `widget`: the tooltip is shown, and its
// label read as it lays its text out.
inline QString ShownTip(QWidget* widget, const QString& tip) {
  QToolTip::showText(widget->mapToGlobal(QPoint(0, 0)), tip, widget);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* label = qobject_cast<QLabel*>(top);
    if (label && label->objectName() == "qtooltip_label" && label->isVisible())
      return LaidOut(label->text(), label->textFormat());
  }
  return {};
}

// What a menu item or a button shows of its caption: "&&" as "&", any other "&" left out (it
// marks the key that chooses the item).
inline QString CaptionShown(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

struct TextsShown {
  int labels = 0;                         // labels looked at
  QStringList tips;                       // the tooltips' texts as shown
  std::vector<std::string> notAsWritten;  // where and what, for the failure message
};

// Every label and every tooltip of every window there is (a widget's, an item's of a list or a
// table, a tab's): a label shows its text, a tooltip the text the kit was given (as it is when its
// text holds no markup, or as the kit's PlainTip made it of the text shown).
inline TextsShown LookAtEveryText() {
  TextsShown seen;
  const auto note = [&](QWidget* w, const char* what, const QString& text, const QString& shown) {
    seen.notAsWritten.push_back(WidgetPath(w) + " " + what + " \"" + text.toStdString() + "\" shows \"" +
                                shown.toStdString() + "\"");
  };
  const auto tip = [&](QWidget* w, const QString& text) {
    if (text.isEmpty()) return;
    const QString shown = ShownTip(w, text);
    seen.tips.push_back(shown);
    if (shown != text && PlainTip(shown) != text) note(w, "tooltip", text, shown);
  };
  const QList<QWidget*> widgets = QApplication::allWidgets();
  for (QWidget* w : widgets) {
    if (w->objectName() == "qtooltip_label") continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      ++seen.labels;
      const QString shown = LaidOut(label->text(), label->textFormat());
      if (shown != label->text())
        note(w, "label", label->text(), shown);
      else if (label->textFormat() != Qt::PlainText)
        note(w, "label (would read markup)", label->text(), shown);
    }
    tip(w, w->toolTip());
    if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int t = 0; t < tabs->count(); ++t) tip(w, tabs->tabToolTip(t));
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
      const QAbstractItemModel* model = view->model();
      for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
          tip(view->viewport(), model->index(r, c, view->rootIndex()).data(Qt::ToolTipRole).toString());
    }
  }
  QToolTip::hideText();
  return seen;
}

}  // namespace qv::test
