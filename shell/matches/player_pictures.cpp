#include "shell/matches/player_pictures.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "history/photos/opponent_picture.h"
#include "online/club/club_pages.h"
#include "platform/codepage.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::shell {

void SavePlayerPictures(club::ClubLink& link, const std::filesystem::path& historyFolder,
                        const std::array<PicturedPlayer, 2>& players) {
  for (const PicturedPlayer& player : players) {
    const auto nick = platform::Utf8ToCp1251(player.nick.toStdString());
    // A nick that cannot be converted, or that is empty, gets no picture.
    if (!nick || nick->empty()) continue;
    const QImage standIn = resources::DecodePicture(resources::BuiltInSet(), player.sex == 'M' ? "GAcNoM" : "GAcNoF");
    history::SaveOpponentPicture(historyFolder, player.nick, club::LoadPhoto(link, *nick), standIn);
  }
}

PlayerPictureHints::PlayerPictureHints(table::TableScreen& table, std::filesystem::path historyFolder,
                                       std::array<QString, 2> nicks)
    : table_(table), folder_(std::move(historyFolder)), nicks_(std::move(nicks)) {
  // The banners are the table's own pictures: their hints are asked of them.
  for (QWidget* element : table_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) element->installEventFilter(this);
}

bool PlayerPictureHints::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return false;
  const QPoint global = static_cast<QHelpEvent*>(event)->globalPos();
  const QPoint at = table_.mapFromGlobal(global);
  for (std::size_t seat = 0; seat < nicks_.size(); ++seat) {
    if (!table_.Layout().names[seat].contains(at)) continue;
    const auto picture = history::OpponentPicturePath(folder_, nicks_[seat]);
    // Returning false lets the widget show its own tooltip when no picture file exists.
    if (!picture || !std::filesystem::exists(*picture)) return false;
    QToolTip::showText(global, QString("<img src=\"%1\">").arg(QString::fromStdString(picture->string()).toHtmlEscaped()),
                       static_cast<QWidget*>(watched));
    // Returning true consumes the event, so no other tooltip replaces the picture.
    return true;
  }
  return false;
}

}  // namespace brisknot::shell
