/*
 * Implements the main window, which owns the intro, menu and table screens, the chat line, the
 * popup menu and the shared context that dialogs are opened with. The constructor wires the
 * screens, popup, timer and settings store to the window's handlers. StartUp reads the settings,
 * checks the club files and shows the intro. EndIntro then sizes the window, loads the pictures
 * and enters the menu. After that, settings changes and relabelling rebuild whichever screen is
 * shown, timer1_ drives the intro and menu animations, and closeEvent confirms leaving a match and
 * writes the settings.
 */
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

// LAN and rated matches are a series of one; a tournament game counts only its series.
table::SeriesKind SeriesOf(const SeatedMember& seated) {
  // The tournament slot is tested first, so a tournament seat never counts as a plain series even
  // against a human.
  if (seated.slot == kTournamentSlot) return table::SeriesKind::kTournament;
  // Any seat without a computer opponent counts as a series, as does the rated slot even against
  // the computer.
  if (seated.slot == kRatedSlot || !seated.computer) return table::SeriesKind::kSeries;
  return table::SeriesKind::kNone;
}

}  // namespace

TForm1::TForm1(std::filesystem::path programFolder, settings::SettingsStore& settings, media::SoundOutput& sounds,
               WindowDialogs& dialogs, resources::ResourceSources sources, QWidget* parent)
    : QWidget(parent),
      context_{*this, settings, std::move(sources), dialogs, sounds, std::move(programFolder)} {
  // These callbacks capture this and let dialogs holding the context reach the window without
  // depending on its class.
  context_.touchEffect = [this] { TouchEffect(); };
  context_.downloads = [this] { return DownloadServices(); };
  context_.writeSettings = [this] { WriteSettingsNow(); };
  // Dialogs see the running match only while the table is shown; from the menu or the intro they
  // get null.
  context_.matchAtTable = [this] { return screens_.shown == Screen::kTable ? match_.get() : nullptr; };
  context_.startRelayMatch = [this](RelayStart start) { StartRelayMatch(std::move(start)); };
  setWindowTitle(ui::WordText(MessageId::ProductTitle));
  // The intro opens at the screen's corner; the chosen size is centred after it.
  move(0, 0);
  setFixedSize(pictures_.client);
  setAutoFillBackground(true);
  setPalette(QPalette(QColor(0xC0C0C0)));
  screens_.menu = new MenuScreen(this);
  screens_.table = new table::TableScreen(context_.sounds, this);
  view_.Add(screens_.table->events());
  // DealRecording is handed a notice callback, so its messages appear over this window.
  recording_ = std::make_unique<DealRecording>(*this, context_.programFolder, context_.store, NoticeOverWindow());
  view_.Add(*recording_);
  chat_ = new ChatLine(*screens_.table);
  // The table keeps the flag, so that the hand stays face up through later redraws.
  connect(chat_, &ChatLine::RevealChanged, screens_.table, &table::TableScreen::SetRevealOpponent);
  // The hint gets a game only at the table, with a match running that is not in the rated slot;
  // otherwise null.
  hint_ = std::make_unique<MoveHint>(*screens_.table, [this]() -> const engine::Game* {
    const bool hintable = screens_.shown == Screen::kTable && match_ && match_->seated().slot != kRatedSlot;
    return hintable ? &match_->game() : nullptr;
  });
  screens_.menu->hide();
  screens_.table->hide();
  popup_ = new PopupMenu(this);
  connect(popup_, &PopupMenu::Chosen, this, &TForm1::OnPopupAction);
  // Starts with the menu-time popup items, since no match exists yet.
  SetMatchItemsEnabled(false);
  connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(screens_.table, &table::TableScreen::ExitToMenuPressed, this, &TForm1::FinishMatch);
  connect(screens_.table, &table::TableScreen::LeaveAsked, this, &TForm1::QuitToMenu);
  connect(screens_.table, &table::TableScreen::HelpAsked, this, [this] { OnPopupAction(PopupAction::kHelp); });
  connect(screens_.table, &table::TableScreen::CardClicked, this, [this](QPoint at) {
    if (this->settings().cardClickEffect) ui::PlayClickEffectAt(*this, screens_.table->mapTo(this, at), context_.sources);
  });
  connect(screens_.menu, &MenuScreen::MemberClicked, this, &TForm1::ChooseMember);
  connect(screens_.menu, &MenuScreen::ActionChosen, this, &TForm1::OnMenuAction);
  connect(&context_.store, &settings::SettingsStore::Changed, this, &TForm1::OnSettingsChanged);
  // The subscription is kept in relabel_, and Relabel runs for every scope the notification
  // carries.
  relabel_ = words::SubscribeToRelabel([this](words::RelabelScope) { Relabel(); });
}

