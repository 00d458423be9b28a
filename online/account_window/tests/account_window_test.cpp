#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QMovie>

#include "online/account_window/account_star.h"
#include "online/account_window/profile_rows.h"
#include "online/account_window/tests/account_window_fixture.h"
#include "online/validation/field_lamp.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using account::AccountState;
using words::MessageId;

class AccountWindowTest : public testing::AccountWindowFixture {
 protected:
  AccountWindowTest() : AccountWindowFixture(desk_) {}
  void AddMember(const QString& nick, const QString& password, long long balance) {
    Member member;
    member.nick = nick;
    member.password = password;
    member.city = "Oslo";
    member.balance = balance;
    member.dateR = "01.02.2020";
    desk_.club[nick] = {password, member, {}};
  }
  // The lamp in the window's corner and the star on "My account" wear the state.
  void ExpectStateShown(const char* lamp, const char* star) {
    EXPECT_EQ(Find<QLabel>("AccountLamp")->pixmap().toImage(),
              resources::DecodePicture(resources::BuiltInSet(), lamp).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const QImage firstFrame = QImage::fromData(*resources::BuiltInSet().Data(star), "gif");
    const auto* shown = Find<AccountStar>("AccountStar");
    EXPECT_EQ(shown->shown(), star);
    ASSERT_NE(shown->movie(), nullptr);
    EXPECT_EQ(shown->movie()->state(), QMovie::Running);
    EXPECT_EQ(shown->movie()->frameCount(), 12);
    EXPECT_EQ(shown->movie()->frameRect().size(), firstFrame.size());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(Find<QWidget>("MyAccountTab")->rect().contains(shown->geometry()));
  }
  testing::FakeDesk desk_;
};

TEST_F(AccountWindowTest, CreateAndLogInFollowTheFieldsValidity) {
  struct Step {
    const char* field;
    const char16_t* text;
    bool create;
    bool logIn;
  };
  const Step steps[] = {
      {"AccountNick", u"Ann", false, false},      {"AccountPassword", u"abcd", false, true},
      {"AccountCity", u"Москва", false, true},    {"AccountEMail", u"ann@x", true, true},
      {"AccountEMail", u"ann@", false, true},      {"AccountEMail", u"a@b", true, true},
      {"AccountNick", u"Иван", false, false},      {"AccountNick", u"A", false, false},
      {"AccountNick", u"Bo", true, true},          {"AccountPassword", u"abc", false, false},
  };
  Open();
  for (const Step& step : steps) {
    Type(step.field, QString::fromUtf16(step.text));
    EXPECT_EQ(Enabled("CreateAccount"), step.create) << step.field << " " << QString::fromUtf16(step.text).toStdString();
    EXPECT_EQ(Enabled("LogInOut"), step.logIn) << step.field << " " << QString::fromUtf16(step.text).toStdString();
  }
  // Cyrillic letters never reach the password field; the city keeps them.
  EXPECT_EQ(Find<QLineEdit>("AccountNick")->text(), "Bo");
  EXPECT_EQ(Find<QLineEdit>("AccountCity")->text(), QString::fromUtf16(u"Москва"));
}

TEST_F(AccountWindowTest, CreatingAnAccountLogsInWithTheDottedDate) {
  Open();
  Type("AccountNick", "Ann");
  Type("AccountPassword", "secret1");
  Type("AccountCity", "Oslo");
  Type("AccountEMail", "ann@example.org");
  QTest::keyClick(Find<QComboBox>("CountryList"), Qt::Key_End);
  EXPECT_EQ(Find<QLineEdit>("CountryShortName")->text(), "United_Kingdom");
  Click("CreateAccount");
  ASSERT_EQ(notices_, QStringList{ui::WordText(MessageId::AccountCreated)});
  EXPECT_EQ(desk_.state(), AccountState::kLoggedIn);
  const Member& stored = desk_.club.at("Ann").member;
  EXPECT_EQ(stored.country1, "United_Kingdom");
  EXPECT_EQ(stored.country2, "1-048");
  EXPECT_EQ(stored.dateR, QDate::currentDate().toString("dd.MM.yyyy"));
  EXPECT_FALSE(Enabled("AccountNick"));
  EXPECT_EQ(Find<QPushButton>("LogInOut")->text(), ui::WordText(MessageId::SignOut));
  EXPECT_EQ(Find<QLabel>("ClubMembers")->text(), ui::WordText(MessageId::ClubMembers) + "1");
  ExpectStateShown("LampY24", "StarY0");

  Click("LogInOut");  // sign out
  Type("AccountNick", "Ann");
  Type("AccountPassword", "other1");
  Click("CreateAccount");
  EXPECT_EQ(notices_.last(), ui::WordText(MessageId::NickTaken));
  EXPECT_EQ(desk_.state(), AccountState::kLoggedOut);
  EXPECT_EQ(Find<QLineEdit>("Registration")->text(), "00.00.0000");
}

TEST_F(AccountWindowTest, OpenedFromTheMenuTheRatingCannotBeChosen) {
  AddMember("Bob", "pass1", 7);
  Open();
  Type("AccountNick", "Bob");
  Type("AccountPassword", "pass1");
  Click("LogInOut");
  ASSERT_EQ(desk_.state(), AccountState::kLoggedIn);
  EXPECT_FALSE(Enabled("PlayGlobalRating"));
}

TEST_F(AccountWindowTest, WrongPasswordFailsAndTheRatingSwitchMovesBetweenTwoAndThree) {
  AddMember("Bob", "pass1", 7);
  host_.offersRating = true;  // opened before a match against the computer
  Open();
  ExpectStateShown("LampR24", "StarR0");
  EXPECT_FALSE(Enabled("PlayGlobalRating"));
  Type("AccountNick", "Bob");
  Type("AccountPassword", "wrong");
  Click("LogInOut");
  EXPECT_EQ(notices_, QStringList{ui::WordText(MessageId::LoginFailed)});
  EXPECT_EQ(desk_.state(), AccountState::kLoggedOut);

  Type("AccountPassword", "pass1");
  Click("LogInOut");
  EXPECT_EQ(desk_.state(), AccountState::kLoggedIn);
  EXPECT_EQ(Find<QLineEdit>("AccountCity")->text(), "Oslo");
  EXPECT_EQ(Find<QLineEdit>("Registration")->text(), "01.02.2020");
  auto* rated = Find<QCheckBox>("PlayGlobalRating");
  QTest::mouseClick(rated, Qt::LeftButton, {}, QPoint(8, rated->height() / 2));
  EXPECT_EQ(desk_.state(), AccountState::kRated);
  ExpectStateShown("LampG24", "StarG0");
  QTest::mouseClick(rated, Qt::LeftButton, {}, QPoint(8, rated->height() / 2));
  EXPECT_EQ(desk_.state(), AccountState::kLoggedIn);
  ExpectStateShown("LampY24", "StarY0");

  Click("LogInOut");
  EXPECT_EQ(desk_.state(), AccountState::kLoggedOut);
  ExpectStateShown("LampR24", "StarR0");
  EXPECT_EQ(desk_.user().balance, 0);
  EXPECT_TRUE(Enabled("AccountNick"));
}

TEST_F(AccountWindowTest, SaveAndDeleteTheSavedLogIn) {
  AddMember("Bob", "pass1", 0);
  desk_.current.nick = "Bob";
  desk_.current.password = "pass1";
  desk_.accountState = AccountState::kLoggedIn;
  Open();
  EXPECT_TRUE(Enabled("SaveLogIn"));
  EXPECT_FALSE(Enabled("DeleteLogIn"));
  Click("SaveLogIn");
  EXPECT_TRUE(desk_.fileExists);
  EXPECT_FALSE(Enabled("SaveLogIn"));
  EXPECT_TRUE(Enabled("DeleteLogIn"));
  Click("DeleteLogIn");
  EXPECT_FALSE(desk_.fileExists);
  EXPECT_TRUE(Enabled("SaveLogIn"));
}

TEST_F(AccountWindowTest, OpeningLoggedOutClearsTheIdentityAndADeadClubLeavesBlanks) {
  desk_.current.city = "Paris";
  desk_.current.email = "x@y";
  desk_.current.country2 = "1-015";
  desk_.online = false;
  Open();
  EXPECT_EQ(desk_.user().city, "");
  EXPECT_EQ(desk_.user().country2, "1-001");
  EXPECT_EQ(Find<QLineEdit>("CountryShortName")->text(), "Russia");
  EXPECT_EQ(Find<QLabel>("ClubMembers")->text(), ui::WordText(MessageId::ClubMembers));
  EXPECT_TRUE(notices_.isEmpty());
}

TEST_F(AccountWindowTest, PresidentRowsCopyOrOpen) {
  AddMember("Al", "pass1", 0);
  Profile profile;
  profile[int(ProfileField::kName1)] = "Alan";
  profile[int(ProfileField::kTelephone)] = "+47 123";
  profile[int(ProfileField::kWebSite)] = "al.example.org";
  desk_.club["Al"].profile = profile;
  Open();
  ShowTab("PresidentTab");
  EXPECT_TRUE(Find<QLabel>("PresidentNames")->text().startsWith("Alan\n"));
  auto* rows = Find<ProfileRows>("PresidentProfile");
  // The rows start with About: Telephone is the second, WebSite the fourth.
  QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(50, ProfileRows::kRowHeight + 5));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "+47 123");
  EXPECT_EQ(notices_, QStringList{ui::WordText(MessageId::CopiedToClipboard)});
  QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(50, 3 * ProfileRows::kRowHeight + 5));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], QUrl("http://al.example.org"));
}

