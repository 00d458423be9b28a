#include "media/midi/tune_file.h"

#include <gtest/gtest.h>

#include "platform/atomic_file.h"

namespace brisknot::midi {
namespace {

namespace fs = std::filesystem;

TEST(TuneFile, TheTempFolderNamesIt) { EXPECT_EQ(TuneFilePath().filename(), "temp90_25.mid"); }

TEST(TuneFile, WrittenOnceAndRemovedOnSave) {
  const fs::path folder = fs::temp_directory_path() / ("tune_file_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / kTuneFileName;
  ASSERT_TRUE(WriteTuneOnce(file, "MThd first"));
  ASSERT_TRUE(WriteTuneOnce(file, "MThd second"));
  EXPECT_EQ(platform::ReadWholeFile(file), "MThd first");  // the file in place is played, not rewritten
  RemoveTuneFile(file);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(WriteTuneOnce(file, "MThd third"));
  EXPECT_EQ(platform::ReadWholeFile(file), "MThd third");
  fs::remove_all(folder);
}

TEST(TuneFile, AFolderThatCannotBeWrittenIsReported) {
  EXPECT_FALSE(WriteTuneOnce("/proc/no-such-folder/temp90_25.mid", "MThd"));
}

}  // namespace
}  // namespace brisknot::midi
