#include "media/radio_window/radio_window.h"
#include "resources/runtime/library_search.h"
#include "settings/addon_download/addon_fetch.h"
#include "online/club/club_pages.h"
#include "settings/addon_download/addon_downloads.h"
#include "table/main_window/main_window.h"
#include "table/main_window/menu_media.h"
#include "ui/text/word_text.h"

namespace brisknot::main_window {
namespace {

// The list is small: a server that cannot send it in seconds is not waited for.
const addons::FetchLimits kListFetchLimits{std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)};

}  // namespace

void MenuMedia::PrepareRadio() {
  const bool pictures = resources::OpenLibrary(resources::AddOnLibrary::kRadio02, sources_.libraryFolders).has_value();
  const bool fromServer = store_.Get().radioListFromServer;
  // The server's list is fetched once a run, never while a station plays.
  if (fromServer && !serverListFetched_ && !radio_.IsPlaying() && !clubBase_.empty()) {
    // The club serves the list under the name it has on disk; here it is kept as the server's.
    const std::string url = clubBase_ + "/downloads/progr/cards/" + radio::kDiskListFile;
    serverListFetched_ = addons::FetchToFile(url, familyFolder_ / radio::kServerListFile, kListFetchLimits,
                                             [](const QByteArray& bytes) { return !bytes.isEmpty(); }, {})
                             .ok;
  }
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

namespace {

// The club's base address, "http://host:port", from its playlist's address.
std::string ClubBase(const club::ClubAddresses& addresses) {
  return QUrl(QString::fromStdString(addresses.playlist)).adjusted(QUrl::RemovePath).toString().toStdString();
}

}  // namespace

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
    media_->StartUp(ClubBase(link.addresses()), club::FetchPage(link, link.addresses().playlist));
  });
}

}  // namespace brisknot::main_window
