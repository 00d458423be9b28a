#pragma once

#include <QColor>
#include <QImage>

#include <vector>

namespace brisknot::main_window {

// The menu's news and chat sirens: a beacon whose light turns while it has
// something to tell, and the panel they stand on in the large menus.
inline constexpr QSize kSirenSize{30, 33};
inline constexpr QSize kBulletinPanelSize{220, 125};

// The beacon's frames; the first one is the still beacon.
std::vector<QImage> SirenFrames(const QColor& light);
// The shelf with a newspaper over the news siren and a speech bubble over the chat's.
QImage BulletinPanel();

}  // namespace brisknot::main_window
