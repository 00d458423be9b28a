#include "settings/words/relabel.h"

#include <gtest/gtest.h>

#include <vector>

#include "settings/words/words.h"

namespace brisknot::words {
namespace {

class RelabelTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentLanguage(Language::English); }
  void TearDown() override { SetCurrentLanguage(Language::English); }

  // Records each call with the language in force when the hook ran.
  RelabelSubscription Record(std::vector<std::pair<RelabelScope, Language>>& calls) {
    return SubscribeToRelabel([&calls](RelabelScope scope) { calls.emplace_back(scope, CurrentLanguage()); });
  }
};

TEST_F(RelabelTest, ChangingTheLanguageRelabelsOncePerChange) {
  std::vector<std::pair<RelabelScope, Language>> calls;
  RelabelSubscription subscription = Record(calls);

  EXPECT_TRUE(ChangeLanguage(Language::German));
  EXPECT_FALSE(ChangeLanguage(Language::German));  // choosing the same entry again changes nothing
  EXPECT_TRUE(ChangeLanguage(Language::Korean));

  const std::vector<std::pair<RelabelScope, Language>> expected = {
      {RelabelScope::MainWindowAndOptionsDialog, Language::German},
      {RelabelScope::MainWindowAndOptionsDialog, Language::Korean},
  };
  EXPECT_EQ(calls, expected);
}

TEST_F(RelabelTest, StartUpRelabelsTheMainWindowOnly) {
  std::vector<std::pair<RelabelScope, Language>> calls;
  RelabelSubscription subscription = Record(calls);
  SetCurrentLanguage(Language::French);  // the settings reader: no hooks
  EXPECT_TRUE(calls.empty());
  Relabel(RelabelScope::MainWindow);
  EXPECT_EQ(calls, (std::vector<std::pair<RelabelScope, Language>>{{RelabelScope::MainWindow, Language::French}}));
}

TEST_F(RelabelTest, LanguageOutsideTheListChangesNothing) {
  std::vector<std::pair<RelabelScope, Language>> calls;
  RelabelSubscription subscription = Record(calls);
  EXPECT_FALSE(ChangeLanguage(static_cast<Language>(12)));
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_TRUE(calls.empty());
}

TEST_F(RelabelTest, EndedSubscriptionIsNotCalled) {
  std::vector<std::pair<RelabelScope, Language>> calls;
  {
    RelabelSubscription subscription = Record(calls);
    RelabelSubscription moved = std::move(subscription);
    EXPECT_FALSE(subscription.active());
    EXPECT_TRUE(moved.active());
  }
  ChangeLanguage(Language::Spanish);
  EXPECT_TRUE(calls.empty());
}

TEST_F(RelabelTest, HookCancelledByAnEarlierHookIsSkipped) {
  int laterCalls = 0;
  RelabelSubscription later;
  RelabelSubscription earlier = SubscribeToRelabel([&later](RelabelScope) { later.Cancel(); });
  later = SubscribeToRelabel([&laterCalls](RelabelScope) { ++laterCalls; });
  Relabel(RelabelScope::MainWindow);
  EXPECT_EQ(laterCalls, 0);
  EXPECT_FALSE(later.active());
}

}  // namespace
}  // namespace brisknot::words
