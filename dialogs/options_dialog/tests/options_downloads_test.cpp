/*
 * Tests the options dialog's add-on download buttons against a club server on loopback. SetUp
 * starts the server and makes a fresh family folder with the program folder inside it. It then
 * builds the downloads against the server's port, builds the dialog with notices collected into a
 * list, offers it the downloads with played sounds recorded, and shows it. Each download test
 * first decides what the server hands out with Serve, then runs ClickAndWait, which records the
 * button's look mid-download and the reason from the Finished signal. The last two tests build the
 * dialog with no downloads offered and check only its buttons.
 */
#include <QFile>
#include <QComboBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "resources/runtime/builtin_set.h"
#include "server/tests/server_process.h"
#include "addons/addon_downloads.h"
#include "dialogs/options_dialog/options_dialog.h"
#include "ui/button/qel_cards_button.h"
#include "ui/text/word_text.h"

namespace brisknot::options {
namespace {

namespace fs = std::filesystem;

// Milliseconds to wait for Finished; past this ClickAndWait returns false, so a hung download
// fails an ASSERT instead of blocking the run.
constexpr int kFinishDeadlineMs = 30000;
constexpr int kDesignPage = 8;

// The good body, read from LIBRARY_DIR at run time; a failed open records a test failure but still
// returns what was read, possibly nothing.
QByteArray GraphicsLibrary() {
  QFile file(QString(LIBRARY_DIR) + "/QelCGraph1.dll");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// The options over a fresh family folder, with a club server on loopback that
// serves what a test puts in its downloads.
class OptionsDownloadTest : public ::testing::Test {
 protected:
  // The server must be running before its port can form the downloads' base address, and
  // downloads_ must exist before the dialog is offered it. The random suffix keeps concurrent or
  // leftover runs from sharing a folder.
  void SetUp() override {
    ASSERT_TRUE(server_.Start());
    root_ = fs::temp_directory_path() / ("brisknot-options-downloads-" + std::to_string(std::random_device()()));
    folders_ = {root_ / "Qel" / "Brisknot", root_ / "Qel"};
    fs::create_directories(folders_.program);
    downloads_.emplace("http://127.0.0.1:" + std::to_string(server_.http_port()), folders_);
    dialog_.emplace(OptionsEnvironment{store_, {&resources::BuiltInSet(), {folders_.program, folders_.family}}, {},
                                       {1920, 1080}, [this](const QString& text) { notices_ << text; }});
    dialog_->OfferDownloads(
        AddonServices{*downloads_, [this](const char* sound) { sounds_.push_back(sound); }, {}, {}});
    dialog_->pages()->setCurrentIndex(kDesignPage);
    dialog_->show();
  }
  // The dialog goes first because the services it was offered refer to *downloads_; only then is
  // the folder tree removed.
  void TearDown() override {
    dialog_.reset();
    downloads_.reset();
    fs::remove_all(root_);
  }

  // The file is written under the server's data folder; the temporary stream is flushed and closed
  // at the end of the statement, before any click.
  void Serve(const QByteArray& body) {
    const fs::path path = server_.data_dir() / "downloads" / "QelCGraph1.dll";
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(body.constData(), body.size());
  }
  // Looked up by object name on every call, so the tests always see the live button.
  button::TQelCardsButton* Button() { return dialog_->findChild<button::TQelCardsButton*>("downloadCGraph1"); }
  // A click on the button, as the player makes it, until the download ends;
  // keeps how the button looked meanwhile and the reason the download gave.
  bool ClickAndWait() {
    // The spy is attached before the click so that a download that ends at once is not missed.
    QSignalSpy finished(&*downloads_, &addons::AddonDownloads::Finished);
    QTest::mouseClick(Button(), Qt::LeftButton);
    captionWhileRunning_ = Button()->text();
    enabledWhileRunning_ = Button()->isEnabled();
    // On timeout reason_ stays as it was, empty in a fresh fixture.
    if (!finished.wait(kFinishDeadlineMs)) return false;
    // The third argument of the first Finished emission is taken as the reason text.
    reason_ = finished.front().at(2).toString();
    return true;
  }
  static QString Designs() { return ui::WordText(words::MessageId::AddonDesigns); }
  // Only direct entries of the family folder are listed, and the program folder nested in it is
  // skipped. An install that added just the library therefore yields exactly one name.
  std::vector<std::string> FamilyFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folders_.family))
      if (entry.path() != folders_.program) names.push_back(entry.path().filename().string());
    return names;
  }

  server::testing::ServerProcess server_;
  fs::path root_;
  platform::ProgramFolders folders_;
  settings::SettingsStore store_;
  // Held in optionals so SetUp can build them after the server starts and TearDown can destroy
  // them in a set order.
  std::optional<addons::AddonDownloads> downloads_;
  std::optional<TFormOptions> dialog_;
  std::vector<std::string> sounds_;
  QStringList notices_;
  QString captionWhileRunning_;
  bool enabledWhileRunning_ = true;
  QString reason_;
};

