#include "app/text_fit/program_windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>

#include "ui/click_effect/click_effect.h"
#include "ui/notice_box/address_opener.h"
#include "ui/notice_box/notice_box.h"
#include "ui/notice_box/notice_box_window.h"
#include "engine/table_view.h"
#include "online/passport_window/passport_window.h"
#include "net/password_dialog/password_dialog.h"
#include "net/tests/wait_until.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"
#include "net/wait_dialog/wait_dialog.h"
#include "settings/inifile/settings_writer.h"
#include "dialogs/options_dialog/options_dialog.h"
#include "settings/words/words.h"
#include "club_files/initial_club.h"
#include "club_files/member_line.h"
#include "shell/session/club_start_up.h"
#include "shell/session/match_choice.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "dialogs/about/about_dialog.h"
#include "history/history_window/history_window.h"
#include "dialogs/speed_dialog/speed_dialog.h"
#include "app/text_fit/account_window_fit.h"
#include "app/text_fit/chat_and_stats_fit.h"
#include "app/text_fit/cycle_windows_fit.h"
#include "app/text_fit/other_games_and_support_fit.h"
#include "app/text_fit/radio_window_fit.h"
#include "app/text_fit/top_tens_fit.h"
#include "app/text_fit/tour_lobby_fit.h"

namespace brisknot::text_fit {
namespace {

using words::MessageId;

constexpr int kDeadlineMs = 5000;

template <typename Keeper>
OpenedWindow Opened(QWidget* window, std::shared_ptr<Keeper> keeper, std::vector<WindowState> states = {}) {
  window->show();
  return {window, std::move(keeper), std::move(states)};
}

// The main window over a fresh program folder, past the intro.
struct MainWindowKeeper {
  QTemporaryDir folder;
  shell::testing::ScriptedDialogs dialogs;
  shell::testing::RecordedSounds sounds;
  settings::SettingsStore settings;
  std::unique_ptr<shell::TForm1> window;
};

// `fontPercent` scales every font role, as the options' "Fonts" page does;
// the purple table design brings the add-on libraries it needs.
std::shared_ptr<MainWindowKeeper> MainWindowAtMenu(settings::WindowSize size, int fontPercent,
                                                   settings::Design tableDesign) {
  auto keeper = std::make_shared<MainWindowKeeper>();
  const std::filesystem::path folder = keeper->folder.path().toStdString();
  settings::Settings chosen;
  chosen.language = int(words::CurrentLanguage());
  chosen.windowSize = size;
  for (settings::FontSetting* font : {&chosen.decorativeFont, &chosen.serifFont, &chosen.firstSpecialFont,
                                      &chosen.secondSpecialFont})
    font->scalePercent = fontPercent;
  chosen.gameTableDesign = tableDesign;
  const bool purple = tableDesign == settings::Design::kDecorated;
  // Written settings mean a program that has run before: it brings its club files.
  settings::WriteSettings(folder / shell::kSettingsFileName, chosen);
  club_files::InstallInitialClubFiles(folder);
  keeper->window = std::make_unique<shell::TForm1>(
      folder, keeper->settings, keeper->sounds, keeper->dialogs,
      resources::ResourceSources{&resources::BuiltInSet(),
                                 purple ? resources::LibrarySearchFolders() : std::vector<std::filesystem::path>{}});
  if (!keeper->window->StartUp()) return nullptr;
  keeper->window->EndIntro();
  return keeper;
}

OpenedWindow Menu(settings::WindowSize size, int fontPercent = 100) {
  auto keeper = MainWindowAtMenu(size, fontPercent, settings::Design::kCustomisable);
  if (!keeper) return {};
  return Opened(keeper->window.get(), keeper);
}

// The table of a new player's match, the captions its main button takes and
// the end of a lost match.
OpenedWindow Table(settings::WindowSize size, int fontPercent = 100,
                   settings::Design design = settings::Design::kCustomisable) {
  auto keeper = MainWindowAtMenu(size, fontPercent, design);
  if (!keeper) return {};
  keeper->window->show();
  keeper->window->menu()->NewPlayerButton()->click();
  std::vector<WindowState> states;
  for (const auto caption : {engine::ButtonCaption::Ok, engine::ButtonCaption::NextRound,
                             engine::ButtonCaption::ToSumUp}) {
    states.push_back({QStringLiteral("main button caption %1").arg(int(caption)), [window = keeper->window.get(), caption] {
                        window->table()->events().SetMainButton(caption, true);
                      }});
  }
  states.push_back({QStringLiteral("match lost"),
                    [window = keeper->window.get()] { window->table()->events().ShowMatchResult(false, 120); }});
  return Opened(keeper->window.get(), keeper, std::move(states));
}

// What the welcome and waiting dialogs' click effect is drawn from.
struct ClickEffectHost {
  settings::SettingsStore store;
  resources::ResourceSources sources{&resources::BuiltInSet(), resources::LibrarySearchFolders()};
  ui::ClickEffectGiver Giver() { return ui::GiveClickEffectOver(store, sources); }
};

struct WelcomeKeeper {
  net::LanConnection connection;
  ClickEffectHost effect;
  net::LanSetUp lan;
  std::unique_ptr<net::TFormPassword> dialog;