void TForm1::Relabel() {
  setWindowTitle(ui::WordText(MessageId::ProductTitle));
  popup_->Relabel();
  if (screens_.shown == Screen::kMenu) {
    // Rebuilding the menu with EnterMenu lays out every caption again in the new language.
    EnterMenu();
  } else if (screens_.shown == Screen::kTable && match_) {
    screens_.table->Arrange(BuildTableLook(match_->seated()));
  }
}

void TForm1::OnSettingsChanged(const settings::Settings& before) {
  // The intro shows none of them; its end lays out the menu from the settings.
  if (refreshing_ || screens_.shown == Screen::kIntro || !LookDiffers(before, settings())) return;
  refreshing_ = true;
  if (before.ownMouseCursor != settings().ownMouseCursor) cursors_.Wear(settings().ownMouseCursor, *this, *chat_->line());
  // A changed window size or picture choice sizes the window again and reloads the pictures before
  // the screen is rebuilt from them.
  if (PicturesDiffer(before, settings())) ApplyWindowSize();
  if (screens_.shown == Screen::kMenu) {
    EnterMenu();
  } else if (match_) {
    screens_.table->Arrange(BuildTableLook(match_->seated()));
    chat_->Place(screens_.table->Layout().memo, pictures_.scale);
  }
  refreshing_ = false;
}

void TForm1::OnMenuAction(MenuAction action) {
  // Actions that open a window are tried first; the switch handles only those that MenuOpening
  // does not cover.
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
      // Toggles the club table between scores and ratings; the store's Changed signal is left to
      // bring the new view to the menu.
      context_.store.Change([](settings::Settings& s) {
        const bool scores = s.clubTableMode == settings::ClubTableMode::kScores;
        s.clubTableMode = scores ? settings::ClubTableMode::kRatings : settings::ClubTableMode::kScores;
      });
      return;
    case MenuAction::kTitleColour:
      // Unlike the other cases, this one plays no click effect.
      context_.store.Change([](settings::Settings& s) { s.titleColour = NextTitleColourStyle(s.titleColour); });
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
      settings::ReadSettings(context_.programFolder / kSettingsFileName, context_.store.BuiltInAddresses()).settings;
  settings::ReadSideSettings(context_.programFolder / settings::kSideSettingsFileName, read);
  context_.store.Set(read);
  // The language is applied before any text is built; an index that LanguageFromIndex rejects
  // leaves English.
  if (auto language = words::LanguageFromIndex(settings().language)) words::SetCurrentLanguage(*language);
  if (IsFirstStart(context_.programFolder)) club_files::InstallInitialClubFiles(context_.programFolder);
  clubs_ = CheckClubFilesAtStart(context_.programFolder);
  if (clubs_.message) context_.dialogs.ShowError(this, QString::fromStdString(*clubs_.message));
  // When the club files forbid going on, this returns false after the error is shown, before
  // cursors, screens or the timer are started.
  if (!clubs_.mayGoOn) return false;
  cursors_.Wear(settings().ownMouseCursor, *this, *chat_->line());
  // The Russian flag from the club check overrides the stored language, both in the settings and
  // in the current lookup language.
  if (clubs_.russianFlag) {
    context_.store.Change([](settings::Settings& s) { s.language = int(words::Language::Russian); });
    words::SetCurrentLanguage(words::Language::Russian);
  }
  // The intro is created after the language is settled, so its title is in the final language.
  screens_.intro = new IntroScreen(ui::WordText(MessageId::ProductTitle), this);
  connect(screens_.intro, &IntroScreen::Finished, this, &TForm1::EndIntro);
  screens_.intro->show();
  screens_.intro->setFocus();
  setWindowTitle(ui::WordText(MessageId::ProductTitle));
  popup_->Relabel();
  SetMatchItemsEnabled(false);
  timer1_.start(kMenuInterval);
  // After the first paint: the intro never waits for the club.
  const std::filesystem::path family = context_.programFolder.parent_path();
  club::ClubAddresses club = club::WithStoredServices(club::ChooseClubAddresses(family),
                                                      settings().worldTopTenAddress, settings().statisticsAddress);
  started_.club = std::make_unique<ClubSession>(std::move(club), family, &cursors_.game().Wait(), screens_.menu);
  context_.club = started_.club.get();
  started_.club->account().OnStateChanged([this](account::AccountState) { OnAccountStateChanged(); });
  // A zero-delay single shot runs Start from the event loop, once StartUp has returned.
  QTimer::singleShot(0, this, [this] { started_.club->Start(); });
  StartBulletins();
  StartMenuMedia();
  return true;
}

