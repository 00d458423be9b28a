#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "online/passport_window/passport_window.h"
#include "online/validation/field_lamp.h"
#include "online/validation/tests/type_text.h"
#include "resources/runtime/builtin_set.h"
#include "ui/plain_text/tests/markup_labels.h"

namespace brisknot::online {
namespace {

class PassportWindowTest : public ::testing::Test {
 protected:
  template <typename T>
  T* Find(const char* name) {
    T* found = window_.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void Retype(const char* field, const QString& text) {
    QLineEdit* edit = Find<QLineEdit>(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    testing::TypeText(edit, text);
  }
  FieldCheck NickLamp() { return window_.findChildren<FieldLamp*>().at(0)->shown(); }
  bool OkEnabled() { return Find<QPushButton>("PassportOk")->isEnabled(); }

  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  ui::DesignHost host_{store_, sources_, [](const QString&) {}};
  TFormServerInfo window_{host_};
};

TEST_F(PassportWindowTest, ACyrillicNickIsValidAndStoredAtOnce) {
  window_.show();
  EXPECT_EQ(Find<QLineEdit>("PassportNick")->text(), "Incognito");
  Retype("PassportNick", QString::fromUtf16(u"Иван Петров"));
  EXPECT_EQ(Find<QLineEdit>("PassportNick")->text(), QString::fromUtf16(u"ИванПетров"));
  EXPECT_EQ(NickLamp(), FieldCheck::kCyrillic);
  EXPECT_TRUE(OkEnabled());
  EXPECT_EQ(store_.Get().nick, "ИванПетров");
  Retype("PassportCity", QString::fromUtf16(u"Москва"));
  EXPECT_EQ(store_.Get().city, "Москва");
  QTest::mouseClick(Find<QPushButton>("PassportOk"), Qt::LeftButton);
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(PassportWindowTest, RefusesToCloseWhileInvalidAndFocusesTheFirstBadField) {
  window_.show();
  window_.activateWindow();
  Retype("PassportCity", "X");
  Retype("PassportNick", "");
  EXPECT_EQ(NickLamp(), FieldCheck::kInvalid);
  EXPECT_FALSE(OkEnabled());
  EXPECT_EQ(store_.Get().nick, "Incognito");  // the last valid entry stays
  EXPECT_EQ(store_.Get().city, "Moscow");

  QTest::keyClick(&window_, Qt::Key_Escape);
  window_.close();
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(window_.focusWidget(), Find<QLineEdit>("PassportNick"));

  Retype("PassportNick", "Ann");
  window_.close();
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(window_.focusWidget(), Find<QLineEdit>("PassportCity"));

  Retype("PassportCity", "Oslo");
  QTest::keyClick(Find<QLineEdit>("PassportCity"), Qt::Key_Escape);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(store_.Get().nick, "Ann");
  EXPECT_EQ(store_.Get().city, "Oslo");
}

TEST_F(PassportWindowTest, ContinentCountryAndSexAreStored) {
  window_.show();
  auto* continents = Find<QComboBox>("ContinentList");
  auto* countries = Find<QComboBox>("CountryList");
  QTest::keyClick(countries, Qt::Key_End);  // the last of Europe
  EXPECT_EQ(countries->currentText(), "United Kingdom");
  EXPECT_EQ(store_.Get().country, "1-048");
  QTest::keyClick(continents, Qt::Key_End);  // Africa starts at "Unknown"
  EXPECT_EQ(store_.Get().country, "6-000");
  EXPECT_EQ(countries->count(), 55);
  QTest::keyClick(countries, Qt::Key_Down);
  EXPECT_EQ(store_.Get().country, "6-001");
  QTest::keyClick(Find<QComboBox>("PassportSex"), Qt::Key_Down);
  EXPECT_EQ(store_.Get().sex, 'W');
}

TEST_F(PassportWindowTest, OpensOnTheStoredPassport) {
  store_.Change([](settings::Settings& s) {
    s.country = "3-034";
    s.sex = 'W';
  });
  TFormServerInfo window(host_);
  EXPECT_EQ(window.findChild<QComboBox*>("ContinentList")->currentIndex(), 2);
  EXPECT_EQ(window.findChild<QComboBox*>("CountryList")->currentText(), "USA");
  EXPECT_EQ(window.findChild<QComboBox*>("PassportSex")->currentIndex(), 1);
}

// A Passport file written by hand may hold markup.
TEST_F(PassportWindowTest, AMarkupPassportShowsAsText) {
  const std::string markup = ui::testing::kHeadingMarkup.toStdString();
  store_.Change([&](settings::Settings& s) { s.nick = s.city = markup; });
  TFormServerInfo window(host_);
  window.show();
  for (const char* field : {"PassportNick", "PassportCity"}) {
    EXPECT_EQ(window.findChild<QLineEdit*>(field)->text(), ui::testing::kHeadingMarkup) << field;
  }
  EXPECT_EQ(ui::testing::LabelsRenderingMarkup(window), "");
}

}  // namespace
}  // namespace brisknot::online
