#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class QLabel;
class QWidget;

namespace brisknot::ui {

// A label for a text that came from a club, a peer or a file. A QLabel takes
// anything that looks like markup for markup; this one shows the text as it is.
QLabel* PlainLabel(QWidget* parent, const QString& text = {});

// The address a member gave, when a browser may be handed it: http or https
// only, never a local file or another program's scheme.
std::optional<QUrl> WebAddress(const QString& text);

}  // namespace brisknot::ui
