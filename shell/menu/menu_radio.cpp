#include "addons/addon_downloads.h"
#include "media/radio_window/radio_window.h"
#include "resources/runtime/library_search.h"
#include "shell/menu/menu_media.h"
#include "ui/text/word_text.h"

// The radio of the menu's music corner: its station lists and its window.
namespace brisknot::shell {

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

}  // namespace brisknot::shell
