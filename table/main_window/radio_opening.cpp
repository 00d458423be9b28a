#include "media/radio_window/radio_window.h"
#include "resources/runtime/library_search.h"
#include "online/club/club_pages.h"
#include "addons/addon_downloads.h"
#include "table/main_window/main_window.h"
#include "table/main_window/menu_media.h"
#include "ui/text/word_text.h"

namespace brisknot::main_window {

void MenuMedia::PrepareRadio() {
  // The server's list is fetched once a run, never while a station plays, and
  // off the window's thread: the window shows and paints whatever the club does.
  if (store_.Get().radioListFromServer && !serverListFetched_ && !radio_.IsPlaying() && !clubBase_.empty()) {
    // The club serves the list under the name it has on disk; here it is kept as the server's.
    addons::FetchRequest request{clubBase_ + "/downloads/progr/cards/" + radio::kDiskListFile,
                                 familyFolder_ / radio::kServerListFile,
                                 addons::AddonBounds(addons::Addon::kRadioList, addons::kStationListLimits),
                                 [](const QByteArray& bytes) { return !bytes.isEmpty(); }};
    listFetch_.Start(std::move(request), [this](const addons::FetchResult& result) {
      serverListFetched_ = result.ok;
      const bool wasPlaying = radio_.IsPlaying();
      PrepareRadioFromLists();
      // A list that comes after the intro lets the radio play on as the intro's end would have.
      if (!introShown_ && !wasPlaying && radio_.IsPlaying()) IntroEnded();
    });
  }
  PrepareRadioFromLists();
}

void MenuMedia::PrepareRadioFromLists() {
  const bool pictures = resources::OpenLibrary(resources::AddOnLibrary::kRadio02, sources_.libraryFolders).has_value();
  const bool fromServer = store_.Get().radioListFromServer;
  radio_.Prepare(pictures, fromServer ? radio::ListSource::kServer : radio::ListSource::kDisk, serverListFetched_);
}

void MenuMedia::OpenRadioWindow() {
  if (!radio_.IsAvailable()) {
    hooks_.effect("WWrongs");
    hooks_.notice(ui::WordText(words::MessageId::CannotFindPrefix) + radio::kDiskListFile + " + QelRadio02.dll");
    return;
  }
  hooks_.effect("WOpenFo");
  auto* window = new radio::TFormRadio(radio_, ui::DesignHost{store_, sources_, hooks_.notice}, &window_);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
}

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
  if (addonDownloads_) {
    connect(addonDownloads_, &addons::AddonDownloads::Finished, media_.get(), [this] { media_->PrepareRadio(); });
  }
  // After the first paint: the intro never waits for the playlist.
  QTimer::singleShot(0, this, [this] {
    club::ClubLink& link = clubSession_->link();
    media_->StartUp(club::HttpBase(link.addresses()), club::FetchPage(link, link.addresses().playlist));
  });
}

}  // namespace brisknot::main_window
