#include "shell/main_window/main_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/codepage.h"
#include "settings/inifile/settings_reader.h"
#include "settings/inifile/settings_writer.h"
#include "settings/inifile/side_settings.h"
#include "settings/words/words.h"
#include "ui/text/word_text.h"
#include "club_files/initial_club.h"
#include "table/game_table/deal_counter_hint.h"
#include "shell/matches/computer_level.h"
#include "shell/openings/opening_table.h"
#include "shell/menu/look_settings.h"
#include "shell/matches/match_record.h"
#include "resources/runtime/builtin_set.h"
#include "shell/menu/member_labels.h"
#include "shell/menu/menu_bulletins.h"
#include "shell/menu/title_colour.h"
#include "ui/click_effect/click_effect.h"

namespace brisknot::shell {
namespace {

using words::MessageId;

}  // namespace

// The engine runs and stops the play timer of the match at the table.
class TForm1::TimerLink : public engine::TableView {
 public:
  explicit TimerLink(const std::unique_ptr<Match>& match) : match_(match) {}
  void SetPlayTimerRunning(bool running) override {
    if (match_) match_->SetPlayTimerRunning(running);
  }

 private:
  const std::unique_ptr<Match>& match_;
};

TForm1::TForm1(std::filesystem::path programFolder, settings::SettingsStore& settings, media::SoundOutput& sounds,
               WindowDialogs& dialogs, resources::ResourceSources sources, QWidget* parent)
    : QWidget(parent),
      programFolder_(std::move(programFolder)),
      sounds_(sounds),
      dialogs_(dialogs),
      sources_(std::move(sources)),
      store_(settings),
      context_{*this, store_, sources_, dialogs_, sounds_, programFolder_},
      timerLink_(std::make_unique<TimerLink>(match_)) {
  context_.touchEffect = [this] { TouchEffect(); };
  context_.downloads = [this] { return DownloadServices(); };
  context_.writeSettings = [this] { WriteSettingsNow(); };
  context_.startRelayMatch = [this](RelayStart start) { StartRelayMatch(std::move(start)); };
  setWindowTitle(ui::WordText(MessageId::ProductTitle));
  // The intro opens at the screen's corner; the chosen size is centred after it.
  move(0, 0);
  setFixedSize(client_);
  setAutoFillBackground(true);
  setPalette(QPalette(QColor(0xC0C0C0)));
  menu_ = new MenuScreen(this);
  table_ = new table::TableScreen(sounds_, this);
  view_.Add(table_->events());
  view_.Add(*timerLink_);
  recording_ = std::make_unique<DealRecording>(*this, programFolder_, store_, NoticeOverWindow());
  view_.Add(*recording_);
  BuildLanControls();
  hint_ = std::make_unique<MoveHint>(*table_, [this]() -> const engine::Game* {
    const bool hintable = screen_ == Screen::kTable && match_ && match_->seated().slot != kRatedSlot;
    return hintable ? &match_->game() : nullptr;
  });
  menu_->hide();
  table_->hide();
  BuildPopup();
  connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(table_, &table::TableScreen::ExitToMenuPressed, this, &TForm1::FinishMatch);
  connect(menu_, &MenuScreen::MemberClicked, this, &TForm1::ChooseMember);
  connect(menu_, &MenuScreen::ActionChosen, this, &TForm1::OnMenuAction);
  connect(&store_, &settings::SettingsStore::Changed, this, &TForm1::OnSettingsChanged);
}

void TForm1::OnSettingsChanged(const settings::Settings& before) {
  // The intro shows none of them; its end lays out the menu from the settings.
  if (refreshing_ || screen_ == Screen::kIntro || !LookDiffers(before, settings())) return;
  refreshing_ = true;
  if (before.ownMouseCursor != settings().ownMouseCursor) WearCursors();
  if (PicturesDiffer(before, settings())) ApplyWindowSize();
  if (screen_ == Screen::kMenu) {
    EnterMenu();
  } else if (match_) {
    table_->Arrange(BuildTableLook(match_->seated()));
    PlaceChatLine();
  }
  refreshing_ = false;
}

void TForm1::OnMenuAction(MenuAction action) {
  if (const Opening opening = MenuOpening(action)) {
    opening(context_);
    return;
  }
  switch (action) {
    case MenuAction::kNewPlayer:
      ChooseMember(kNewPlayerSlot);
      return;
    case MenuAction::kExit:
      TouchEffect();
      close();
      return;
    case MenuAction::kViewMode:
      TouchEffect();
      store_.Change([](settings::Settings& s) {
        const bool scores = s.clubTableMode == settings::ClubTableMode::kScores;
        s.clubTableMode = scores ? settings::ClubTableMode::kRatings : settings::ClubTableMode::kScores;
      });
      return;
    case MenuAction::kTitleColour:
      store_.Change([](settings::Settings& s) { s.titleColour = NextTitleColourStyle(s.titleColour); });
      return;
    default:
      // The windows behind the other icons come later; the click is heard.
      TouchEffect();
      return;
  }
}

TForm1::~TForm1() = default;

bool TForm1::StartUp() {
  settings::Settings read =
      settings::ReadSettings(programFolder_ / kSettingsFileName, store_.BuiltInAddresses()).settings;
  settings::ReadSideSettings(programFolder_ / settings::kSideSettingsFileName, read);
  store_.Set(read);
  if (auto language = words::LanguageFromIndex(settings().language)) words::SetCurrentLanguage(*language);
  if (IsFirstStart(programFolder_)) club_files::InstallInitialClubFiles(programFolder_);
  clubs_ = CheckClubFilesAtStart(programFolder_);
  if (clubs_.message) dialogs_.ShowError(this, QString::fromStdString(*clubs_.message));
  if (!clubs_.mayGoOn) return false;
  mayWriteSettings_ = true;
  WearCursors();
  if (clubs_.russianFlag) {
    store_.Change([](settings::Settings& s) { s.language = int(words::Language::Russian); });
    words::SetCurrentLanguage(words::Language::Russian);
  }
  intro_ = new IntroScreen(ui::WordText(MessageId::ProductTitle), this);
  connect(intro_, &IntroScreen::Finished, this, &TForm1::EndIntro);
  intro_->show();
  intro_->setFocus();
  setWindowTitle(ui::WordText(MessageId::ProductTitle));
  BuildPopup();
  timer1_.start(kMenuInterval);
  // After the first paint: the intro never waits for the club.
  const std::filesystem::path family = programFolder_.parent_path();
  club::ClubAddresses club = club::WithStoredServices(club::ChooseClubAddresses(family),
                                                      settings().worldTopTenAddress, settings().statisticsAddress);
  clubSession_ = std::make_unique<ClubSession>(std::move(club), family, &cursors_->Wait(), menu_);
  context_.club = clubSession_.get();
  QTimer::singleShot(0, this, [this] { clubSession_->Start(); });
  StartBulletins();
  StartMenuMedia();
  return true;
}

void TForm1::ApplyWindowSize() {
  const layout::ClientSize screen = AvailableScreenSize();
  const int size = layout::FittingWindowSize(int(settings().windowSize), screen);
  store_.Change([size](settings::Settings& s) { s.windowSize = settings::WindowSize(size); });
  scale_ = layout::ScaleForWindowSize(size, screen);
  const auto fixed = layout::FixedClientSize(size);
  client_ = fixed ? QSize(fixed->width, fixed->height) : QSize(screen.width, screen.height);
  setFixedSize(client_);
  if (size == layout::kFullScreen) {
    showFullScreen();
  } else if (isFullScreen()) {
    showNormal();
  }
  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    const QRect area = primary->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  LoadPictures();
}

void TForm1::LoadPictures() {
  const bool sizeOne = scale_.k < 1.3 && int(settings().windowSize) == 1;
  const resources::BackgroundChoice choice{settings().backgroundDesign, settings().backgroundColour,
                                           settings().mainMenuDesign == settings::Design::kDecorated, sizeOne,
                                           client_};
  const resources::BackgroundOutcome outcome = resources::LoadBackground(choice, sources_, background_);
  plainBackground_ = {QImage(), background_.windowColour};
  cardsDesign_ = outcome.cardsDesign;
  const table::TableLook look = BuildTableLook(SeatedMember{});
  const resources::LoadOutcome faces = resources::LoadDeck(settings().cardFaceSet, look.picture_set, sources_, cards_);
  const resources::LoadOutcome backs =
      resources::LoadBacks(settings().backDesign, look.picture_set, look.card_shape, sources_, cards_);
  // What could not be loaded falls back, and the settings say what is shown:
  // a missing library is named once, for the choice that needed it.
  store_.Change([&](settings::Settings& s) {
    s.backgroundDesign = outcome.style;
    s.backgroundColour = outcome.colour;
    if (outcome.onlineGraphicsMissing) s.mainMenuDesign = settings::Design::kCustomisable;
    s.cardFaceSet = faces.setting;
    s.backDesign = backs.setting;
  });
  std::vector<std::string> missing = outcome.messages;
  for (const auto& message : {faces.message, backs.message})
    if (message) missing.push_back(*message);
  for (const std::string& message : missing) dialogs_.ShowNotice(this, QString::fromStdString(message));
}

void TForm1::EndIntro() {
  if (screen_ != Screen::kIntro) return;
  timer1_.stop();
  // The intro shows once: its pictures go before the menu's are loaded.
  intro_->hide();
  intro_->deleteLater();
  intro_ = nullptr;
  ApplyWindowSize();
  if (media_) media_->IntroEnded();
  EnterMenu();
  timer1_.start(kMenuInterval);
}

MenuLook TForm1::BuildMenuLook() const {
  MenuLook look;
  look.scale = scale_;
  look.client = client_;
  look.background = &background_;
  look.languageSuffix = QString::fromUtf8(words::InfoOf(words::CurrentLanguage()).pictureSuffix);
  look.networkMode = settings().networkPlay;
  look.cardsDesign = cardsDesign_;
  look.newStyleButtons = settings().newStyleButtons;
  look.animations = settings().animatedPictures;
  look.titleStyle = settings().titleColour;
  look.viewMode = int(settings().clubTableMode);
  look.members = MemberButtonCaptions(CurrentClubFile(), club_files::MemberListView(look.viewMode));
  look.handCursor = &cursors_->Hand();
  look.decor = TableFontRole(settings().decorativeFont);
  look.memberList = TableFontRole(int(settings().windowSize) == 1 ? settings().firstSpecialFont
                                                                   : settings().secondSpecialFont);
  return look;
}

table::TableLook TForm1::BuildTableLook(const SeatedMember& seated) const {
  table::TableLook look;
  look.scale = scale_;
  look.client = client_;
  look.cards = &cards_;
  look.background = RecordsDeals(settings()) ? &plainBackground_ : &background_;
  look.card_shape = resources::CardShape::kWide;
  // The pictures loaded are the ones the table draws its cards from.
  look.picture_set = table::ChooseCardMetrics(scale_, look.card_shape, int(settings().windowSize) == 1).set;
  look.card_flights = settings().cardFlights;
  look.flight_speed = settings().cardFlightSpeed;
  look.local_name = QString::fromStdString(platform::Cp1251ToUtf8(seated.name));
  const int matchCount = (seated.before ? seated.before->matchCount : 0) + 1;
  const auto level = seated.computer ? std::optional(LevelWord(*seated.computer)) : std::nullopt;
  look.deal_counter_hint = table::DealCounterHint(
      matchCount, kClubCycleMatches, settings().networkPlay ? table::SeriesKind::kSeries : table::SeriesKind::kNone,
      level);
  look.hand_cursor = &cursors_->Hand();
  look.decor = TableFontRole(settings().decorativeFont);
  look.serif = TableFontRole(settings().serifFont);
  return look;
}

void TForm1::EnterMenu() {
  const bool entering = screen_ != Screen::kMenu;
  timer1_.setInterval(kMenuInterval);
  SetMatchItemsEnabled(false);
  menu_->Build(BuildMenuLook());
  if (clubSession_) clubSession_->lamp().Place();
  ShowScreen(Screen::kMenu);
  if (media_) media_->MenuShown();
  ShowBulletins(entering);
}

void TForm1::ShowScreen(Screen screen) {
  screen_ = screen;
  context_.matchAtTable = screen == Screen::kTable ? match_.get() : nullptr;
  if (intro_) intro_->setVisible(screen == Screen::kIntro);
  menu_->setVisible(screen == Screen::kMenu);
  table_->setVisible(screen == Screen::kTable);
}

void TForm1::Timer1Timer() {
  switch (screen_) {
    case Screen::kIntro:
      if (intro_) intro_->IntroTick();
      break;
    case Screen::kMenu:
      menu_->MenuTick(timer1_.interval());
      if (bulletins_) bulletins_->MenuTick(timer1_.interval());
      break;
    case Screen::kTable:
      // The match at the table plays on its own timer.
      break;
  }
}

void TForm1::BuildPopup() {
  if (!popup_) {
    popup_ = new QMenu(this);
    for (const PopupItem& item : PopupItems()) {
      if (item.separatorBefore) popup_->addSeparator();
      QAction* entry = popup_->addAction(QString());
      connect(entry, &QAction::triggered, this, [this, action = item.action] { OnPopupAction(action); });
      popupEntries_.push_back(entry);
    }
  }
  for (size_t i = 0; i < PopupItems().size(); ++i) popupEntries_[i]->setText(ui::WordText(PopupItems()[i].caption));
  SetMatchItemsEnabled(screen_ == Screen::kTable);
}

void TForm1::SetMatchItemsEnabled(bool atTable) {
  // The intro's end enters the menu after it has hidden the intro.
  const bool intro = intro_ != nullptr && !intro_->isHidden();
  const PopupMoment moment = atTable ? PopupMoment::kTable : intro ? PopupMoment::kIntro : PopupMoment::kMenu;
  for (size_t i = 0; i < PopupItems().size(); ++i) {
    const bool offered = PopupItems()[i].action != PopupAction::kHint || hint_->Offered();
    popupEntries_[i]->setEnabled(PopupItemEnabled(PopupItems()[i], moment) && offered);
  }
}

std::function<void(const QString&)> TForm1::NoticeOverWindow() {
  return [this](const QString& text) { dialogs_.ShowNotice(this, text); };
}

void TForm1::OnPopupAction(PopupAction action) {
  if (const Opening opening = PopupOpening(action)) opening(context_);
  if (action == PopupAction::kExitToMenu) QuitToMenu();
  if (action == PopupAction::kChangeName) ChangeName();
  if (action == PopupAction::kHint) hint_->Show();
}

std::optional<options::AddonServices> TForm1::DownloadServices() {
  if (!addonDownloads_) return std::nullopt;
  return options::AddonServices{
      *addonDownloads_,
      [this](const char* sound) { sounds_.PlayEffect(sound); },
      [this] { TouchEffect(); },
      [this] { return cursors_ ? cursors_->Wait().Current() : QCursor(Qt::WaitCursor); },
  };
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) { popup_->popup(event->globalPos()); }

void TForm1::TouchEffect() {
  if (settings().buttonClickEffect) ui::PlayClickEffect(*this, sources_);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == chatSend_) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) reveal_.Reset();
    // The table keeps the flag, so that the hand stays face up through later redraws.
    if (event->type() == QEvent::KeyPress && reveal_.Type(static_cast<QKeyEvent*>(event)->text())) {
      table_->SetRevealOpponent(reveal_.revealed());
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (screen_ == Screen::kTable) {
    sounds_.PlayEffect("WOpenFo");
    const QString question = ui::WordText(MessageId::LeaveGameQuestion) + " " + ui::WordText(MessageId::AllDataWillBeLost);
    if (!AskWithTheLoopHeld(question)) {
      event->ignore();
      return;
    }
  }
  timer1_.stop();
  recording_->Finish();
  if (media_) media_->Closing();
  if (mayWriteSettings_ && !(settings::WriteSettings(programFolder_ / kSettingsFileName, settings()) &&
                             settings::WriteSideSettings(programFolder_ / settings::kSideSettingsFileName, settings()))) {
    dialogs_.ShowError(this, ui::WordText(MessageId::CannotSaveOptions));
  }
  if (screen_ == Screen::kTable) ForfeitRunningMatch();
  event->accept();
}

}  // namespace brisknot::shell