void TForm1::ApplyWindowSize() {
  // Qt measures screens in logical pixels: a dense screen offers the sizes
  // and the full screen of a plain screen of its logical size.
  const QScreen* shownOn = QWidget::screen();
  // Without a screen a 760 by 500 area is assumed, and it serves as both the work area and the
  // whole screen.
  const QRect work = shownOn ? shownOn->availableGeometry() : QRect(0, 0, 760, 500);
  const QRect whole = shownOn ? shownOn->geometry() : work;
  const int size = layout::FittingWindowSize(int(settings().windowSize), {work.width(), work.height()});
  // The store keeps the size that actually fits, which may differ from the one chosen, so the
  // settings match what is shown.
  context_.store.Change([size](settings::Settings& s) { s.windowSize = settings::WindowSize(size); });
  pictures_.scale = layout::ScaleForWindowSize(size, {whole.width(), whole.height()});
  const auto fixed = layout::FixedClientSize(size);
  pictures_.client = fixed ? QSize(fixed->width, fixed->height) : whole.size();
  pictures_.deviceRatio = shownOn ? shownOn->devicePixelRatio() : 1.0;
  if (size == layout::kFullScreen) {
    // The whole screen without a frame, over the panels: nothing of the
    // layout lies under a title bar or off the screen.
    setFixedSize(pictures_.client);
    setGeometry(whole);
    showFullScreen();
  } else {
    if (isFullScreen()) showNormal();
    setFixedSize(pictures_.client);
    // A window is centred in the work area: for example, a width of 800 in a 1920-wide area at x =
    // 0 gives x = 560.
    move(work.x() + (work.width() - width()) / 2, work.y() + (work.height() - height()) / 2);
  }
  // Pictures are loaded after the size is settled, because they are chosen for pictures_.client
  // and pictures_.scale.
  LoadPictures();
}

void TForm1::LoadPictures() {
  // Size-one pictures are used only for window size 1 at a scale below 1.3.
  const bool sizeOne = pictures_.scale.k < 1.3 && int(settings().windowSize) == 1;
  const resources::BackgroundChoice choice{settings().backgroundDesign, settings().backgroundColour,
                                           settings().mainMenuDesign == settings::Design::kDecorated, sizeOne,
                                           pictures_.client, pictures_.deviceRatio};
  const resources::BackgroundOutcome outcome = resources::LoadBackground(choice, context_.sources, pictures_.background);
  pictures_.cardsDesign = outcome.cardsDesign;
  const std::vector<std::string> tableMissing = LoadTableBackground(choice, outcome);
  // A default SeatedMember is enough here, because only the look's picture set and card shape are
  // used to load the cards.
  const table::TableLook look = BuildTableLook(SeatedMember{});
  const resources::LoadOutcome faces = resources::LoadDeck(settings().cardFaceSet, look.picture_set, context_.sources, pictures_.cards);
  const resources::LoadOutcome backs =
      resources::LoadBacks(settings().backDesign, look.picture_set, look.card_shape, context_.sources, pictures_.cards);
  // What could not be loaded falls back, and the settings say what is shown:
  // a missing library is named once, for the choice that needed it.
  context_.store.Change([&](settings::Settings& s) {
    s.backgroundDesign = outcome.style;
    s.backgroundColour = outcome.colour;
    if (outcome.onlineGraphicsMissing) s.mainMenuDesign = settings::Design::kCustomisable;
    if (!pictures_.tableCardsDesign) s.gameTableDesign = settings::Design::kCustomisable;
    s.cardFaceSet = faces.setting;
    s.backDesign = backs.setting;
  });
  std::vector<std::string> missing = outcome.messages;
  missing.insert(missing.end(), tableMissing.begin(), tableMissing.end());
  for (const auto& message : {faces.message, backs.message})
    if (message) missing.push_back(*message);
  for (const std::string& message : missing) context_.dialogs.ShowNotice(this, QString::fromStdString(message));
}

