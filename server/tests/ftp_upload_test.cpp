#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "club_client.h"
#include "server_process.h"
#include "test_jpeg.h"

#include <gtest/gtest.h>

namespace brisknot::server::testing {
namespace {

int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  ::inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
  ::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where);
  socklen_t length = sizeof where;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &length);
  ::close(fd);
  return ntohs(where.sin_port);
}

bool Accepts(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<std::uint16_t>(port));
  ::inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0;
  ::close(fd);
  return connected;
}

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

// The game's upload: passive FTP, store "/photos/<nick>.jpg".
CURLcode UploadPhoto(int port, const std::string& name, const std::string& bytes) {
  CURL* curl = curl_easy_init();
  Upload upload{&bytes};
  const std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/photos/" + name;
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

CURLcode Download(int port, const std::string& name) {
  CURL* curl = curl_easy_init();
  const std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/photos/" + name;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_USERPWD, "anonymous:club");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, std::size_t s, std::size_t n, void*) { return s * n; });
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  return result;
}

TEST(FtpUploadTest, PhotosGoUpByFtpAndComeDownByHttp) {
  if (::geteuid() != 0) GTEST_SKIP() << "vsftpd runs only as root";
  ServerProcess server;
  ASSERT_TRUE(server.Start());
  const int port = FreePort();
  const int passive = 40000 + port % 20000;
  const pid_t ftp = ::fork();
  if (ftp == 0) {
    const std::string dir = (server.data_dir() / "photos").string();
    const std::string p = std::to_string(port), low = std::to_string(passive), high = std::to_string(passive + 9);
    ::execl(BRISKNOT_FTP_SCRIPT, BRISKNOT_FTP_SCRIPT, dir.c_str(), p.c_str(), low.c_str(), high.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!Accepts(port) && std::chrono::steady_clock::now() < deadline) ::poll(nullptr, 0, 20);

  const std::string photo = MakeJpeg(200, 250);
  EXPECT_EQ(UploadPhoto(port, "Zoe.jpg", photo), CURLE_OK);
  EXPECT_EQ(UploadPhoto(port, "Zoe.jpg", photo), CURLE_OK);  // a new photo replaces the old one
  EXPECT_NE(Download(port, "Zoe.jpg"), CURLE_OK);            // write-only
  EXPECT_EQ(UploadPhoto(port, "junk.jpg", "not a jpeg"), CURLE_OK);
  ::kill(ftp, SIGTERM);
  ::waitpid(ftp, nullptr, 0);

  const ClubClient client(server.http_port());
  EXPECT_EQ(client.Get("/photos/Zoe.jpg"), photo);
  EXPECT_FALSE(client.Get("/photos/junk.jpg"));
}

}  // namespace
}  // namespace brisknot::server::testing
