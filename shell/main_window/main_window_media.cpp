#include "addons/addon_downloads.h"
#include "online/club/club_pages.h"
#include "shell/main_window/main_window.h"
#include "shell/menu/menu_media.h"

// The radio, the music player and the tune, once the settings are read.
namespace brisknot::shell {

void TForm1::StartMenuMedia() {
  MenuMedia::Hooks hooks{
      NoticeOverWindow(),
      [this](const QString& text) { dialogs_.ShowError(this, text); },
      [this] {
        // Between the fifth member's button and the window's bottom, left of "New Player".
        const QRect newPlayer = menu_->NewPlayerButton()->geometry();
        const int top = menu_->MemberButton(5)->geometry().bottom();
        return QRect(newPlayer.left() - 260, top, 260, height() - top);
      },
      [this] { return scale_.k; },
      [this](std::string_view effect) { sounds_.PlayEffect(effect); }};
  media_ = std::make_unique<MenuMedia>(*this, store_, sources_, programFolder_.parent_path(), std::move(hooks));
  context_.media = media_.get();
  if (addonDownloads_) {
    connect(addonDownloads_, &addons::AddonDownloads::Finished, media_.get(), [this] { media_->PrepareRadio(); });
  }
  // After the first paint: the intro never waits for the playlist.
  QTimer::singleShot(0, this, [this] {
    club::ClubLink& link = clubSession_->link();
    media_->StartUp(club::HttpBase(link.addresses()), club::FetchPage(link, link.addresses().playlist));
  });
}

}  // namespace brisknot::shell
