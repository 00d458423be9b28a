/*
 * Exercises the chat window against a club server run by the fixture. Open builds ClubBulletins
 * over the link with its chat file in a temporary folder, then shows a TFormChat whose notices and
 * Passport requests the fixture records. Tests drive the window by typing into the line, clicking
 * its boxes and calling RefreshTick in place of the timer. They then check the club's stored
 * messages, the chat file and pixels of the drawn list. The pixel helpers take each message band
 * as 50 pixels tall.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "online/chat_window/chat_list_picture.h"
#include "online/chat_window/chat_window.h"
#include "online/chat_window/picture_button.h"
#include "online/club/tests/club_fixture.h"
#include "online/news/chat_file.h"
#include "online/news/chat_room.h"
#include "online/news/transport_text.h"
#include "online/standings/tests/markup_club.h"
#include "online/validation/tests/type_text.h"
#include "platform/testing/picture_shown.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "addons/tests/misbehaving_peer.h"
#include "ui/button/qel_cards_button.h"
#include "ui/plain_text/tests/markup_labels.h"
#include "ui/text/word_text.h"
#include "ui/window_design/look.h"

namespace brisknot::chat {
namespace {

using words::MessageId;

// Whether the band's upper line carries text: maroon strokes over the pink
// gradient, between the face and the "new" mark.
bool BandHasText(const QImage& list, int band) {
  // Band 1 starts at y 0 and band 10 at y 450. Only rows 3 to 22 of the band, its upper line, are
  // scanned; band 2, for example, scans y 53 to 72.
  const int y0 = (band - 1) * 50;
  for (int y = y0 + 3; y < y0 + 23; ++y) {
    // Columns 110 to 639 leave out the face near x 80 and the mark at x 650.
    for (int x = 110; x < 640; ++x) {
      const QColor c = list.pixelColor(x, y);
      // A pixel with red below 200 and green below 120 counts as a stroke of text.
      if (c.red() < 200 && c.green() < 120) return true;
    }
  }
  return false;
}

// "No Connect" in red, centred at the top of the list.
bool ShowsNoConnect(const QImage& list) {
  for (int y = 4; y < 24; ++y) {
    for (int x = 250; x < 450; ++x) {
      const QColor c = list.pixelColor(x, y);
      // Strong red with little green and blue counts as the red warning text.
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
    }
  }
  return false;
}

using brisknot::testing::ShowsAt;

// Decodes a named picture from the built-in set so it can be compared with what the window drew.
QImage BuiltIn(const char* name) { return resources::DecodePicture(resources::BuiltInSet(), name); }

// The chat window over a real club server, with the Passport of a valid player.
class ChatWindowTest : public club::testing::ClubServerTest {
 protected:
  void SetUp() override {
    // Gives each test a valid Passport. Tests that need another one change these settings before
    // opening the window.
    store_.Change([](settings::Settings& s) {
      s.nick = "Anna";
      s.city = "Oslo";
      s.country = "1-035";
      s.sex = 'W';
    });
  }
  std::unique_ptr<TFormChat> Open(club::ClubLink& link) {
    // The chat file lives in the test's temporary folder, so every test starts with a fresh one.
    // CheckChat is called before the window exists, and several tests read the list straight after
    // Open.
    bulletins_ = std::make_unique<news::ClubBulletins>(link, family_.path().toStdString());
    bulletins_->CheckChat();
    // Notices are collected rather than shown so tests can assert on them. The sound does nothing,
    // and the Passport hook calls passportOpened_, which a test may replace to change the
    // settings.
    ChatWindowHost host{ui::DesignHost{store_, sources_, [this](const QString& text) { notices_.push_back(text); }},
                        *bulletins_, [](std::string_view) {}, [this](QWidget*) { passportOpened_(); }};
    auto window = std::make_unique<TFormChat>(std::move(host));
    window->show();
    return window;
  }
  template <typename T>
  T* Find(QWidget& window, const char* name) {
    // Widgets are found by object name. A missing one fails the test with its name and yields
    // null.
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void TypeAndEnter(TFormChat& window, const QString& text) {
    QLineEdit* line = Find<QLineEdit>(window, "Edit1");
    // Takes focus first so the typed keys and Return reach the line.
    line->setFocus();
    online::testing::TypeText(line, text);
    QTest::keyClick(line, Qt::Key_Return);
  }

  QTemporaryDir family_;
  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  std::vector<QString> notices_;
  std::function<void()> passportOpened_ = [] {};
  std::unique_ptr<news::ClubBulletins> bulletins_;
};

// Logged in, the player writes as the account: its nick with its own city
// and flag, whatever the Passport says (here nothing valid at all).
TEST_F(ChatWindowTest, ALoggedInPlayerWritesWithTheAccountsCityAndFlag) {
  // Blanks nick and city, so the post's author can only come from the account.
  store_.Change([](settings::Settings& s) {
    s.nick = "";
    s.city = "";
  });
  auto link = Link();
  auto window = Open(*link);
  bulletins_->WriteAsAccount([] { return news::ChatAuthor{"Olaf", "Bergen", "1-048", 'M'}; });
  window->RefreshTick();
  ASSERT_TRUE(Find<QLineEdit>(*window, "Edit1")->isEnabled());
  TypeAndEnter(*window, "hello");
  EXPECT_TRUE(notices_.empty());
  // Reads the room directly from the club, bypassing the window; entries[0] is the message just
  // posted.
  const club::TopTenRead read = news::ReadChat(*link);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.entries[0].Nick, "Olaf");
  EXPECT_EQ(read.entries[0].City, "Bergen");
  EXPECT_EQ(read.entries[0].Country, "1-048");
  // The sender's sex is stored in R07 as a one-letter text.
  EXPECT_EQ(read.entries[0].R07, "M");
}

TEST_F(ChatWindowTest, EnterPostsTheLineWhichShowsAsSeenAndTheLineWaitsForTheNextPeriod) {
  auto link = Link();
  auto window = Open(*link);
  QLineEdit* line = Find<QLineEdit>(*window, "Edit1");
  ASSERT_TRUE(line->isEnabled());
  EXPECT_EQ(line->maxLength(), TFormChat::kLineLength);
  // Cyrillic text checks that non-ASCII letters survive, and the ampersand checks that it is shown
  // as a space.
  TypeAndEnter(*window, QString::fromUtf16(u"Привет & hello"));
  EXPECT_TRUE(notices_.empty());
  EXPECT_TRUE(line->text().isEmpty());
  // After a post, the line stays off and refresh (Image3) stays hidden until the next tick.
  EXPECT_FALSE(line->isEnabled());
  EXPECT_FALSE(Find<QWidget>(*window, "Image3")->isVisible());
  const club::TopTenRead read = news::ReadChat(*link);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.entries[0].Nick, "Anna");
  EXPECT_EQ(news::ShownForm(read.entries[0].R10), "Привет   hello");
  // The post counts as seen both in the bulletins and in the chat file on disk.
  EXPECT_EQ(bulletins_->last_seen(), read.entries[0].Score);
  EXPECT_EQ(news::ReadChatFile(family_.path().toStdString()).last_seen, read.entries[0].Score);
  EXPECT_TRUE(BandHasText(window->ListPicture(), 1));

  // Acts as the 15-second timer firing.
  window->RefreshTick();
  EXPECT_TRUE(line->isEnabled());
  EXPECT_TRUE(Find<QWidget>(*window, "Image3")->isVisible());
}

TEST_F(ChatWindowTest, TheNewestAtTheBottomIsKeptInTheChatFileAndTurnsTheList) {
  auto link = Link();
  // Posted before opening, so it is the only message in the list.
  ASSERT_TRUE(news::PostChatMessage(*link, {"Boris", "Kyiv", "1-002", 'M'}, "one line", "Gin Rummy"));
  auto window = Open(*link);
  // At first the single message fills band 1. Ticking CheckBox1 moves the newest to band 10.
  EXPECT_TRUE(BandHasText(window->ListPicture(), 1));
  EXPECT_FALSE(BandHasText(window->ListPicture(), 10));
  QCheckBox* bottom = Find<QCheckBox>(*window, "CheckBox1");
  // Clicks near the box's left edge, where the check mark sits, so the click toggles it.
  QTest::mouseClick(bottom, Qt::LeftButton, {}, QPoint(8, bottom->height() / 2));
  EXPECT_TRUE(BandHasText(window->ListPicture(), 10));
  EXPECT_FALSE(BandHasText(window->ListPicture(), 1));
  EXPECT_FALSE(bottom->isEnabled());  // until the next period
  QCheckBox* autoOpen = Find<QCheckBox>(*window, "CheckBox2");
  QTest::mouseClick(autoOpen, Qt::LeftButton, {}, QPoint(8, autoOpen->height() / 2));
  const news::ChatFileState file = news::ReadChatFile(family_.path().toStdString());
  EXPECT_TRUE(file.bottom);
  EXPECT_TRUE(file.auto_open);
  // The file holds both choices and the newest message as last seen.
  EXPECT_EQ(file.last_seen, bulletins_->newest());

  // Escape closes through done(); afterwards nothing in the chat is reported as new.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(bulletins_->chat_new());
}

TEST_F(ChatWindowTest, AnInvalidPassportKeepsTheLineShutUntilThePassportMendsIt) {
  // A one-letter city leaves the Passport invalid, so the line opens disabled.
  store_.Change([](settings::Settings& s) { s.city = "X"; });
  auto link = Link();
  // Opening the Passport through Button2 runs this and puts a valid city in place.
  passportOpened_ = [this] { store_.Change([](settings::Settings& s) { s.city = "Bergen"; }); };
  auto window = Open(*link);
  QLineEdit* line = Find<QLineEdit>(*window, "Edit1");
  EXPECT_FALSE(line->isEnabled());
  // A tick alone does not open the line while the Passport is still invalid.
  window->RefreshTick();
  EXPECT_FALSE(line->isEnabled());
  QTest::mouseClick(Find<QWidget>(*window, "Button2"), Qt::LeftButton);
  EXPECT_TRUE(line->isEnabled());
}

TEST_F(ChatWindowTest, ADeadClubShowsNoConnectAndASendFailsKeepingTheText) {
  // Two kinds of dead club: a peer that accepts and never answers, and a port with nothing
  // listening.
  for (const bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "a club that never answers" : "a closed port");
    std::unique_ptr<addons::testing::MisbehavingPeer> peer;
    if (silent) peer = std::make_unique<addons::testing::MisbehavingPeer>();
    const int port = silent ? peer->port() : addons::testing::ClosedPort();
    club::ClubLink link(club::testing::LoopbackClub(port));
    notices_.clear();
    auto window = Open(link);
    EXPECT_TRUE(ShowsNoConnect(window->ListPicture()));
    TypeAndEnter(*window, "anyone?");
    // Exactly one notice, the cannot-send text, and the typed line is kept for another try.
    EXPECT_EQ(notices_, std::vector<QString>{ui::WordText(MessageId::CannotSendMessage)});
    EXPECT_EQ(Find<QLineEdit>(*window, "Edit1")->text(), "anyone?");
  }
}

TEST_F(ChatWindowTest, EachMessageShowsItsSendersSexAndAnUnseenOneItsMarkFromTheBuiltInSet) {
  auto link = Link();
  ASSERT_TRUE(news::PostChatMessage(*link, {"Boris", "Kyiv", "1-002", 'M'}, "first", "Gin Rummy"));
  ASSERT_TRUE(news::PostChatMessage(*link, {"Vera", "Riga", "1-026", 'W'}, "second", "Gin Rummy"));
  auto window = Open(*link);
  const QImage list = window->ListPicture();
  // The newer message, sent with 'W', shows the woman's face in band 1 at y 4. The older, sent
  // with 'M', shows the man's face in band 2 at y 54.
  EXPECT_TRUE(ShowsAt(list, BuiltIn("FaceWoman16"), {80, 4}));
  EXPECT_TRUE(ShowsAt(list, BuiltIn("FaceMan16"), {80, 54}));
  // The newest is later than what the fresh chat file counts as seen.
  EXPECT_TRUE(ShowsAt(list, BuiltIn("GNew"), {650, 5}));
  EXPECT_TRUE(ShowsAt(list, BuiltIn("GNew"), {650, 30}));
}

TEST_F(ChatWindowTest, RefreshAndSendWearTheirBuiltInPictures) {
  auto link = Link();
  auto window = Open(*link);
  auto* refresh = Find<PictureButton>(*window, "Image3");
  ASSERT_NE(refresh, nullptr);
  // The refresh button takes the size of its rest picture.
  EXPECT_EQ(refresh->size(), QSize(51, 51));
  EXPECT_TRUE(ShowsAt(refresh->grab().toImage(), BuiltIn("AdvButR"), {0, 0}));
  // Setting WA_UnderMouse makes underMouse() true without a real pointer, so grab() draws the
  // hover picture.
  refresh->setAttribute(Qt::WA_UnderMouse);
  EXPECT_TRUE(ShowsAt(refresh->grab().toImage(), BuiltIn("AdvButG"), {0, 0}));
  auto* send = Find<button::TQelCardsButton>(*window, "Button3");
  // Both are converted to one pixel format, so only the pixels decide the comparison.
  EXPECT_EQ(send->Glyph().toImage().convertToFormat(QImage::Format_ARGB32),
            BuiltIn("GChatSend").convertToFormat(QImage::Format_ARGB32));
}

TEST_F(ChatWindowTest, TheDecoratedLookShowsTheChatIconAndGlowsBelowTheList) {
  // Adds the add-on library folder so the decorated look can load its pictures.
  sources_ = resources::ResourceSources{&resources::BuiltInSet(), {LIBRARY_DIR}};
  store_.Change([](settings::Settings& s) { ui::StoreLook(s, ui::WindowLook::kPurple); });
  const auto library = resources::OpenLibrary(resources::AddOnLibrary::kCGraph1, sources_.libraryFolders);
  ASSERT_TRUE(library);
  auto link = Link();
  auto window = Open(*link);
  const QImage shot = window->grab().toImage();
  const QImage strip = resources::DecodePicture(*library, "GIcon48Chat");
  // The icon strip is a row of square frames as tall as the strip. The first frame is expected at
  // (75, 27).
  EXPECT_TRUE(ShowsAt(shot, strip.copy(0, 0, strip.height(), strip.height()), {75, 27}));
  // Beside the list: black at row 500, lilac at 689 and 690, darker again at the bottom.
  EXPECT_EQ(shot.pixelColor(2, 500), QColor(Qt::black));
  EXPECT_EQ(shot.pixelColor(2, 689), QColor(230, 190, 250));
  EXPECT_EQ(shot.pixelColor(2, 690), QColor(230, 190, 250));
  EXPECT_LT(shot.pixelColor(2, window->height() - 1).red(), 230);
}

TEST_F(ChatWindowTest, AMessageOfMarkupIsDrawnAsText) {
  // A club whose stored messages hold markup. The check expects the text drawn in the list and no
  // label rendering the markup.
  const online::testing::MarkupClub club;
  ASSERT_TRUE(club.Started());
  auto link = club.Link();
  auto window = Open(*link);
  EXPECT_TRUE(BandHasText(window->ListPicture(), 1));
  EXPECT_EQ(ui::testing::LabelsRenderingMarkup(*window), "");
}

}  // namespace
}  // namespace brisknot::chat