  QLineEdit& Edit(const char* name) const { return *dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }
  void PressOk() const { dialog->findChild<QPushButton*>(QStringLiteral("Button1"))->click(); }
  void Choose(MessageId choice) const {
    for (auto* radio : dialog->findChildren<QRadioButton*>())
      if (radio->text() == ui::WordText(choice)) radio->click();
  }
  WindowState Refusal(const char* name, std::function<void()> fillIn) const {
    return {QString::fromLatin1(name), [this, fillIn] {
              fillIn();
              PressOk();
            }};
  }
};

OpenedWindow Welcome(int mode, bool network) {
  auto keeper = std::make_shared<WelcomeKeeper>();
  keeper->lan.connection = &keeper->connection;
  const std::string memberLine = club_files::FormatMemberLine({"Ann", 1.5, 12, 3, "ab"});
  net::WelcomeDesign design;
  design.clickEffectFirst = keeper->effect.Giver();
  keeper->dialog = std::make_unique<net::TFormPassword>(nullptr, mode, memberLine, QStringLiteral("Ann"), design,
                                                        network ? &keeper->lan : nullptr);
  WelcomeKeeper& k = *keeper;
  std::vector<WindowState> states;
  if (mode == net::TFormPassword::kNewPlayerMode) {
    states.push_back(k.Refusal("passwords differ", [&k] {
      k.Edit("Edit2").setText("ab");
      k.Edit("Edit3").setText("cd");
    }));
    states.push_back(k.Refusal("no name", [&k] { k.Edit("Edit1").clear(); }));
  } else {
    states.push_back(k.Refusal("wrong password", [&k] { k.Edit("Edit2").setText("zz"); }));
  }
  if (network) {
    // Every refusal before this one stopped the dialog before the connection.
    states.push_back(k.Refusal("no port", [&k, mode] {
      k.Edit("Edit1").setText("Ann");
      k.Edit("Edit2").setText(mode == net::TFormPassword::kNewPlayerMode ? "pw" : "ab");
      k.Edit("Edit3").setText("pw");
      k.Edit("Edit5").clear();
    }));
    states.push_back(k.Refusal("client with a wrong address", [&k] {
      k.Choose(MessageId::ClientEntersGame);
      k.Edit("Edit4").setText("1.2");
    }));
    states.push_back({QStringLiteral("own addresses"),
                      [&k] { k.dialog->findChild<QPushButton*>(QStringLiteral("Button3"))->click(); }});
  }
  return Opened(keeper->dialog.get(), keeper, std::move(states));
}

struct WaitKeeper {
  net::LanConnection connection;
  ClickEffectHost effect;
  std::unique_ptr<net::TFormWait> dialog;
};

OpenedWindow WaitingHost() {
  auto keeper = std::make_shared<WaitKeeper>();
  keeper->connection.Host(0);
  keeper->dialog = std::make_unique<net::TFormWait>(keeper->connection, QImage(), nullptr, keeper->effect.Giver());
  return Opened(keeper->dialog.get(), keeper);
}

// A client whose server is not there: it reads first that it waits, then that
// there are no games.
OpenedWindow WaitingClient() {
  auto keeper = std::make_shared<WaitKeeper>();
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost);
  const quint16 port = closed.serverPort();
  closed.close();
  keeper->connection.Join(QStringLiteral("127.0.0.1"), port);
  keeper->dialog = std::make_unique<net::TFormWait>(keeper->connection, QImage(), nullptr, keeper->effect.Giver());
  WaitKeeper& k = *keeper;
  const WindowState noGames{QStringLiteral("no games"), [&k] {
                              const QString expected = ui::WordText(MessageId::NoAccessibleGames);
                              auto* first = k.dialog->findChild<QLabel*>(QStringLiteral("Label1"));
                              net::testing::WaitUntil([&] { return first->text() == expected; }, kDeadlineMs);
                            }};
  return Opened(keeper->dialog.get(), keeper, {noGames});
}

// A window in the window design, in one of its looks, with the graphics
// library where the program finds it.
struct DesignedKeeper {
  settings::SettingsStore store;
  resources::ResourceSources sources{&resources::BuiltInSet(), resources::LibrarySearchFolders()};
  std::unique_ptr<QDialog> dialog;
};

template <typename Dialog>
OpenedWindow Designed(ui::WindowLook look) {
  auto keeper = std::make_shared<DesignedKeeper>();
  keeper->store.Change([look](settings::Settings& settings) { ui::StoreLook(settings, look); });
  keeper->dialog = std::make_unique<Dialog>(ui::DesignHost{keeper->store, keeper->sources, [](const QString&) {}});
  return Opened(keeper->dialog.get(), keeper);
}

template <typename Dialog>
void AddInEveryLook(std::vector<ProgramWindow>& windows, const QString& name) {
  const std::pair<ui::WindowLook, const char*> looks[] = {{ui::WindowLook::kConcise, "gray concise"},
                                                          {ui::WindowLook::kAristocratic, "gray aristocratic"},
                                                          {ui::WindowLook::kRibbons, "gray with red ribbons"},
                                                          {ui::WindowLook::kPurple, "purple"}};
  for (const auto& [look, lookName] : looks)
    windows.push_back({name + ", " + lookName, [look] { return Designed<Dialog>(look); }});
}

// The options at a stored window size in a look, then each of its other pages.
struct OptionsKeeper {
  settings::SettingsStore store;
  std::unique_ptr<options::TFormOptions> dialog;
};

OpenedWindow Options(settings::WindowSize size, ui::WindowLook look = ui::WindowLook::kAristocratic) {
  auto keeper = std::make_shared<OptionsKeeper>();
  keeper->store.Change([size, look](settings::Settings& s) {
    s.windowSize = size;
    s.language = int(words::CurrentLanguage());
    ui::StoreLook(s, look);
  });
  keeper->dialog = std::make_unique<options::TFormOptions>(options::OptionsEnvironment{
      keeper->store, {&resources::BuiltInSet(), resources::LibrarySearchFolders()}, {"DejaVu Sans"}, {1920, 1080}, {}});
  std::vector<WindowState> states;
  for (int page = 1; page < keeper->dialog->pages()->count(); ++page) {
    states.push_back({QStringLiteral("page %1").arg(page + 1),
                      [dialog = keeper->dialog.get(), page] { dialog->pages()->setCurrentIndex(page); }});
  }
  return Opened(keeper->dialog.get(), keeper, std::move(states));
}

QString WordOf(MessageId id) { return QString::fromUtf8(words::Word(id)); }

OpenedWindow Notice() {
  const std::array<QString, 2> lines = dialogs::NoticeLines(WordOf(MessageId::HelpNotTranslated));
  auto box = std::make_shared<dialogs::NoticeBox>(nullptr, std::array<QString, words::kNoticeLineCount>{
                                                               lines[0], lines[1], QStringLiteral("https://brisknot.example/help")});
  return Opened(box.get(), box);
}

OpenedWindow MessageBox(QMessageBox* (*make)(QWidget*, const QString&), MessageId text) {
  std::shared_ptr<QMessageBox> box(make(nullptr, WordOf(text)));
  box->setAttribute(Qt::WA_DeleteOnClose, false);  // the keeper deletes it
  return Opened(box.get(), box);
}

OpenedWindow MatchChoice() {
  std::shared_ptr<QMessageBox> box(shell::MakeMatchChoiceBox(nullptr));
  box->setAttribute(Qt::WA_DeleteOnClose, false);  // the keeper deletes it
  return Opened(box.get(), box);
}

OpenedWindow AddressNotOpened() {
  std::shared_ptr<QMessageBox> box(
      dialogs::MakeAddressNotOpenedBox(nullptr, QUrl(QStringLiteral("https://brisknot.example/help/ENG/index.html"))));
  box->setAttribute(Qt::WA_DeleteOnClose, false);  // the keeper deletes it
  return Opened(box.get(), box);
}

}  // namespace

