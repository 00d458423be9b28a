// Renders the club's chat window with ten messages, the statistics window,
// the statistics dial in each of its items and the menus with their sirens,
// against a real club on loopback, to PNG files: bulletins_shots OUT_DIR
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include "online/chat_window/chat_window.h"
#include "online/club/club_addresses.h"
#include "online/club/games_requests.h"
#include "online/club/statistics_requests.h"
#include "online/club/tests/club_server_process.h"
#include "online/news/chat_room.h"
#include "online/stat_window/stat_window.h"
#include "online/statistics/match_report.h"
#include "platform/atomic_file.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "resources/runtime/table_background.h"
#include "settings/words/words.h"
#include "ui/layout/window_scale.h"
#include "shell/menu/menu_bulletins.h"
#include "shell/menu/menu_screen.h"
#include "shell/menu/statistics_dial.h"
#include "ui/window_design/look.h"

namespace {

using namespace brisknot;

// Ten messages in Latin and Cyrillic; one Passport name is Chinese, beyond
// the code page the transport form keeps as it is.
void FillTheRoom(club::ClubLink& link) {
  // Some authors post more than once, so the window shows several messages from the same member
  // among the ten.
  const std::pair<news::ChatAuthor, const char*> messages[] = {
      {{"Anna", "Oslo", "1-035", 'W'}, "Hello everyone! Who plays Oklahoma tonight?"},
      {{"Борис", "Москва", "1-001", 'M'}, "Привет! Я сыграю, только после ужина."},
      {{"李小龍", "Taipei", "2-043", 'M'}, "Good evening from Taipei (gin at 21:00?)"},
      {{"Carmen", "Sevilla", "1-043", 'W'}, "Gin at 100 points, knock at 10 - who is in?"},
      {{"Dmitri", "Kyiv", "1-046", 'M'}, "Ёлки-палки, опять спейды не пришли..."},
      {{"Anna", "Oslo", "1-035", 'W'}, "Boris, the tournament table 3 is free."},
      {{"Борис", "Москва", "1-001", 'M'}, "Спасибо, Анна! Уже сажусь."},
      {{"Jean", "Lyon", "1-015", 'M'}, "Bonne chance a tous!"},
      {{"Carmen", "Sevilla", "1-043", 'W'}, "Ha ganado el jugador 1-0 @ mesa 5"},
      {{"Dmitri", "Kyiv", "1-046", 'M'}, "Good game, Anna. Revanche tomorrow?"},
  };
  // Each message goes to the club under the same game name. The result of each post is not
  // checked, so the shots show whatever the club kept.
  for (const auto& [author, text] : messages) news::PostChatMessage(link, author, text, "Gin Rummy");
}

void FillTheStatistics(club::ClubLink& link) {
  // The statistics window is given launches, a like, match reports and a written result, so its
  // figures have something to show.
  club::SendLaunch(link, statistics::kStatisticsGid, "1", "1");
  club::SendLaunch(link, statistics::kStatisticsGid, "1", "0");
  club::SendLike(link, statistics::kStatisticsGid, "1", "Anna");
  for (int match = 1; match <= 20; ++match) {
    // Every third match reports -37 and the rest report 55. Of the twenty, six (3, 6, 9, 12, 15,
    // 18) report -37 and fourteen report 55.
    statistics::ReportMatch(link, {statistics::MatchKind::kComputer, match % 3 == 0 ? -37 : 55, match, 0, 1});
  }
  // One LAN-host match and one tournament match give those kinds a count as well.
  statistics::ReportMatch(link, {statistics::MatchKind::kLanHost, 10, 0, 1, 1});
  statistics::ReportMatch(link, {statistics::MatchKind::kTournament, 10, 0, 0, 1});
  club::GameResult best;
  best.nick = "Anna";
  best.city = "Oslo";
  best.country = "1-035";
  best.score = 2154;
  best.r7 = "W";
  // The written result gives the club a best score of 2154 to show.
  club::WriteResult(link, best);
}

// Exactly three bytes of the language's code are taken; they tell the files of each language
// apart.
QString Code(words::Language language) { return QString::fromUtf8(words::InfoOf(language).code.data(), 3); }

void ShootWindows(club::ClubLink& link, const QDir& out) {
  const resources::ResourceSources sources{&resources::BuiltInSet(), resources::LibrarySearchFolders()};
  // The temporary family folder lives for the whole loop, so every chat window shares the same
  // bulletins.
  QTemporaryDir family;
  news::ClubBulletins bulletins(link, family.path().toStdString());
  // The chat is checked once, before any window opens, rather than once per window.
  bulletins.CheckChat();
  for (const words::Language language : {words::Language::English, words::Language::German, words::Language::Chinese}) {
    words::SetCurrentLanguage(language);
    for (const auto& [look, name] : {std::pair{ui::WindowLook::kAristocratic, "plain"},
                                     std::pair{ui::WindowLook::kPurple, "purple"}}) {
      // A fresh settings store for each look holds only the look, the nick and the city that the
      // windows draw from.
      settings::SettingsStore store;
      store.Change([look = look](settings::Settings& s) {
        ui::StoreLook(s, look);
        s.nick = "Anna";
        s.city = "Oslo";
      });
      const ui::DesignHost host{store, sources, [](const QString&) {}};
      chat::TFormChat chat(chat::ChatWindowHost{host, bulletins, [](std::string_view) {}, [](QWidget*) {}});
      chat.show();
      // Processing events lets the shown window lay itself out and paint before it is grabbed.
      QApplication::processEvents();
      // Files are named by language code and look, giving six chat shots over three languages and
      // two looks.
      chat.grab().save(out.filePath(QString("chat_%1_%2.png").arg(Code(language), name)));
      statistics::TFStat stat(statistics::StatWindowHost{host, link, [](QWidget*, const QString&) { return std::nullopt; },
                                                         [] {}});
      stat.show();
      QApplication::processEvents();
      // The statistics shot is named the same way, so each language and look also gets one
      // statistics file.
      stat.grab().save(out.filePath(QString("statistics_%1_%2.png").arg(Code(language), name)));
    }
  }
}

// The menu at a window size with both sirens calling, and at size 5 the dial
// in each item, cut out and enlarged three times.
void ShootMenus(club::ClubLink& link, const QDir& out) {
  words::SetCurrentLanguage(words::Language::English);
  const resources::ResourceSources sources{&resources::BuiltInSet(), resources::LibrarySearchFolders()};
  for (const int size : {1, 3, 5}) {
    const layout::ClientSize client = *layout::FixedClientSize(size);
    resources::TableBackground background;
    resources::LoadBackground({1, 0, false, size == 1, QSize(client.width, client.height)}, sources, background);
    QWidget window;
    window.setFixedSize(client.width, client.height);
    auto* menu = new shell::MenuScreen(&window);
    shell::MenuLook look;
    look.scale = layout::ScaleForWindowSize(size, client);
    look.client = QSize(client.width, client.height);
    look.background = &background;
    look.languageSuffix = "Eng";
    look.members = {"Alice", "Boris", "Carmen", "Dmitri"};
    menu->Build(look);
    QTemporaryDir family;
    settings::SettingsStore store;
    shell::MenuBulletins::Hooks hooks{[](std::string_view) {}, [](const QUrl&) {}, [](QWidget*) {},
                                            [] { return news::PollingScene{true, false, false}; },
                                            [k = look.scale.k] { return k; }};
    auto* bulletins = new shell::MenuBulletins(window, *menu, link, family.path().toStdString(),
                                                     ui::DesignHost{store, sources, [](const QString&) {}}, hooks);
    // Entering the menu, with the fixed polling scene the hook answers, is what lets the sirens
    // call before the shot.
    bulletins->MenuEntered(true);
    // The dial is built over the menu's clock face widget and is given a default account.
    auto* dial = new shell::StatisticsDial(*menu->findChild<QWidget*>("ImClock2"), link,
                                                 [] { return statistics::DialAccount{}; });
    window.show();
    QApplication::processEvents();
    // Each of the three sizes leaves one menu shot, named by its size.
    window.grab().save(out.filePath(QString("menu_sirens_size%1.png").arg(size)));
    // Only the largest size also gets the strip of dial items.
    if (size != 5) continue;
    const QRect face = menu->findChild<QWidget*>("ImClock2")->geometry();
    // The strip stacks the seven items one under another, each at three times the face's size. For
    // example, a 40 by 30 face gives a strip 120 wide and 630 high.
    QImage strip(face.width() * 3, face.height() * 3 * 7, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int mode = 1; mode <= 7; ++mode) {
      // Dial modes 1 to 7 are made from their integer values, one per row of the strip.
      dial->Show(statistics::DialMode(mode));
      QApplication::processEvents();
      // Fast transformation enlarges by repeating pixels, so the digits' edges stay sharp in the
      // enlarged shot.
      const QImage shot = window.grab(face).toImage().scaled(face.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
      // Row mode - 1 starts that many enlarged face heights down; for example, mode 3 starts at
      // six face heights.
      painter.drawImage(0, (mode - 1) * face.height() * 3, shot);
    }
    // The painter is ended before saving, so all its drawing is in the image.
    painter.end();
    strip.save(out.filePath("dial_modes_size5.png"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the shots run without a display, and it has to be set before
  // QApplication is created.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Without an argument, the PNG files go to the working directory.
  const QDir out(argc > 1 ? argv[1] : ".");
  club::testing::ClubServerProcess server;
  // If the club server cannot start, the program exits with status 1 and nothing is drawn.
  if (!server.Start()) return 1;
  // The news file's first line is its number, which the family's own news file is compared
  // against.
  platform::WriteFileAtomically(server.data_dir() / "news.txt", "7\nThe autumn cup starts on Friday.\n");
  club::ClubLink link(*club::AddressesOf("http://127.0.0.1:" + std::to_string(server.http_port())));
  // The room and the statistics are filled before any window opens, so every shot finds them.
  FillTheRoom(link);
  FillTheStatistics(link);
  ShootWindows(link, out);
  ShootMenus(link, out);
  return 0;
}