TEST_F(AccountWindowTest, AboutMeShowsTheProfileWhenLoggedInAndOpensTheEditor) {
  AddMember("Bob", "pass1", 0);
  desk_.club["Bob"].profile[int(ProfileField::kAbout)] = "I play gin";
  Open();
  ShowTab("AboutMeTab");
  EXPECT_TRUE(Find<ProfileRows>("OwnProfile")->rows().empty());
  EXPECT_FALSE(Enabled("EditProfile"));
  ShowTab("MyAccountTab");
  Type("AccountNick", "Bob");
  Type("AccountPassword", "pass1");
  Click("LogInOut");
  ShowTab("AboutMeTab");
  const auto& rows = Find<ProfileRows>("OwnProfile")->rows();
  ASSERT_EQ(rows.size(), size_t(kProfileFieldCount));
  EXPECT_EQ(rows[2].second, "I play gin");
  // Each row wears its field's built-in icon; no photo shows the built-in picture for the sex.
  const QImage shown = Find<ProfileRows>("OwnProfile")->grab().toImage();
  for (int field = 0; field < kProfileFieldCount; ++field) {
    const QImage icon = ProfileFieldIcon(resources::BuiltInSet(), ProfileField(field));
    ASSERT_EQ(icon.size(), QSize(24, 24)) << field;
    EXPECT_TRUE(testing::ShowsAt(shown, icon, {4, field * ProfileRows::kRowHeight + 3})) << field;
  }
  const QLabel* photo = Find<QLabel>("OwnPhoto");
  EXPECT_EQ(photo->pixmap().toImage(),
            FramedPhoto(resources::BuiltInSet(), std::nullopt, desk_.club["Bob"].member.sex, photo->size()));
  Click("EditProfile");
  EXPECT_EQ(editorOpenings_, 1);
}

