#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "online/club/club_pages.h"
#include "online/club/tests/club_fixture.h"
#include "server/tests/test_jpeg.h"
#include "settings/addon_download/tests/misbehaving_peer.h"

namespace brisknot::club::testing {
namespace {

class PhotoTest : public ClubServerTest {};

// The club's vsftpd on a free port for as long as the object lives.
class PhotoFtp {
 public:
  PhotoFtp(const std::filesystem::path& photo_dir, int port) {
    pid_ = ::fork();
    if (pid_ == 0) {
      const std::string dir = photo_dir.string(), p = std::to_string(port);
      const std::string low = std::to_string(40000 + port % 20000), high = std::to_string(40009 + port % 20000);
      ::execl(BRISKNOT_FTP_SCRIPT, BRISKNOT_FTP_SCRIPT, dir.c_str(), p.c_str(), low.c_str(), high.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~PhotoFtp() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_;
};

TEST_F(PhotoTest, UploadedPhotoLoadsBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "the photo upload test needs root to run vsftpd";
  const int port = addons::testing::ClosedPort();
  const PhotoFtp ftp(server_->data_dir() / "photos", port);
  ClubAddresses addresses = LoopbackClub(server_->http_port());
  addresses.ftp_folder = "ftp://127.0.0.1:" + std::to_string(port) + "/photos/";
  ClubLink link(addresses);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "photo_test_upload.jpg";
  const std::string photo = server::testing::MakeJpeg(200, 250);
  std::ofstream(file, std::ios::binary) << photo;

  EXPECT_FALSE(LoadPhoto(link, "NinaPhoto"));
  bool uploaded = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!uploaded && std::chrono::steady_clock::now() < deadline) uploaded = UploadPhoto(link, file, "NinaPhoto");
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(LoadPhoto(link, "NinaPhoto"), photo);
  EXPECT_FALSE(UploadPhoto(link, "/no/such/photo.jpg", "NinaPhoto"));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace brisknot::club::testing
