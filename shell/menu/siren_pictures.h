#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace brisknot::shell {

// The menu's news and chat sirens, from the built-in set: a beacon whose light
// turns while it has something to tell, and the panel they stand on in the
// large menus.
inline constexpr QSize kSirenSize{30, 33};
inline constexpr QSize kBulletinPanelSize{220, 125};
inline constexpr const char* kNewsSiren = "GSirenaB";
inline constexpr const char* kChatSiren = "GSirenaR";

// The frames of a siren's animation; the first one is the still beacon.
std::vector<QImage> SirenFrames(const QString& picture);
// The shelf with a newspaper over the news siren and a speech bubble over the chat's.
QImage BulletinPanel();

}  // namespace brisknot::shell