// The photo sits in the opening of the built-in frame; without one, the
// built-in picture for the sex takes its place.
TEST(FramedPhotoTest, ThePhotoOrThePictureForTheSexInTheBuiltInFrame) {
  const resources::ResourceContainer& builtIn = resources::BuiltInSet();
  const QImage frame = resources::DecodePicture(builtIn, "GAcFrame");
  ASSERT_EQ(frame.size(), QSize(220, 270));
  QImage photo(200, 250, QImage::Format_RGB32);
  photo.fill(Qt::darkCyan);
  const std::pair<std::optional<QImage>, const char*> cases[] = {
      {std::nullopt, "GAcNoM"}, {QImage(), "GAcNoM"}, {photo, nullptr}};
  for (const char sex : {'M', 'W'}) {
    for (const auto& [given, picture] : cases) {
      const QImage framed = FramedPhoto(builtIn, given, sex, frame.size());
      const QImage inside = picture ? resources::DecodePicture(builtIn, sex == 'M' ? picture : "GAcNoF") : photo;
      EXPECT_TRUE(testing::ShowsAt(framed, inside, {10, 10})) << sex << (picture ? picture : "photo");
      EXPECT_TRUE(testing::ShowsAt(framed, frame, {0, 0})) << sex;
    }
  }
}

}  // namespace
}  // namespace brisknot::online
