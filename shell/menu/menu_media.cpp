/*
 * Runs the menu's music: the internet radio with its picture, the music player with its three
 * buttons, and the menu tune. The constructor connects the picture, buttons, radio, player and
 * settings store to their handlers and watches the window for resizes; radio and player open their
 * streams through the one audio library. StartUp comes after the settings are read: it prepares
 * the tune file, loops it while TuneWanted holds, then prepares the radio and the playlist.
 * IntroEnded, MenuShown and DealStarting change introShown_ and menuShown_, which TuneWanted and
 * Relayout both read.
 */
#include "shell/menu/menu_media.h"

#include <QEvent>
#include <QRandomGenerator>

#include "media/midi/fluid_tune_player.h"
#include "media/midi/tune_file.h"
#include "media/music_player/playlist.h"
#include "resources/runtime/library_search.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {
namespace {

using words::MessageId;

// The radio picture shows from this scale on, the music buttons from this.
constexpr double kRadioPictureScale = 1.6;
// The music buttons stand 65 pixels apart from x = 10, so at 10, 75 and 140.
constexpr double kMusicButtonsScale = 1.5;
constexpr int kButtonStep = 65;

// A picture missing from the sources comes back as a null QImage rather than an error.
QImage BuiltIn(const resources::ResourceSources& sources, const char* name) {
  return resources::LoadLibraryPicture(name, std::nullopt, sources).value_or(QImage());
}

RadioPicture::Pictures RadioPictures(const resources::ResourceSources& sources) {
  return {BuiltIn(sources, "GPolkaNw"),
          BuiltIn(sources, "GRadioA"),
          {BuiltIn(sources, "GRadioB"), BuiltIn(sources, "GRadioR"), BuiltIn(sources, "GRadioG")}};
}

}  // namespace

// audio_ is declared before radio_ and player_, so it is built first; the picture and buttons have
// the window as parent.
MenuMedia::MenuMedia(QWidget& window, settings::SettingsStore& store, const resources::ResourceSources& sources,
                     std::filesystem::path familyFolder, Hooks hooks)
    : QObject(&window),
      window_(window),
      store_(store),
      sources_(sources),
      familyFolder_(std::move(familyFolder)),
      hooks_(std::move(hooks)),
      radio_([this](const QUrl& address) { return audio_.OpenStream(address); }, familyFolder_,
             radio::DefaultRadioState("http://127.0.0.1:8090")),
      player_([this](const QUrl& address) { return audio_.OpenStream(address); },
              [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); }),
      tune_(midi::FluidSynthPlayer(std::make_shared<midi::FluidTunePlayer>(midi::DefaultSoundfont())),
            midi::TuneFilePath()),
      picture_(new RadioPicture(RadioPictures(sources), &window)),
      buttons_{new MusicButton("MusicPlay", &window), new MusicButton("MusicNext", &window),
               new MusicButton("MusicVolume", &window)} {
  // Hidden until Relayout decides from the scale and the moment.
  picture_->hide();
  for (MusicButton* button : buttons_) button->hide();
  // The play button gets no fixed picture: ShowPlayerState sets it from the player's state, first
  // at the end of this constructor.
  buttons_[1]->SetPicture(BuiltIn(sources, "MP_Next"));
  buttons_[2]->SetPicture(BuiltIn(sources, "MP_Volume"));
  connect(picture_, &RadioPicture::Toggle, this, &MenuMedia::ToggleRadio);
  connect(picture_, &RadioPicture::OpenWindow, this, &MenuMedia::OpenRadioWindow);
  connect(buttons_[0], &QAbstractButton::clicked, &player_, &music::MusicPlayer::PlayPause);
  connect(buttons_[1], &QAbstractButton::clicked, &player_, &music::MusicPlayer::Next);
  // The player gets the x of the volume button's last click.
  connect(buttons_[2], &QAbstractButton::clicked, this, [this] { player_.ClickVolume(buttons_[2]->lastClick().x()); });
  connect(&radio_, &radio::Radio::Changed, this, &MenuMedia::ShowRadioState);
  connect(&player_, &music::MusicPlayer::Changed, this, &MenuMedia::ShowPlayerState);
  connect(&store_, &settings::SettingsStore::Changed, this, &MenuMedia::OnSettingsChanged);
  // Every resize of the window reaches eventFilter and lays the pictures and buttons out again.
  window_.installEventFilter(this);
  ShowPlayerState();
}

