#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/club_service_addresses.h"
#include "online/club/club_addresses.h"
#include "platform/atomic_file.h"
#include "resources/runtime/builtin_set.h"
#include "settings/inifile/settings_layout.h"
#include "settings/store/settings_store.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/tests/main_window_fixture.h"

// The game is started, the player changes settings, closes it and starts it
// again: the settings are there.
namespace brisknot::app {
namespace {

namespace fs = std::filesystem;
using shell::testing::RecordedSounds;
using shell::testing::ScriptedDialogs;

constexpr int kSaveGamesPage = 6;

// One run of the game: the settings store and the main window as main()
// makes them, started and past the intro.
struct GameRun {
  explicit GameRun(const platform::ProgramFolders& folders)
      : store(StoredServiceAddresses(club::ChooseClubAddresses(folders.family))),
        window(folders.program, store, sounds, dialogs, resources::ResourceSources{&resources::BuiltInSet(), {}}) {
    EXPECT_TRUE(window.StartUp());
    window.EndIntro();
  }

  ScriptedDialogs dialogs;
  RecordedSounds sounds;
  settings::SettingsStore store;
  shell::TForm1 window;
};

class SettingsRestartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    fs::create_directories(folders_.program);
  }

  std::unique_ptr<GameRun> Start() const { return std::make_unique<GameRun>(folders_); }

  // The line of the settings file the last run wrote.
  std::string WrittenLine(settings::SettingsLine line) const {
    const auto bytes = platform::ReadWholeFile(folders_.program / settings::kSettingsFileName);
    EXPECT_TRUE(bytes);
    const std::string file = bytes.value_or("");
    std::string_view rest = file;
    for (size_t number = 1; number < line; ++number) rest.remove_prefix(std::min(rest.find("\r\n") + 2, rest.size()));
    return std::string(rest.substr(0, rest.find("\r\n")));
  }

  QTemporaryDir home_;
  const platform::ProgramFolders folders_{fs::path(home_.path().toStdString()) / "Qel" / "Brisknot",
                                          fs::path(home_.path().toStdString()) / "Qel"};
};

template <typename T>
T* Named(const QObject* parent, const char* name) {
  T* found = parent->findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

void ClickPageButton(QTabWidget& pages, int index) {
  const QByteArray name = QByteArray("pageButton") + QByteArray::number(index);
  auto* button = Named<QPushButton>(pages.parentWidget(), name.constData());
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(pages.currentIndex(), index);
}

// In the options: games saved as GIFs of the whole screen; in the Passport
// opened from there, a new nick.
void ChooseGifSavingAndNick(shell::TForm1& window, const QString& nick) {
  QTest::mouseClick(window.menu()->OptionsButton(), Qt::LeftButton);
  auto* options = Named<QDialog>(&window, "TFormOptions");
  ASSERT_NE(options, nullptr);
  ClickPageButton(*options->findChild<QTabWidget*>(), kSaveGamesPage);
  auto* save = Named<QCheckBox>(options, "saveGames");
  ASSERT_NE(save, nullptr);
  QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(6, save->height() / 2));  // on its box
  auto* area = Named<QComboBox>(options, "captureArea");
  ASSERT_NE(area, nullptr);
  area->setFocus();
  QTest::keyClick(area, Qt::Key_Down);

  QTest::mouseClick(Named<QPushButton>(options, "passport"), Qt::LeftButton);
  auto* passport = Named<QDialog>(options, "TFormServerInfo");
  ASSERT_NE(passport, nullptr);
  auto* nickField = Named<QLineEdit>(passport, "PassportNick");
  ASSERT_NE(nickField, nullptr);
  nickField->selectAll();
  QTest::keyClicks(nickField, nick);
  QTest::mouseClick(Named<QPushButton>(passport, "PassportOk"), Qt::LeftButton);
  EXPECT_FALSE(passport->isVisible());
  options->close();
}

TEST_F(SettingsRestartTest, GifSavingAndTheNickChosenInOneRunAreThereInTheNext) {
  {
    const std::unique_ptr<GameRun> first = Start();
    ASSERT_FALSE(first->store.Get().saveGamesAsGif);
    ASSERT_NO_FATAL_FAILURE(ChooseGifSavingAndNick(first->window, "Vanya"));
    ASSERT_TRUE(first->store.Get().saveGamesAsGif) << "the clicks reached the settings";
    EXPECT_TRUE(first->window.close());
    EXPECT_TRUE(first->dialogs.errors.empty());
  }
  // The file names the club's services, never an empty address.
  const settings::ServiceAddresses club = StoredServiceAddresses(club::ChooseClubAddresses(folders_.family));
  ASSERT_FALSE(club.worldTopTen.empty());
  EXPECT_EQ(WrittenLine(settings::kWorldTopTenAddressLine), club.worldTopTen);
  EXPECT_EQ(WrittenLine(settings::kStatisticsAddressLine), club.statistics);

  const std::unique_ptr<GameRun> second = Start();
  const settings::Settings& kept = second->store.Get();
  EXPECT_TRUE(kept.saveGamesAsGif);
  EXPECT_EQ(kept.gifCaptureArea, settings::GifCaptureArea::kWholeScreen);
  EXPECT_EQ(kept.nick, "Vanya");
  EXPECT_EQ(kept.worldTopTenAddress, club.worldTopTen);
  second->window.close();
}

}  // namespace
}  // namespace brisknot::app
