#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

#include "settings/store/settings_store.h"

namespace brisknot::settings {
namespace {

struct EditCase {
  const char* what;
  std::function<void(Settings&)> edit;
  bool announced;
};

class SettingsStoreTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(SettingsStoreTest, AnnouncesAnEditOnlyWhenItAltersSomething) {
  Settings initial;
  initial.titleColour = 2;
  SettingsStore store(initial);
  QSignalSpy changed(&store, &SettingsStore::Changed);
  Settings expected = initial;
  GetParam().edit(expected);

  store.Change(GetParam().edit);

  EXPECT_EQ(store.Get(), expected);
  ASSERT_EQ(changed.count(), GetParam().announced ? 1 : 0);
  if (GetParam().announced) {
    EXPECT_EQ(changed.at(0).at(0).value<Settings>(), initial) << "the listener hears what it was before";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SettingsStoreTest,
    ::testing::Values(EditCase{"one_field", [](Settings& s) { s.titleColour = 3; }, true},
                      EditCase{"same_value", [](Settings& s) { s.titleColour = 2; }, false},
                      EditCase{"nothing", [](Settings&) {}, false},
                      EditCase{"changed_and_back", [](Settings& s) {
                                 s.soundOn = !s.soundOn;
                                 s.soundOn = !s.soundOn;
                               }, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SettingsStore, SettingTheWholeValueAnnouncesOnlyADifference) {
  SettingsStore store;
  QSignalSpy changed(&store, &SettingsStore::Changed);
  store.Set(Settings{});
  EXPECT_EQ(changed.count(), 0);
  Settings other;
  other.networkPlay = !other.networkPlay;
  store.Set(other);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(store.Get(), other);
}

TEST(SettingsStore, AProgramsStoreStartsFromTheDefaultsWithItsOwnServiceAddresses) {
  const ServiceAddresses own{"V29ybGRUb3A", "U3RhdGlzdGljcw"};
  const SettingsStore store(own);
  EXPECT_EQ(store.Get(), DefaultSettings(own));
  EXPECT_EQ(store.BuiltInAddresses().worldTopTen, own.worldTopTen);
  EXPECT_EQ(store.BuiltInAddresses().statistics, own.statistics);
}

}  // namespace
}  // namespace brisknot::settings
