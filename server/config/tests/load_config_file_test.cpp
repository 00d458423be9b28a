// The --config file: anything but a readable file of sensible size is refused
// with a reason, never with an abort or an endless read.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/atomic_file.h"
#include "server/config/server_config.h"

namespace brisknot::server {
namespace {

namespace fs = std::filesystem;

class LoadConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("brisknot-config-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(LoadConfigFileTest, AFolderADeviceAPipeOrAHugeFileIsRefusedWithAReason) {
  ::mkfifo((folder_ / "pipe").c_str(), 0600);
  ASSERT_TRUE(platform::WriteFileAtomically(folder_ / "huge.conf", "# " + std::string(2u << 20, 'x') + "\n"));
  const struct {
    fs::path file;
    std::string reason;
  } cases[] = {
      {folder_, "is a folder, not a file"},
      {"/dev/urandom", "is a device, not a file"},
      {folder_ / "pipe", "is a pipe or socket, not a file"},
      {folder_ / "huge.conf", "is larger than 1048576 bytes"},
      {folder_ / "absent.conf", "cannot be read: No such file or directory"},
  };
  for (const auto& [file, reason] : cases) {
    const LoadedConfig loaded = LoadConfigFile(file);
    EXPECT_FALSE(loaded.config.has_value()) << file;
    EXPECT_EQ(loaded.error, reason) << file;
  }
}

TEST_F(LoadConfigFileTest, ARegularFileIsRead) {
  ASSERT_TRUE(platform::WriteFileAtomically(folder_ / "server.conf", "# nothing set\n"));
  EXPECT_TRUE(LoadConfigFile(folder_ / "server.conf").config.has_value());
}

}  // namespace
}  // namespace brisknot::server
