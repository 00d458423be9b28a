#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "server/storage/topic_cache.h"

namespace brisknot::server {
namespace {

class TopicCacheTest : public ::testing::Test {
 protected:
  // The value the database holds; `loads` counts the reads of it.
  std::string Read(const std::string& topic, int key) {
    return cache_.Get(topic, key, [&] {
      ++loads_;
      return stored_;
    });
  }

  TopicCache<int, std::string> cache_{3};
  std::string stored_ = "first";
  int loads_ = 0;
};

TEST_F(TopicCacheTest, AKeptCopyIsServedUntilItsTopicChanges) {
  EXPECT_EQ(cache_.Find("results 810", 10), std::nullopt);
  EXPECT_EQ(Read("results 810", 10), "first");
  stored_ = "second";
  EXPECT_EQ(Read("results 810", 10), "first");
  EXPECT_EQ(cache_.Find("results 810", 10), "first");
  EXPECT_EQ(cache_.Find("results 810", 5), std::nullopt);
  EXPECT_EQ(loads_, 1);
  cache_.Forget("results 910");  // another topic
  EXPECT_EQ(Read("results 810", 10), "first");
  cache_.Forget("results 810");
  EXPECT_EQ(cache_.Find("results 810", 10), std::nullopt);
  EXPECT_EQ(Read("results 810", 10), "second");
  stored_ = "third";
  cache_.ForgetAll();
  EXPECT_EQ(Read("results 810", 10), "third");
  EXPECT_EQ(loads_, 3);
}

// A change heard while a value was being read may have come after the
// read: that value is answered but not kept.
TEST_F(TopicCacheTest, AValueReadWhileAChangeWasHeardIsNotKept) {
  for (const char* heard : {"stats 810", "stats 910", ""}) {
    SCOPED_TRACE(heard);
    cache_.ForgetAll();
    const std::string read = cache_.Get("stats 810", 1, [&] {
      if (*heard) {
        cache_.Forget(heard);
      } else {
        cache_.ForgetAll();
      }
      return std::string("during the change");
    });
    EXPECT_EQ(read, "during the change");
    EXPECT_EQ(Read("stats 810", 1), "first");
  }
}

TEST_F(TopicCacheTest, OneCopyOverTheCapacityStartsAfresh) {
  for (int key = 1; key <= 3; ++key) Read("results 810", key);
  EXPECT_EQ(loads_, 3);
  Read("results 810", 3);
  EXPECT_EQ(loads_, 3);
  Read("results 810", 4);
  Read("results 810", 1);
  EXPECT_EQ(loads_, 5);
}

// Only the copies a change touches are read again; the others stay, but a
// value read while the change was heard is still not kept.
TEST_F(TopicCacheTest, ForgettingWhereAChangeTouchesKeepsTheOtherCopies) {
  Read("results 810", 10);
  Read("results 810", 5);
  Read("results 910", 5);
  stored_ = "second";
  cache_.ForgetWhere("results 810", [](int key, const std::string&) { return key == 10; });
  EXPECT_EQ(Read("results 810", 10), "second");
  EXPECT_EQ(Read("results 810", 5), "first");
  EXPECT_EQ(Read("results 910", 5), "first");
  EXPECT_EQ(loads_, 4);

  cache_.ForgetAll();
  const std::string read = cache_.Get("results 810", 1, [&] {
    cache_.ForgetWhere("results 810", [](int, const std::string&) { return false; });
    return std::string("during the change");
  });
  EXPECT_EQ(read, "during the change");
  EXPECT_EQ(Read("results 810", 1), "second");
}

}  // namespace
}  // namespace brisknot::server