void TForm1::EndIntro() {
  // Returns at once unless the intro is shown, so a second Finished signal or timer tick cannot
  // rebuild the menu.
  if (screens_.shown != Screen::kIntro) return;
  timer1_.stop();
  // The intro shows once: its pictures go before the menu's are loaded.
  screens_.intro->hide();
  screens_.intro->deleteLater();
  screens_.intro = nullptr;
  ApplyWindowSize();
  if (started_.media) started_.media->IntroEnded();
  EnterMenu();
  // The timer is stopped while the window is resized and the menu is built, then started again
  // with the menu interval.
  timer1_.start(kMenuInterval);
}

MenuLook TForm1::BuildMenuLook() const {
  MenuLook look;
  look.scale = pictures_.scale;
  look.client = pictures_.client;
  look.background = &pictures_.background;
  look.languageSuffix = QString::fromUtf8(words::InfoOf(words::CurrentLanguage()).pictureSuffix);
  look.networkMode = settings().networkPlay;
  look.cardsDesign = pictures_.cardsDesign;
  look.newStyleButtons = settings().newStyleButtons;
  look.animations = settings().animatedPictures;
  look.titleStyle = settings().titleColour;
  look.viewMode = int(settings().clubTableMode);
  // The member captions come from the current club file in the view chosen by clubTableMode.
  look.members = MemberButtonCaptions(CurrentClubFile(), club_files::MemberListView(look.viewMode));
  look.handCursor = &cursors_.game().Hand();
  look.decor = TableFontRole(settings().decorativeFont);
  look.memberList = TableFontRole(int(settings().windowSize) == 1 ? settings().firstSpecialFont
                                                                   : settings().secondSpecialFont);
  return look;
}

table::TableLook TForm1::BuildTableLook(const SeatedMember& seated) const {
  table::TableLook look;
  look.scale = pictures_.scale;
  look.client = pictures_.client;
  look.device_ratio = pictures_.deviceRatio;
  look.cards = &pictures_.cards;
  // When deals are recorded the table draws on the plain background instead of the decorated one.
  look.background = RecordsDeals(settings()) ? &pictures_.plainBackground : &pictures_.tableBackground;
  look.cards_design = pictures_.tableCardsDesign;
  look.card_shape = resources::CardShape::kWide;
  // The pictures loaded are the ones the table draws its cards from.
  look.picture_set =
      table::ChooseCardMetrics(pictures_.scale, look.card_shape, int(settings().windowSize) == 1, pictures_.deviceRatio)
          .set;
  look.card_flights = settings().cardFlights;
  look.flight_speed = settings().cardFlightSpeed;
  look.local_name = QString::fromStdString(platform::Cp1251ToUtf8(seated.name));
  // Counts the match about to be played: with before->matchCount at 4, the hint is for match 5;
  // without a previous record the online count is used instead.
  const int matchCount = (seated.before ? seated.before->matchCount : seated.onlineMatchesBefore) + 1;
  const auto level = seated.computer ? std::optional(LevelWord(*seated.computer)) : std::nullopt;
  look.deal_counter_hint = table::DealCounterHint(matchCount, kClubCycleMatches, SeriesOf(seated), level);
  look.hand_cursor = &cursors_.game().Hand();
  look.decor = TableFontRole(settings().decorativeFont);
  look.serif = TableFontRole(settings().serifFont);
  return look;
}

void TForm1::EnterMenu() {
  // entering is false when the menu is only rebuilt in place, for example after relabelling, so
  // account and bulletin display can tell a fresh entry from a refresh.
  const bool entering = screens_.shown != Screen::kMenu;
  timer1_.setInterval(kMenuInterval);
  SetMatchItemsEnabled(false);
  screens_.menu->Build(BuildMenuLook());
  ShowAccountMember(entering);
  if (started_.club) started_.club->lamp().Place();
  // The screen is switched only after the menu is built and the club lamp is placed.
  screens_.Show(Screen::kMenu);
  if (started_.media) started_.media->MenuShown();
  ShowBulletins(entering);
}

