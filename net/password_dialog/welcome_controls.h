#pragma once

// The labels and boxes of the welcome dialog, in its fonts.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace brisknot::net {

inline const QColor kWelcomeLabelColour(0x00, 0x00, 0xFF);
inline const QColor kWelcomeErrorColour(0xFF, 0x00, 0x00);

inline constexpr int kWelcomeLabelPixels = 20;
inline constexpr int kWelcomeLabelHeight = 24;
inline constexpr int kWelcomeLabelRight = 236;  // the right column's controls start at x 240

// A label from `at` to the right column, the room it has beside the other controls.
QLabel* MakeWelcomeLabel(QWidget* parent, const QString& text, QPoint at, const QColor& colour);
// One font size for the whole column of labels: the largest at which each
// label's text fits its room.
void FitLabelColumn(const std::vector<QLabel*>& labels);
// `pixels` is the bold serif size of the typed text; secret boxes show "#".
QLineEdit* MakeWelcomeEdit(QWidget* parent, const char* name, QRect geometry, int maxLength, int pixels,
                           bool secret = false);

}  // namespace brisknot::net
