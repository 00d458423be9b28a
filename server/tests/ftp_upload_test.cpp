// Photos go up by FTP under a one-time name the account service hands out
// for the member's password, and come down by HTTP under his nick.
#include <curl/curl.h>
#include <unistd.h>

#include <memory>

#include "club_fixture.h"
#include "photo_ftp.h"
#include "test_jpeg.h"

namespace brisknot::server::testing {
namespace {

struct Upload {
  const std::string* bytes;
  std::size_t at = 0;
};

std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  const std::size_t n = std::min(size * count, upload->bytes->size() - upload->at);
  std::copy_n(upload->bytes->data() + upload->at, n, buffer);
  upload->at += n;
  return n;
}

class FtpUploadTest : public ClubTest {
 protected:
  static void SetUpTestSuite() {
    if (::geteuid() != 0) return;
    StartServer();
    ftp_ = std::make_unique<PhotoFtp>(server_->data_dir() / "photos");
  }
  static void TearDownTestSuite() {
    ftp_.reset();
    server_.reset();
  }
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "vsftpd runs only as root";
  }

  // The game's upload: passive FTP, store "/photos/<file>".
  static CURLcode Store(const std::string& file, const std::string& bytes) {
    CURL* curl = curl_easy_init();
    Upload upload{&bytes};
    const std::string url = ftp_->folder() + file;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERPWD, "anonymous:club");
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result;
  }
  static CURLcode Download(const std::string& file) {
    CURL* curl = curl_easy_init();
    const std::string url = ftp_->folder() + file;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERPWD, "anonymous:club");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, std::size_t s, std::size_t n, void*) { return s * n; });
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result;
  }

  // The one-time upload name the club hands `nick`, or "" when refused.
  std::string UploadName(const std::string& nick, const std::string& password = "secret") const {
    const auto record = ReadRecord(
        Client().Post("/account", ListBody({{"nick", nick}, {"pw", password}, {"labelphotoname", "0"}})).value_or(""));
    return record.size() == 1 ? record[0] : "";
  }
  std::string Adopt(const std::string& nick, const std::string& name, const std::string& password = "secret") const {
    return Client()
        .Post("/account", DirectBody({{"nick", nick}, {"pw", password}, {"labelphotosave", "0"}, {"name", name}}))
        .value_or("<failed>");
  }
  // The whole honest upload: "ok" when it became the member's photo.
  std::string PutPhoto(const std::string& nick, const std::string& bytes) const {
    const std::string name = UploadName(nick);
    if (name.empty() || Store(name + ".jpg", bytes) != CURLE_OK) return "<not stored>";
    return Adopt(nick, name);
  }
  std::optional<std::string> Photo(const std::string& nick) const { return Client().Get("/photos/" + nick + ".jpg"); }

  static inline std::unique_ptr<PhotoFtp> ftp_;
};

TEST_F(FtpUploadTest, AMembersPhotoGoesUpByFtpAndComesDownByHttp) {
  CreateAccount("Zoe", "secret");
  const std::string photo = MakeJpeg(200, 250), newer = MakeJpeg(200, 250, 30);
  EXPECT_EQ(PutPhoto("Zoe", photo), "ok");
  EXPECT_EQ(Photo("Zoe"), photo);
  EXPECT_EQ(PutPhoto("Zoe", newer), "ok");  // a new photo replaces the old one
  EXPECT_EQ(Photo("Zoe"), newer);
  EXPECT_NE(Download("Zoe.jpg"), CURLE_OK);  // write-only
}

TEST_F(FtpUploadTest, NoUploadReachesAnotherMembersName) {
  CreateAccount("Alice", "secret");
  CreateAccount("Mallory", "secret");
  const std::string alice = MakeJpeg(200, 250), forged = MakeJpeg(200, 250, 250);
  ASSERT_EQ(PutPhoto("Alice", alice), "ok");
  // Straight to her name, with no upload name at all.
  EXPECT_NE(Store("Alice.jpg", forged), CURLE_OK);
  EXPECT_NE(Store("Mallory.jpg", forged), CURLE_OK);
  // Alice's own upload name, taken over by Mallory: hers to use only.
  const std::string alices_name = UploadName("Alice");
  EXPECT_EQ(UploadName("Alice", "guess"), "");
  ASSERT_EQ(Store(alices_name + ".jpg", forged), CURLE_OK);
  EXPECT_EQ(Adopt("Mallory", alices_name), "no");
  EXPECT_FALSE(Photo(alices_name));  // an upload is never served as it is
  EXPECT_EQ(Photo("Alice"), alice);
  EXPECT_FALSE(Photo("Mallory"));
  // A name is good for one photo.
  const std::string name = UploadName("Mallory");
  ASSERT_EQ(Store(name + ".jpg", forged), CURLE_OK);
  EXPECT_EQ(Adopt("Mallory", name), "ok");
  EXPECT_EQ(Adopt("Mallory", name), "no");
  EXPECT_NE(Store(name + ".jpg", forged), CURLE_OK);
  EXPECT_EQ(Photo("Mallory"), forged);
  EXPECT_EQ(Photo("Alice"), alice);
}

TEST_F(FtpUploadTest, OnlyAWholePhotoOfTheGamesSizeIsServed) {
  CreateAccount("Odd", "secret");
  const std::string photo = MakeJpeg(200, 250);
  const std::string padded = photo + std::string(300 << 10, '\0');  // decodes, but over the cap
  const struct {
    std::string bytes;
    const char* what;
  } uploads[] = {{"not a jpeg", "not a picture"},
                 {MakeJpeg(400, 500), "another size"},
                 {photo.substr(0, photo.size() / 2), "cut short"},
                 {padded, "over the cap"}};
  for (const auto& upload : uploads) {
    const std::string name = UploadName("Odd");
    Store(name + ".jpg", upload.bytes);
    EXPECT_EQ(Adopt("Odd", name), "no") << upload.what;
    EXPECT_FALSE(Photo("Odd")) << upload.what;
  }
}

}  // namespace
}  // namespace brisknot::server::testing
