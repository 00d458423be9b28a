#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "online/account_window/profile_rows.h"
#include "online/account_window/tests/fake_desk.h"
#include "online/profile_editor/profile_editor.h"
#include "resources/runtime/builtin_set.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using account::AccountState;
using words::MessageId;

class ProfileEditorTest : public ::testing::Test {
 protected:
  ProfileEditorTest() {
    Member member;
    member.nick = "Ann";
    desk_.club["Ann"] = {"pass1", member, {}};
    desk_.club["Ann"].profile[int(ProfileField::kAbout)] = "Old words";
    desk_.current = member;
    desk_.accountState = AccountState::kLoggedIn;
    editor_ = std::make_unique<TFAcc2>(host_, [this](QWidget*) { return chosen_; });
  }
  QString Picture(const char* name, QSize size, const char* format) {
    const QString path = folder_.filePath(name);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    EXPECT_TRUE(picture.save(path, format));
    return path;
  }
  QLineEdit* Field(ProfileField field) { return editor_->findChild<QLineEdit*>(QString("Profile%1").arg(int(field))); }
  QPushButton* Button(const char* name) { return editor_->findChild<QPushButton*>(name); }
  void ClickPhoto() {
    QLabel* photo = editor_->findChild<QLabel*>("ProfilePhoto");
    QTest::mouseClick(editor_.get(), Qt::LeftButton, {}, photo->geometry().center());
  }

  testing::FakeDesk desk_;
  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  QStringList notices_;
  AccountWindowHost host_{{store_, sources_, [](const QString&) {}},
                          desk_,
                          [this](const QString& text) { notices_.push_back(text); },
                          [](const QString&) { return true; },
                          [](const QUrl&) {},
                          [](QWidget*) {}};
  QTemporaryDir folder_;
  QString chosen_;
  std::unique_ptr<TFAcc2> editor_;
};

TEST_F(ProfileEditorTest, FieldsHaveTheirLimitsAndHints) {
  const std::pair<ProfileField, int> limits[] = {{ProfileField::kName1, 20},    {ProfileField::kAbout, 50},
                                                 {ProfileField::kTelephone, 20}, {ProfileField::kFaceBook, 60},
                                                 {ProfileField::kYouTube, 50}};
  for (const auto& [field, limit] : limits) EXPECT_EQ(Field(field)->maxLength(), limit) << int(field);
  EXPECT_EQ(Field(ProfileField::kWebSite)->placeholderText(), ui::WordText(MessageId::YourWebSite));
  EXPECT_EQ(Field(ProfileField::kAbout)->text(), "Old words");
}

TEST_F(ProfileEditorTest, EachFieldWearsItsBuiltInIconAndNoPhotoTheFramedPictureForTheSex) {
  for (int field = 0; field < kProfileFieldCount; ++field) {
    const QImage icon = ProfileFieldIcon(resources::BuiltInSet(), ProfileField(field));
    ASSERT_FALSE(icon.isNull()) << field;
    EXPECT_EQ(editor_->findChild<QLabel*>(QString("ProfileIcon%1").arg(field))->pixmap().toImage().convertToFormat(icon.format()),
              icon)
        << field;
  }
  const QLabel* photo = editor_->findChild<QLabel*>("ProfilePhoto");
  const QImage framed = FramedPhoto(resources::BuiltInSet(), std::nullopt, 'M', photo->size());
  EXPECT_EQ(photo->pixmap().toImage().convertToFormat(framed.format()), framed);
}

TEST_F(ProfileEditorTest, UpdateReplacesSeparatorsSavesAndReadsBack) {
  editor_->show();
  EXPECT_FALSE(Button("UpdateInfo")->isEnabled());
  EXPECT_FALSE(Button("RefreshPhoto")->isEnabled());
  Field(ProfileField::kAbout)->setFocus();
  QTest::keyClick(Field(ProfileField::kAbout), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Field(ProfileField::kAbout), "Gin$and~rummy");
  QTest::keyClicks(Field(ProfileField::kSkype), "ann.s");
  ASSERT_TRUE(Button("UpdateInfo")->isEnabled());
  QTest::mouseClick(Button("UpdateInfo"), Qt::LeftButton);
  EXPECT_EQ(desk_.club["Ann"].profile[int(ProfileField::kAbout)], "Gin and rummy");
  EXPECT_EQ(desk_.club["Ann"].profile[int(ProfileField::kSkype)], "ann.s");
  EXPECT_EQ(Field(ProfileField::kAbout)->text(), "Gin and rummy");
  EXPECT_FALSE(Button("UpdateInfo")->isEnabled());
}

TEST_F(ProfileEditorTest, OnlyA200By250JpegIsTakenAndUploaded) {
  editor_->show();
  struct Case {
    const char* name;
    QSize size;
    const char* format;
    bool taken;
  };
  const Case cases[] = {{"tall.jpg", {200, 251}, "JPG", false},
                        {"photo.png", {200, 250}, "PNG", false},
                        {"photo.jpg", {200, 250}, "JPG", true}};
  for (const Case& c : cases) {
    notices_.clear();
    chosen_ = Picture(c.name, c.size, c.format);
    EXPECT_EQ(IsProfilePhoto(chosen_), c.taken) << c.name;
    ClickPhoto();
    EXPECT_EQ(notices_.isEmpty(), c.taken) << c.name;
    EXPECT_EQ(Button("RefreshPhoto")->isEnabled(), c.taken) << c.name;
  }
  desk_.online = false;
  QTest::mouseClick(Button("RefreshPhoto"), Qt::LeftButton);
  EXPECT_EQ(notices_, QStringList{ui::WordText(MessageId::PhotoUploadFailed)});
  desk_.online = true;
  QTest::mouseClick(Button("RefreshPhoto"), Qt::LeftButton);
  EXPECT_FALSE(Button("RefreshPhoto")->isEnabled());
}

}  // namespace
}  // namespace brisknot::online
