#include "addons/addon_downloads.h"
#include "online/club/club_pages.h"
#include "shell/main_window/main_window.h"
#include "shell/menu/menu_media.h"

// The radio, the music player and the tune, once the settings are read.
namespace brisknot::shell {

void TForm1::StartMenuMedia() {
  MenuMedia::Hooks hooks{
      NoticeOverWindow(),
      [this](const QString& text) { context_.dialogs.ShowError(this, text); },
      [this] {
        // Between the fifth member's button and the window's bottom, left of "New Player".
        const QRect newPlayer = screens_.menu->NewPlayerButton()->geometry();
        const int top = screens_.menu->MemberButton(5)->geometry().bottom();
        return QRect(newPlayer.left() - 260, top, 260, height() - top);
      },
      [this] { return pictures_.scale.k; },
      [this](std::string_view effect) { context_.sounds.PlayEffect(effect); }};
  started_.media = std::make_unique<MenuMedia>(*this, context_.store, context_.sources, context_.programFolder.parent_path(), std::move(hooks));
  context_.media = started_.media.get();
  if (started_.downloads) {
    connect(started_.downloads, &addons::AddonDownloads::Finished, started_.media.get(), [this] { started_.media->PrepareRadio(); });
  }
  // After the first paint: the intro never waits for the playlist.
  QTimer::singleShot(0, this, [this] {
    club::ClubLink& link = started_.club->link();
    started_.media->StartUp(club::HttpBase(link.addresses()), club::FetchPage(link, link.addresses().playlist));
  });
}

}  // namespace brisknot::shell
