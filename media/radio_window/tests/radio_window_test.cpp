#include "media/radio_window/radio_window.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

#include "media/radio/radio_state.h"
#include "media/tests/recording_streams.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::radio {
namespace {

namespace fs = std::filesystem;
using media::testing::RecordingStreams;

constexpr const char* kList =
    "RUS#BRK0001#Brisknot Lounge#Russian Federation#http://club/lounge#RRADIO_LOGO_BRK0001\r\n"
    "RUS#BRK0002#Brisknot Night Shuffle#Russian Federation#http://club/night#RRADIO_LOGO_BRK0002\r\n"
    "UA0#UKR0001#Kyiv Jazz#Ukraine#http://ua/jazz#RRADIO_LOGO_GONE\r\n";

class RadioWindowTest : public ::testing::Test {
 protected:
  RadioWindowTest() {
    fs::create_directories(folder_);
    std::ofstream(folder_ / kDiskListFile) << kList;
    radio_.Prepare(true, ListSource::kDisk, false);
  }
  ~RadioWindowTest() override { fs::remove_all(folder_); }

  template <typename T>
  T& Find(const TFormRadio& window, const char* name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // A picture of the radio's library, to compare with what a control shows.
  QImage LibraryPicture(const QString& name) {
    const auto library = resources::OpenLibrary(resources::AddOnLibrary::kRadio02, sources_.libraryFolders);
    return resources::DecodePicture(*library, name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  static QImage Shown(const QPushButton& button) {
    return button.icon().pixmap(button.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }

  const fs::path folder_ = fs::temp_directory_path() / ("radio_window_" + std::to_string(::getpid()));
  RecordingStreams streams_;
  Radio radio_{streams_.Opener(), folder_, DefaultRadioState("http://club:8090")};
  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {FIXTURE_LIBRARIES}};
  ui::DesignHost host_{store_, sources_, [](const QString&) {}};
};

TEST_F(RadioWindowTest, OpensOnTheStoredCountryWithTheCurrentStationChosen) {
  TFormRadio window(radio_, host_);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Qel Internet-Radio");
  auto& countries = Find<QComboBox>(window, "RadioCountries");
  EXPECT_EQ(countries.count(), 28);
  EXPECT_EQ(countries.currentText(), "Russian Federation");
  auto& stations = Find<QListWidget>(window, "RadioStations");
  ASSERT_EQ(stations.count(), 2);
  EXPECT_EQ(stations.currentItem()->text(), "Brisknot Lounge");
  EXPECT_FALSE(stations.item(0)->icon().isNull());  // the country's flag
  EXPECT_EQ(stations.toolTip(), "Brisknot Lounge");
  EXPECT_EQ(Shown(Find<QPushButton>(window, "RadioSwitch")), LibraryPicture("RRADIO_MAINR"));
  EXPECT_EQ(Find<QLabel>(window, "RadioVolume").pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            LibraryPicture("RRADIO_VOLUME03"));
  EXPECT_FALSE(Find<QLabel>(window, "RadioLogo").pixmap().isNull());
}

TEST_F(RadioWindowTest, TheBigSwitchPlaysAndStops) {
  TFormRadio window(radio_, host_);
  window.show();
  auto& power = Find<QPushButton>(window, "RadioSwitch");
  QTest::mouseClick(&power, Qt::LeftButton);
  EXPECT_TRUE(radio_.IsPlaying());
  EXPECT_TRUE(streams_.Last().playing);
  EXPECT_EQ(streams_.Last().address, QUrl(radio_.State().address));
  EXPECT_EQ(Shown(power), LibraryPicture("RRADIO_MAING"));
  QTest::mouseClick(&power, Qt::LeftButton);
  EXPECT_FALSE(streams_.Last().playing);
  EXPECT_EQ(Shown(power), LibraryPicture("RRADIO_MAINR"));
}

TEST_F(RadioWindowTest, AClickOnAStationSwitchesWhatPlays) {
  TFormRadio window(radio_, host_);
  window.show();
  QTest::mouseClick(&Find<QPushButton>(window, "RadioSwitch"), Qt::LeftButton);
  auto& stations = Find<QListWidget>(window, "RadioStations");
  QTest::mouseClick(stations.viewport(), Qt::LeftButton, {}, stations.visualItemRect(stations.item(1)).center());
  EXPECT_EQ(radio_.State().stationName, "Brisknot Night Shuffle");
  EXPECT_EQ(streams_.Last().address, QUrl("http://club/night"));
  EXPECT_TRUE(streams_.Last().playing);
  EXPECT_EQ(stations.toolTip(), "Brisknot Night Shuffle");
}

TEST_F(RadioWindowTest, AnotherCountryListsItsStationsAndAnUnknownLogoFallsBack) {
  TFormRadio window(radio_, host_);
  window.show();
  auto& countries = Find<QComboBox>(window, "RadioCountries");
  countries.setFocus();
  QTest::keyClick(&countries, Qt::Key_Down);  // Ukraine
  EXPECT_EQ(radio_.State().filter, 1);
  auto& stations = Find<QListWidget>(window, "RadioStations");
  ASSERT_EQ(stations.count(), 1);
  EXPECT_EQ(stations.currentItem()->text(), "Kyiv Jazz");
  EXPECT_EQ(radio_.State().address, "http://ua/jazz");
  EXPECT_FALSE(Find<QLabel>(window, "RadioLogo").pixmap().isNull());  // the frame, whatever the logo
}

TEST_F(RadioWindowTest, VolumeButtonsStepTheScale) {
  TFormRadio window(radio_, host_);
  window.show();
  for (int i = 0; i < 3; ++i) QTest::mouseClick(&Find<QPushButton>(window, "RadioVolumeDown"), Qt::LeftButton);
  EXPECT_EQ(radio_.State().volume, 0);
  EXPECT_EQ(Find<QLabel>(window, "RadioVolume").pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            LibraryPicture("RRADIO_VOLUME00"));
  QTest::mouseClick(&Find<QPushButton>(window, "RadioVolumeUp"), Qt::LeftButton);
  EXPECT_EQ(radio_.State().volume, 10);
  EXPECT_EQ(Find<QLabel>(window, "RadioVolume").pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            LibraryPicture("RRADIO_VOLUME01"));
}

TEST_F(RadioWindowTest, OkAndEscapeClose) {
  for (const bool escape : {false, true}) {
    TFormRadio window(radio_, host_);
    window.show();
    if (escape) {
      QTest::keyClick(&window, Qt::Key_Escape);
    } else {
      QTest::mouseClick(&Find<QPushButton>(window, "RadioOk"), Qt::LeftButton);
    }
    EXPECT_FALSE(window.isVisible()) << escape;
  }
}

TEST_F(RadioWindowTest, EveryControlLiesInsideTheWindowAboveOk) {
  TFormRadio window(radio_, host_);
  window.show();
  const QRect ok = Find<QPushButton>(window, "RadioOk").geometry();
  for (const char* name : {"RadioSwitch", "RadioCountries", "RadioStations", "RadioLogo", "RadioVolumeDown",
                           "RadioVolume", "RadioVolumeUp"}) {
    const QRect control = window.findChild<QWidget*>(name)->geometry();
    EXPECT_TRUE(window.rect().contains(control)) << name;
    EXPECT_LT(control.bottom(), ok.top()) << name;
  }
}

}  // namespace
}  // namespace brisknot::radio