MenuMedia::~MenuMedia() = default;

void MenuMedia::StartUp(const std::string& clubBase, const std::optional<std::string>& playlistPage) {
  clubBase_ = clubBase;
  const std::optional<QByteArray> song = sources_.builtIn->Data("MidiSong");
  // With no built-in song an empty string is prepared; a failed prepare shows an error box but
  // start-up goes on.
  if (!tune_.Prepare(song ? song->toStdString() : std::string())) {
    hooks_.errorBox(ui::WordText(MessageId::CannotCreateMusicFile));
  }
  tune_.LoopWhile([this] { return TuneWanted(); });
  // introShown_ starts true, so with the music switch on the tune starts here, during the intro.
  if (TuneWanted()) tune_.Play();
  PrepareRadio();
  // Entries of the playlist page are read against the club's music folder.
  if (playlistPage) player_.SetPlaylist(music::ReadPlaylist(*playlistPage, QString::fromStdString(clubBase) + "/musik/"));
  Relayout();
}

bool MenuMedia::TuneWanted() const { return store_.Get().musicOn && (introShown_ || menuShown_); }

void MenuMedia::IntroEnded() {
  introShown_ = false;
  if (radio_.IsPlaying()) {
    // The radio plays on from the last run: the tune gives way to it.
    store_.Change([](settings::Settings& settings) { settings.musicOn = false; });
    tune_.Stop();
    radio_.Resume();
  }
  Relayout();
}

void MenuMedia::MenuShown() {
  menuShown_ = true;
  if (TuneWanted()) tune_.Play();
  Relayout();
}

// With menuShown_ false, TuneWanted fails, so the tune's loop does not start it again, and
// Relayout moves the buttons to the top left.
void MenuMedia::DealStarting() {
  menuShown_ = false;
  tune_.Stop();
  Relayout();
}

void MenuMedia::Closing() {
  tune_.Stop();
  tune_.RemoveFile();
  radio_.Save();
}

void MenuMedia::ToggleRadio() {
  if (!radio_.Toggle()) OpenRadioWindow();  // tells what is missing
}

void MenuMedia::OnSettingsChanged(const settings::Settings& before) {
  const settings::Settings& now = store_.Get();
  // Only a change of the music switch starts or stops the tune; other changes leave it as it is.
  if (now.musicOn != before.musicOn) {
    if (TuneWanted()) {
      tune_.Play();
    } else {
      tune_.Stop();
    }
  }
  // A change of the list's source prepares the radio again, which may start a fetch from the
  // server.
  if (now.radioListFromServer != before.radioListFromServer) PrepareRadio();
}

bool MenuMedia::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Resize) Relayout();
  // Always false, so the window still gets its own resize.
  return false;
}

void MenuMedia::Relayout() {
  const double scale = hooks_.scale();
  const QRect area = hooks_.radioArea();
  picture_->move(area.center().x() - picture_->width() / 2, area.center().y() - picture_->height() / 2);
  // The picture needs the menu and scale 1.6, the buttons only a used player, the intro's end and
  // 1.5: at 1.55 the buttons show without the picture.
  picture_->setVisible(menuShown_ && scale >= kRadioPictureScale);
  picture_->raise();
  const bool buttons = player_.IsUsed() && !introShown_ && scale >= kMusicButtonsScale;
  // Along the menu's bottom; at the table the own hand lies there, so the
  // buttons take the free top left corner.
  const int top = menuShown_ ? window_.height() - 70 : 10;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->move(10 + kButtonStep * int(i), top);
    buttons_[i]->setVisible(buttons);
    buttons_[i]->raise();
  }
}

void MenuMedia::ShowRadioState() {
  using Lamp = RadioPicture::Lamp;
  // Unavailable wins over playing, which wins over stopped.
  picture_->ShowLamp(!radio_.IsAvailable() ? Lamp::kUnavailable : radio_.IsPlaying() ? Lamp::kPlaying : Lamp::kStopped);
  picture_->setToolTip(ui::WordText(MessageId::QelInternetRadio) + ": " + radio_.State().stationName);
}

void MenuMedia::ShowPlayerState() {
  buttons_[0]->SetPicture(BuiltIn(sources_, player_.IsPlaying() ? "MP_Pause" : "MP_Play"));
  buttons_[0]->setToolTip(player_.Hint());
  buttons_[2]->SetNumber(player_.Volume());
}

}  // namespace brisknot::shell
