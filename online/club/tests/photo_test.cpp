#include <unistd.h>

#include <fstream>

#include "online/club/account_requests.h"
#include "online/club/club_pages.h"
#include "online/club/photo_upload.h"
#include "online/club/tests/club_fixture.h"
#include "server/tests/photo_ftp.h"
#include "server/tests/test_jpeg.h"

namespace brisknot::club::testing {
namespace {

using server::testing::PhotoFtp;

class PhotoTest : public ClubServerTest {};

TEST_F(PhotoTest, UploadedPhotoLoadsBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "the photo upload test needs root to run vsftpd";
  const PhotoFtp ftp(server_->data_dir() / "photos");
  ASSERT_TRUE(ftp.started());
  ClubAddresses addresses = LoopbackClub(server_->http_port());
  addresses.ftp_folder = ftp.folder();
  ClubLink link(addresses);
  Join(Member("NinaPhoto", "secret1"));
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "photo_test_upload.jpg";
  const std::string photo = server::testing::MakeJpeg(200, 250);
  std::ofstream(file, std::ios::binary) << photo;

  EXPECT_FALSE(LoadPhoto(link, "NinaPhoto"));
  EXPECT_FALSE(UploadPhoto(link, file, "NinaPhoto", "wrong1"));
  ASSERT_TRUE(UploadPhoto(link, file, "NinaPhoto", "secret1"));
  EXPECT_EQ(LoadPhoto(link, "NinaPhoto"), photo);
  EXPECT_FALSE(UploadPhoto(link, "/no/such/photo.jpg", "NinaPhoto", "secret1"));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace brisknot::club::testing
