#include "online/account_window/my_account_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalBlocker>

#include "online/countries/country_chooser.h"
#include "online/validation/field_filter.h"
#include "online/validation/field_lamp.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using account::AccountState;
using words::MessageId;

constexpr int kLabelWidth = 90;
constexpr int kEditWidth = 150;
constexpr int kRow = 34;
constexpr int kColumn = 290;

// A hidden password shows "#" for each character.
class HashMaskStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '#';
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(ui::FittedFont(ui::SerifRoleFont(13, true), text, place.width()));
  return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, MessageId caption) {
  auto* button = new QPushButton(ui::WordText(caption), parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

MyAccountTab::MyAccountTab(AccountWindowHost& host, std::function<void()> stateChanged, QWidget* parent)
    : QWidget(parent),
      host_(host),
      stateChanged_(std::move(stateChanged)),
      nick_(AddField("AccountNick", FieldKind::kNick, 12)),
      password_(AddField("AccountPassword", FieldKind::kPassword, 12)),
      city_(AddField("AccountCity", FieldKind::kCity, 15)),
      email_(AddField("AccountEMail", FieldKind::kEMail, 30)),
      country_(new CountryChooser(this, [this](CountryCode code) {
        host_.desk.user().country2 = CountryCodeText(code);
        host_.desk.user().country1 = CountryShortName(code);
        shortName_->setText(host_.desk.user().country1);
      })),
      sex_(new QComboBox(this)),
      shortName_(new QLineEdit(this)),
      registration_(new QLineEdit(this)),
      hidePassword_(new QCheckBox(ui::WordText(MessageId::HidePassword), this)),
      rated_(new QCheckBox(ui::WordText(MessageId::PlayGlobalRating), this)),
      members_(new QLabel(this)),
      create_(AddButton(this, "CreateAccount", MessageId::CreateAccount)),
      logIn_(AddButton(this, "LogInOut", MessageId::LoginToAccount)),
      save_(AddButton(this, "SaveLogIn", MessageId::Save)),
      delete_(AddButton(this, "DeleteLogIn", MessageId::Delete)) {
  setObjectName("MyAccountTab");
  sex_->setObjectName("AccountSex");
  sex_->addItems({ui::WordText(MessageId::Male), ui::WordText(MessageId::Female)});
  connect(sex_, &QComboBox::currentIndexChanged, this,
          [this](int row) { host_.desk.user().sex = row == 1 ? 'W' : 'M'; });
  shortName_->setObjectName("CountryShortName");
  shortName_->setReadOnly(true);
  registration_->setObjectName("Registration");
  registration_->setReadOnly(true);
  auto* mask = new HashMaskStyle;
  mask->setParent(password_.edit);
  password_.edit->setStyle(mask);
  hidePassword_->setObjectName("HidePassword");
  hidePassword_->setChecked(true);
  password_.edit->setEchoMode(QLineEdit::Password);
  connect(hidePassword_, &QCheckBox::toggled, this, [this](bool hide) {
    password_.edit->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
  });
  rated_->setObjectName("PlayGlobalRating");
  connect(rated_, &QCheckBox::clicked, this, [this](bool on) {
    if (host_.desk.state() == AccountState::kLoggedOut) return;
    host_.desk.SetState(on ? AccountState::kRated : AccountState::kLoggedIn);
    stateChanged_();
  });
  members_->setObjectName("ClubMembers");
  connect(create_, &QPushButton::clicked, this, &MyAccountTab::CreateAccount);
  connect(logIn_, &QPushButton::clicked, this, &MyAccountTab::LogInOrOut);
  connect(save_, &QPushButton::clicked, this, [this] {
    host_.desk.SaveUserFile();
    identityEdited_ = false;
    UpdateControls();
  });
  connect(delete_, &QPushButton::clicked, this, [this] {
    host_.desk.DeleteUserFile();
    UpdateControls();
  });
  PlaceControls();
  ShowMemberCount(std::nullopt);
}

MyAccountTab::Field MyAccountTab::AddField(const char* name, FieldKind kind, int maxLength) {
  Field field{new QLineEdit(this), nullptr, kind};
  field.edit->setObjectName(name);
  field.edit->setMaxLength(maxLength);
  field.edit->setValidator(new FieldFilter(kind, field.edit));
  connect(field.edit, &QLineEdit::textEdited, this, [this, kind] {
    if (mouseWasHere_ && (kind == FieldKind::kNick || kind == FieldKind::kPassword)) identityEdited_ = true;
    StoreFields();
    UpdateControls();
  });
  return field;
}

void MyAccountTab::PlaceControls() {
  const struct {
    Field* field;
    MessageId label;
    QPoint at;
  } fields[] = {{&nick_, MessageId::Nick, {0, 0}},
                {&password_, MessageId::Password, {kColumn, 0}},
                {&city_, MessageId::City, {0, kRow}},
                {&email_, MessageId::EMailLabel, {kColumn, kRow}}};
  for (const auto& place : fields) {
    AddLabel(this, ui::WordText(place.label), QRect(place.at + QPoint(8, 10), QSize(kLabelWidth - 4, 24)));
    place.field->edit->setGeometry(QRect(place.at + QPoint(kLabelWidth + 8, 10), QSize(kEditWidth, 24)));
    place.field->lamp = new FieldLamp(*host_.design.sources.builtIn, this);
    place.field->lamp->move(place.at + QPoint(kLabelWidth + kEditWidth + 12, 10));
  }
  const int listsTop = 10 + 2 * kRow;
  AddLabel(this, ui::WordText(MessageId::Country), QRect(8, listsTop, kLabelWidth - 4, 24));
  country_->continents().setGeometry(kLabelWidth + 8, listsTop, kEditWidth, 24);
  country_->countries().setGeometry(kColumn + 8, listsTop, kLabelWidth + kEditWidth, 24);
  shortName_->setGeometry(kColumn + kLabelWidth + 8, listsTop + kRow, kEditWidth, 24);
  AddLabel(this, ui::WordText(MessageId::Sex), QRect(8, listsTop + kRow, kLabelWidth - 4, 24));
  sex_->setGeometry(kLabelWidth + 8, listsTop + kRow, kEditWidth, 24);
  AddLabel(this, ui::WordText(MessageId::Registration), QRect(kColumn + 8, listsTop + 2 * kRow, kLabelWidth - 4, 24));
  registration_->setGeometry(kColumn + kLabelWidth + 8, listsTop + 2 * kRow, kEditWidth, 24);
  const int checksTop = listsTop + 3 * kRow;
  hidePassword_->setGeometry(8, checksTop, kColumn - 16, 24);
  rated_->setGeometry(kColumn + 8, checksTop, kColumn - 16, 24);
  members_->setGeometry(8, checksTop + kRow, 2 * kColumn - 16, 24);
  const int buttonsTop = checksTop + 2 * kRow + 6;
  QPushButton* buttons[] = {create_, logIn_, save_, delete_};
  const int widths[] = {150, 150, 120, 120};
  int left = 8;
  for (int i = 0; i < 4; ++i) {
    buttons[i]->setGeometry(left, buttonsTop, widths[i], 30);
    left += widths[i] + 10;
  }
}

void MyAccountTab::Refresh() {
  const Member& user = host_.desk.user();
  const std::pair<QLineEdit*, QString> texts[] = {
      {nick_.edit, user.nick}, {password_.edit, user.password}, {city_.edit, user.city}, {email_.edit, user.email}};
  for (const auto& [edit, text] : texts) edit->setText(text);
  country_->Show(ParseCountryCode(user.country2).value_or(kDefaultCountry));
  shortName_->setText(user.country1);
  {
    const QSignalBlocker quiet(sex_);
    sex_->setCurrentIndex(user.sex == 'W' ? 1 : 0);
  }
  registration_->setText(user.dateR);
  UpdateControls();
}

void MyAccountTab::ShowMemberCount(std::optional<long long> count) {
  members_->setText(ui::WordText(MessageId::ClubMembers) + (count ? QString::number(*count) : QString()));
}

bool MyAccountTab::event(QEvent* event) {
  if (event->type() == QEvent::Enter) mouseWasHere_ = true;
  return QWidget::event(event);
}

void MyAccountTab::StoreFields() {
  Member& user = host_.desk.user();
  user.nick = nick_.edit->text();
  user.password = password_.edit->text();
  user.city = city_.edit->text();
  user.email = email_.edit->text();
}

void MyAccountTab::UpdateControls() {
  const bool loggedIn = host_.desk.state() != AccountState::kLoggedOut;
  for (Field* field : {&nick_, &password_, &city_, &email_}) {
    field->edit->setEnabled(!loggedIn);
    field->lamp->Show(ValidateAccountField(field->edit->text(), field->kind));
  }
  country_->SetEnabled(!loggedIn);
  sex_->setEnabled(!loggedIn);
  const bool nickValid = IsValid(nick_.lamp->shown());
  const bool passwordValid = password_.lamp->shown() == FieldCheck::kLatin;
  create_->setEnabled(!loggedIn && nickValid && IsValid(city_.lamp->shown()) && passwordValid &&
                      email_.lamp->shown() == FieldCheck::kLatin);
  logIn_->setEnabled(loggedIn || (nickValid && passwordValid));
  logIn_->setText(ui::WordText(loggedIn ? MessageId::SignOut : MessageId::LoginToAccount));
  rated_->setEnabled(loggedIn && host_.offersRating);
  rated_->setChecked(host_.desk.state() == AccountState::kRated);
  const bool fileExists = host_.desk.userFileExists();
  save_->setEnabled((loggedIn && !fileExists) || identityEdited_);
  delete_->setEnabled(fileExists);
}

void MyAccountTab::CreateAccount() {
  // Day, month and year with dots, whatever the desktop's date format.
  host_.desk.user().dateR = QDate::currentDate().toString("dd.MM.yyyy");
  const Creation created = host_.desk.Create();
  const MessageId messages[] = {MessageId::AccountCreated, MessageId::NickTaken, MessageId::CouldNotCreateAccount};
  host_.notify(ui::WordText(messages[int(created)]));
  if (created == Creation::kCreated) {
    host_.desk.SetState(rated_->isChecked() ? AccountState::kRated : AccountState::kLoggedIn);
    ReadMemberCount();
  } else {
    host_.desk.SetState(AccountState::kLoggedOut);
    host_.desk.user().dateR = "00.00.0000";
  }
  Refresh();
  stateChanged_();
}

void MyAccountTab::LogInOrOut() {
  if (host_.desk.state() != AccountState::kLoggedOut) {
    host_.desk.LogOut();
  } else if (host_.desk.LogIn()) {
    ReadMemberCount();
  } else {
    host_.notify(ui::WordText(MessageId::LoginFailed));
    ShowMemberCount(std::nullopt);
  }
  Refresh();
  stateChanged_();
}

void MyAccountTab::ReadMemberCount() { ShowMemberCount(host_.desk.MemberCount()); }

}  // namespace brisknot::online