void TForm1::Timer1Timer() {
  // Each tick is handed to whatever screen is shown; both the bulletins and the menu receive the
  // interval as elapsed time.
  switch (screens_.shown) {
    case Screen::kIntro:
      if (screens_.intro) screens_.intro->IntroTick();
      break;
    case Screen::kMenu:
      // The menu's step repaints at once what both steps changed.
      if (started_.bulletins) started_.bulletins->MenuTick(timer1_.interval());
      screens_.menu->MenuTick(timer1_.interval());
      break;
    case Screen::kTable:
      // The match at the table plays on its own timer.
      break;
  }
}

void TForm1::SetMatchItemsEnabled(bool atTable) {
  // The intro's end enters the menu after it has hidden the intro.
  const bool intro = screens_.intro != nullptr && !screens_.intro->isHidden();
  // The table takes precedence, then a visible intro; everything else counts as the menu.
  const PopupMoment moment = atTable ? PopupMoment::kTable : intro ? PopupMoment::kIntro : PopupMoment::kMenu;
  // Only a member playing the computer off the rating may take another name.
  const bool renameOffered = atTable && match_ && match_->seated().computer && match_->seated().slot != kRatedSlot;
  popup_->EnableFor(moment, hint_->Offered(), renameOffered);
}

std::function<void(const QString&)> TForm1::NoticeOverWindow() {
  return [this](const QString& text) { context_.dialogs.ShowNotice(this, text); };
}

void TForm1::OnPopupAction(PopupAction action) {
  // The checks are independent: an action that opens a window can also match one of the actions
  // after it.
  if (const Opening opening = PopupOpening(action)) opening(context_);
  if (action == PopupAction::kExitToMenu) QuitToMenu();
  if (action == PopupAction::kChangeName) ChangeName();
  if (action == PopupAction::kHint) hint_->Show();
}

std::optional<options::AddonServices> TForm1::DownloadServices() {
  // Until the downloads service is started no services are offered, and callers receive nullopt.
  if (!started_.downloads) return std::nullopt;
  return options::AddonServices{
      *started_.downloads,
      [this](const char* sound) { context_.sounds.PlayEffect(sound); },
      [this] { TouchEffect(); },
      [this] { return cursors_.worn() ? cursors_.game().Wait().Current() : QCursor(Qt::WaitCursor); },
  };
}

// Shift+F10 opens the window's menu as the Menu key does; the keys no
// screen takes end here.
void TForm1::keyPressEvent(QKeyEvent* event) {
  // The modifiers must be exactly Shift, so F10 with Ctrl as well goes to the base handler.
  if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier) return QWidget::keyPressEvent(event);
  // A synthetic keyboard context event, so contextMenuEvent places the popup at the window's
  // centre.
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, rect().center());
  contextMenuEvent(&menu);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  // The keyboard's menu opens mid-window: the mouse may be anywhere.
  const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
  popup_->popup(keyboard ? mapToGlobal(rect().center()) : event->globalPos());
}

void TForm1::TouchEffect() {
  if (settings().buttonClickEffect) ui::PlayClickEffect(*this, context_.sources);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing during a match plays a sound and asks first; a refusal ignores the event and the
  // window stays open.
  if (screens_.shown == Screen::kTable) {
    context_.sounds.PlayEffect("WOpenFo");
    const QString question = ui::WordText(MessageId::LeaveGameQuestion) + " " + ui::WordText(MessageId::AllDataWillBeLost);
    if (!AskWithTheLoopHeld(question)) {
      event->ignore();
      return;
    }
  }
  timer1_.stop();
  recording_->Finish();
  if (started_.media) started_.media->Closing();
  // Settings are written only if StartUp passed the club check; the side settings file is skipped
  // when the main file fails, and either failure shows one error.
  if (clubs_.mayGoOn && !(settings::WriteSettings(context_.programFolder / kSettingsFileName, settings()) &&
                             settings::WriteSideSettings(context_.programFolder / settings::kSideSettingsFileName, settings()))) {
    context_.dialogs.ShowError(this, ui::WordText(MessageId::CannotSaveOptions));
  }
  // The running match is forfeited after the settings have been written and before the close is
  // accepted.
  if (screens_.shown == Screen::kTable) ForfeitRunningMatch();
  event->accept();
}

}  // namespace brisknot::shell