// A full success: while running, the caption ends in an ellipsis and the button is off. Afterwards
// it shows a check mark, stays off, and plays one sound. The library alone lands in the family
// folder, and the newly offered design can be picked and stored straight away.
TEST_F(OptionsDownloadTest, AGoodLibraryIsInstalledAndItsDesignsMayBeChosenAtOnce) {
  Serve(GraphicsLibrary());
  ASSERT_TRUE(Button()->isEnabled());

  EXPECT_EQ(Button()->text(), Designs());
  ASSERT_TRUE(ClickAndWait());

  EXPECT_EQ(captionWhileRunning_, Designs() + QStringLiteral("\u2026"));
  EXPECT_FALSE(enabledWhileRunning_);
  EXPECT_EQ(Button()->text(), QStringLiteral("\u2713 ") + Designs());
  EXPECT_FALSE(Button()->toolTip().contains(ui::WordText(words::MessageId::DownloadFailed)));
  EXPECT_EQ(sounds_, std::vector<std::string>{"WToMenK"});
  EXPECT_EQ(FamilyFiles(), std::vector<std::string>{"QelCGraph1.dll"});
  EXPECT_FALSE(Button()->isEnabled());
  EXPECT_EQ(Button()->KLightSB(), 50) << "greyed half-way to white";
  EXPECT_FALSE(QApplication::overrideCursor());
  // Index 1 of the design combo stores kDecorated here; the failing cases expect kCustomisable
  // from the same index.
  dialog_->findChild<QComboBox*>("menuDesign")->setCurrentIndex(1);
  EXPECT_EQ(store_.Get().mainMenuDesign, settings::Design::kDecorated);
  EXPECT_TRUE(notices_.isEmpty()) << notices_.join('\n').toStdString();
}

// One way a download can fail: name becomes the test's suffix and served builds the body to put on
// the server.
struct BadBody {
  const char* name;
  std::optional<QByteArray> (*served)();  // nothing: the server answers 404
};

class OptionsBadDownloadTest : public OptionsDownloadTest, public ::testing::WithParamInterface<BadBody> {};

// After any failure the button shows a cross and is enabled again at level 0. Its tooltip carries
// the failure word and the reason, the failure sound plays once, and the family folder stays
// empty.
TEST_P(OptionsBadDownloadTest, LeavesNothingInstalledAndTheButtonReady) {
  if (const auto body = GetParam().served()) Serve(*body);

  ASSERT_TRUE(ClickAndWait());

  EXPECT_EQ(captionWhileRunning_, Designs() + QStringLiteral("\u2026"));
  EXPECT_EQ(Button()->text(), QStringLiteral("\u2717 ") + Designs());
  ASSERT_FALSE(reason_.isEmpty());
  // The reason appears HTML-escaped in the tooltip, so the expected text is escaped the same way.
  EXPECT_TRUE(Button()->toolTip().contains(ui::WordText(words::MessageId::DownloadFailed) + ": " +
                                           reason_.toHtmlEscaped()))
      << Button()->toolTip().toStdString();
  EXPECT_EQ(sounds_, std::vector<std::string>{"WWrongs"});
  EXPECT_TRUE(FamilyFiles().empty());
  EXPECT_TRUE(Button()->isEnabled());
  EXPECT_EQ(Button()->KLightSB(), 0);
  EXPECT_FALSE(QApplication::overrideCursor());
  dialog_->findChild<QComboBox*>("menuDesign")->setCurrentIndex(1);
  EXPECT_EQ(store_.Get().mainMenuDesign, settings::Design::kCustomisable);
}

// Three bodies, each reported under its own name, e.g.
// Bodies/OptionsBadDownloadTest.LeavesNothingInstalledAndTheButtonReady/Truncated.
INSTANTIATE_TEST_SUITE_P(
    Bodies, OptionsBadDownloadTest,
    ::testing::Values(BadBody{"Missing", [] { return std::optional<QByteArray>(); }},
                      BadBody{"Truncated",
                              [] {
                                // The first half of the real library, so the file starts as the
                                // good one but ends early.
                                const QByteArray whole = GraphicsLibrary();
                                return std::optional<QByteArray>(whole.left(whole.size() / 2));
                              }},
                      BadBody{"NotAContainer",
                              [] { return std::optional<QByteArray>("<html>Not here</html>"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// No downloads are offered here. Each object name may match several buttons, and every one of them
// must carry its add-on's text.
TEST(OptionsWithoutDownloads, NameWhatEachAddonBrings) {
  settings::SettingsStore store;
  TFormOptions dialog(OptionsEnvironment{store, {&resources::BuiltInSet(), {}}, {}, {1920, 1080}, {}});
  const std::pair<const char*, words::MessageId> cases[] = {
      {"download06A", words::MessageId::AddonDecks1To31},   {"download06B", words::MessageId::AddonDecks32To39},
      {"download06C", words::MessageId::AddonDecks40To47},  {"downloadBackG03", words::MessageId::AddonBackgrounds},
      {"downloadCGraph1", words::MessageId::AddonDesigns},  {"downloadCVoice3", words::MessageId::AddonVoices},
      {"downloadCalendar01", words::MessageId::AddonCalendar}, {"downloadRadio02", words::MessageId::AddonRadio},
      {"downloadRadio", words::MessageId::AddonStations}};
  for (const auto& [name, brings] : cases) {
    const auto buttons = dialog.findChildren<button::TQelCardsButton*>(name);
    ASSERT_FALSE(buttons.isEmpty()) << name;
    for (const button::TQelCardsButton* button : buttons) EXPECT_EQ(button->text(), ui::WordText(brings)) << name;
  }
}

// With no downloads offered, every download button starts disabled at level 50, and its tooltip
// names a .dll or .rad file.
TEST(OptionsWithoutDownloads, KeepTheirButtonsDisabledWithTheirHint) {
  settings::SettingsStore store;
  TFormOptions dialog(OptionsEnvironment{store, {&resources::BuiltInSet(), {}}, {}, {1920, 1080}, {}});
  const auto buttons = dialog.downloads().buttons();
  ASSERT_FALSE(buttons.empty());
  for (const button::TQelCardsButton* button : buttons) {
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_EQ(button->KLightSB(), 50) << button->objectName().toStdString();
    EXPECT_TRUE(button->toolTip().contains(".dll") || button->toolTip().contains(".rad"))
        << button->toolTip().toStdString();
  }
}

}  // namespace
}  // namespace brisknot::options
