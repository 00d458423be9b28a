#pragma once

// The labels and boxes of the welcome dialog, in its fonts.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace brisknot::net {

inline const QColor kWelcomeLabelColour(0x00, 0x00, 0xFF);
inline const QColor kWelcomeErrorColour(0xFF, 0x00, 0x00);

QLabel* MakeWelcomeLabel(QWidget* parent, const QString& text, QPoint at, const QColor& colour, int pixels);
// `pixels` is the bold serif size of the typed text; secret boxes show "#".
QLineEdit* MakeWelcomeEdit(QWidget* parent, const char* name, QRect geometry, int maxLength, int pixels,
                           bool secret = false);

}  // namespace brisknot::net
