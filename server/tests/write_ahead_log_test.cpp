#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "server/storage/sqlite_db.h"

namespace brisknot::server::sqlite {
namespace {

// A club that writes all day must not grow its log without end: once a
// checkpoint has copied the log, the next writer starts it again and the file
// shrinks back to its limit.
TEST(WriteAheadLog, StaysBoundedOnceCheckpointed) {
  const std::filesystem::path folder = testing::TempDir() + "/wal_test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "club.db";
  const std::filesystem::path log = folder / "club.db-wal";

  ConnectionPool pool(file, false);
  Checkpointer checkpointer(pool);
  {
    auto db = pool.Borrow();
    db->Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
  }
  const std::string page_of_text(4000, 'x');
  auto write_notes = [&](int count) {
    auto db = pool.Borrow();
    for (int i = 0; i < count; ++i) {
      Transaction transaction(*db, Transaction::Kind::Write);
      db->Prepare("INSERT INTO notes (text) VALUES (?)").Bind(1, page_of_text).Run();
      transaction.Commit();
    }
  };
  write_notes(2000);
  ASSERT_GT(static_cast<long long>(std::filesystem::file_size(log)), kLogSizeLimit);

  checkpointer.CheckpointNow();
  write_notes(1);
  EXPECT_LE(static_cast<long long>(std::filesystem::file_size(log)), kLogSizeLimit);

  auto db = pool.Borrow();
  auto count = db->Prepare("SELECT count(*) FROM notes");
  count.Step();
  EXPECT_EQ(count.Int(0), 2001);
}

}  // namespace
}  // namespace brisknot::server::sqlite
