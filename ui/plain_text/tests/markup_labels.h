#pragma once

#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

#include <string>

// What a hostile member puts in every field he can, and how a window is
// checked for having shown it as markup.
namespace brisknot::ui::testing {

inline const QString kHeadingMarkup = "<h1>X</h1>";
inline const QString kRedMarkup = "<font color=red>R</font>";

// The labels under `window` that would draw their text as markup, one
// "name: text" line each; empty when there is none.
inline std::string LabelsRenderingMarkup(const QWidget& window) {
  QStringList rendering;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    const Qt::TextFormat format = label->textFormat();
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
      rendering << label->objectName() + ": " + label->text();
    }
  }
  return rendering.join('\n').toStdString();
}

}  // namespace brisknot::ui::testing
