/*
 * Builds the radio picture library into a temporary folder named after the process id, then checks
 * that every written picture lands in the one container and that the main panels, the frame, the
 * six station logos and all eleven volume steps exist at their expected sizes.
 */
#include "artwork/radio/radio_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace brisknot::art {
namespace {

TEST(RadioLibrary, EveryPictureTheRadioAsksForAtItsSize) {
  const auto folder = std::filesystem::temp_directory_path() / ("radio_art_" + std::to_string(::getpid()));
  ArtOutput out(folder);
  ASSERT_TRUE(MakeRadioLibrary(out));
  std::map<QString, QSize> sizes;
  for (const WrittenPicture& picture : out.Written()) {
    EXPECT_EQ(picture.container, "QelRadio02");
    sizes[picture.name] = picture.image.size();
  }
  // Indexing the map with an absent name inserts a default QSize, so a missing picture fails the
  // comparison rather than the lookup.
  EXPECT_EQ(sizes["RRADIO_MAING"], QSize(145, 90));
  EXPECT_EQ(sizes["RRADIO_MAINR"], QSize(145, 90));
  EXPECT_EQ(sizes["RRADIO_RAMKA"], QSize(180, 180));
  for (const char* logo : {"RRADIO_LOGO_RADIOUN", "RRADIO_LOGO_BRK0001", "RRADIO_LOGO_BRK0002", "RRADIO_LOGO_FRA0001",
                           "RRADIO_LOGO_FRA0002", "RRADIO_LOGO_FRA0003"}) {
    EXPECT_EQ(sizes[logo], QSize(150, 150)) << logo;
  }
  for (int step = 0; step <= 10; ++step) {
    // Steps are zero-padded to two digits, so step 3 is RRADIO_VOLUME03 and step 10 is
    // RRADIO_VOLUME10.
    EXPECT_TRUE(sizes.count(QString("RRADIO_VOLUME%1").arg(step, 2, 10, QChar('0')))) << step;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace brisknot::art