const std::vector<ProgramWindow>& ProgramWindows() {
  static const std::vector<ProgramWindow> windows = [] {
    std::vector<ProgramWindow> all = {
      {QStringLiteral("menu at size 1"), [] { return Menu(settings::WindowSize::kSmall); }, false},
      {QStringLiteral("menu at size 3"), [] { return Menu(settings::WindowSize::kMedium1); }, false},
      {QStringLiteral("menu at size 5"), [] { return Menu(settings::WindowSize::kLarge); }, false},
      {QStringLiteral("menu in full screen"), [] { return Menu(settings::WindowSize::kFullScreen); }, false},
      {QStringLiteral("table at size 1"), [] { return Table(settings::WindowSize::kSmall); }, false},
      {QStringLiteral("table at size 3"), [] { return Table(settings::WindowSize::kMedium1); }, false},
      {QStringLiteral("table at size 5"), [] { return Table(settings::WindowSize::kLarge); }, false},
      {QStringLiteral("table in full screen"), [] { return Table(settings::WindowSize::kFullScreen); }, false},
      {QStringLiteral("purple table at size 1"),
       [] { return Table(settings::WindowSize::kSmall, 100, settings::Design::kDecorated); }, false},
      {QStringLiteral("purple table at size 3"),
       [] { return Table(settings::WindowSize::kMedium1, 100, settings::Design::kDecorated); }, false},
      {QStringLiteral("welcome dialog for a new player"), [] { return Welcome(net::TFormPassword::kNewPlayerMode, false); }},
      {QStringLiteral("welcome dialog for a member"), [] { return Welcome(1, false); }},
      {QStringLiteral("welcome dialog of a network game"), [] { return Welcome(net::TFormPassword::kNewPlayerMode, true); }},
      {QStringLiteral("welcome dialog of a member's network game"), [] { return Welcome(1, true); }},
      {QStringLiteral("waiting dialog of the host"), WaitingHost},
      {QStringLiteral("waiting dialog of a client"), WaitingClient},
      {QStringLiteral("notice box"), Notice},
      {QStringLiteral("error box"), [] { return MessageBox(dialogs::MakeErrorBox, MessageId::HasIncorrectAttributes); }},
      {QStringLiteral("question box"), [] { return MessageBox(dialogs::MakeQuestionBox, MessageId::AllDataWillBeLost); }},
      {QStringLiteral("address the desktop could not open"), AddressNotOpened},
      {QStringLiteral("rated or friendly match"), MatchChoice},
      {QStringLiteral("options at size 1"), [] { return Options(settings::WindowSize::kSmall); }},
      {QStringLiteral("options at size 3"), [] { return Options(settings::WindowSize::kMedium1); }},
      {QStringLiteral("options, gray concise"), [] { return Options(settings::WindowSize::kSmall, ui::WindowLook::kConcise); }},
      {QStringLiteral("options, gray with red ribbons"), [] { return Options(settings::WindowSize::kSmall, ui::WindowLook::kRibbons); }},
      {QStringLiteral("options, purple"), [] { return Options(settings::WindowSize::kSmall, ui::WindowLook::kPurple); }},
    };
    // The options' font scales reach from 50 to 150 %.
    for (const int percent : {50, 130, 150}) {
      for (const auto& [size, number] : {std::pair{settings::WindowSize::kSmall, 1}, {settings::WindowSize::kMedium1, 3}}) {
        const QString at = QStringLiteral(" at size %1, fonts at %2 %").arg(number).arg(percent);
        all.push_back({QStringLiteral("menu") + at, [size, percent] { return Menu(size, percent); }, false});
        all.push_back({QStringLiteral("table") + at, [size, percent] { return Table(size, percent); }, false});
      }
    }
    AddInEveryLook<settings::TFormSpeed>(all, QStringLiteral("speed dialog"));
    AddInEveryLook<dialogs::TFormAbout>(all, QStringLiteral("about dialog"));
    AddInEveryLook<OtherGamesForFit>(all, QStringLiteral("other games"));
    AddInEveryLook<NoOtherGamesForFit>(all, QStringLiteral("other games, none installed"));
    all.push_back({QStringLiteral("other games, one that cannot start"),
                   [] { return Designed<OtherGameNotStartedForFit>(ui::WindowLook::kAristocratic); }});
    AddInEveryLook<dialogs::TFormSupport>(all, QStringLiteral("support window"));
    all.push_back({QStringLiteral("support window, facts copied"),
                   [] { return Designed<SupportCopiedForFit>(ui::WindowLook::kAristocratic); }});
    AddInEveryLook<history::TFHistory>(all, QStringLiteral("history window"));
    AddInEveryLook<RadioWindowForFit>(all, QStringLiteral("radio window"));
    AddInEveryLook<online::TFormServerInfo>(all, QStringLiteral("passport window"));
    AddInEveryLook<AccountWindowForFit>(all, QStringLiteral("account window"));
    AddInEveryLook<ProfileEditorForFit>(all, QStringLiteral("profile editor"));
    AddInEveryLook<ServerReadForFit<online::TopTenView::kWindowsScore>>(all, QStringLiteral("world top ten"));
    AddInEveryLook<ServerReadForFit<online::TopTenView::kLocalComputer>>(all, QStringLiteral("world top ten, local club"));
    AddInEveryLook<TourTop10ForFit>(all, QStringLiteral("tournament top ten"));
    AddInEveryLook<ChatWindowForFit>(all, QStringLiteral("chat window"));
    AddInEveryLook<StatWindowForFit>(all, QStringLiteral("statistics window"));
    AddInEveryLook<ClubCycleInTopTen>(all, QStringLiteral("end of a club cycle in the top ten"));
    AddInEveryLook<ClubCycleOutside>(all, QStringLiteral("end of a club cycle outside the top ten"));
    AddInEveryLook<AccountCycleRewarded>(all, QStringLiteral("end of an account cycle with a reward"));
    AddInEveryLook<AccountCycleOutside>(all, QStringLiteral("end of an account cycle outside the top ten"));
    AddInEveryLook<CountForFit>(all, QStringLiteral("general score"));
    AddInEveryLook<ServerWriteForFit>(all, QStringLiteral("world top ten sending"));
    all.push_back({QStringLiteral("club top ten"), [] { return Designed<TopTenForFit>(ui::WindowLook::kAristocratic); }});
    AddInEveryLook<TourLobbyForFit>(all, QStringLiteral("tournament lobby"));
    return all;
  }();
  return windows;
}

}  // namespace brisknot::text_fit
