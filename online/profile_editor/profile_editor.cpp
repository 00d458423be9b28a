#include "online/profile_editor/profile_editor.h"

#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "online/account_window/profile_rows.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using words::MessageId;

constexpr int kWidth = 640;
constexpr int kRow = 28;
constexpr int kFieldLeft = 40;
constexpr int kFieldWidth = 360;
constexpr int kExtraHeight = 180;  // fourteen rows, the note and Close in every look
const QSize kPhoto(160, 200);
const ui::DesignPictures kPictures{"Profile", "GFormAcc2", "GFormAcc2", "GIcon48Opt"};

struct FieldLook {
  int maxLength;
  MessageId hint;
};

// In the order of ProfileField.
constexpr FieldLook kFields[kProfileFieldCount] = {
    {20, MessageId::YourName},      {20, MessageId::YourLastName},   {50, MessageId::BriefInformation},
    {20, MessageId::YourPhoneNumber}, {50, MessageId::YourEmail},     {50, MessageId::YourWebSite},
    {50, MessageId::YourSkype},     {50, MessageId::YourOk},         {50, MessageId::YourVk},
    {50, MessageId::YourTelegram},  {60, MessageId::YourFacebook},   {50, MessageId::YourTwitter},
    {50, MessageId::YourInstagram}, {50, MessageId::YourYouTube}};

}  // namespace

bool IsProfilePhoto(const QString& file) {
  QImageReader reader(file);
  reader.setDecideFormatFromContent(true);
  if (reader.format() != "jpeg") return false;
  return reader.size() == QSize(200, 250) && !reader.read().isNull();
}

QString WithoutSeparators(QString text) { return text.replace('$', ' ').replace('~', ' '); }

TFAcc2::TFAcc2(AccountWindowHost& host, std::function<QString(QWidget*)> choosePhoto, QWidget* parent)
    : QDialog(parent),
      host_(host),
      choosePhoto_(std::move(choosePhoto)),
      photo_(new QLabel(this)),
      update_(new QPushButton(ui::WordText(MessageId::UpdateInfo), this)),
      upload_(new QPushButton(ui::WordText(MessageId::RefreshPhoto), this)) {
  setObjectName("TFAcc2");
  resize(kWidth, 400);
  for (int field = 0; field < kProfileFieldCount; ++field) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString("Profile%1").arg(field));
    edit->setMaxLength(kFields[field].maxLength);
    edit->setPlaceholderText(ui::WordText(kFields[field].hint));
    edit->setToolTip(edit->placeholderText());
    connect(edit, &QLineEdit::textEdited, this, [this] { update_->setEnabled(true); });
    fields_[field] = edit;
  }
  photo_->setObjectName("ProfilePhoto");
  photo_->setCursor(Qt::PointingHandCursor);
  update_->setObjectName("UpdateInfo");
  upload_->setObjectName("RefreshPhoto");
  update_->setEnabled(false);
  upload_->setEnabled(false);
  connect(update_, &QPushButton::clicked, this, &TFAcc2::UpdateInfo);
  connect(upload_, &QPushButton::clicked, this, &TFAcc2::UploadPhoto);
  auto* close = ui::MakeDialogButton(this, "ProfileClose", MessageId::Close, QRect(), Qt::white);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  const ui::WindowLook look =
      ui::WearWindowDesign(*this, ui::WordText(MessageId::AboutMe), kPictures, host_.design, kExtraHeight);
  PlaceControls(ui::HeaderHeight(look) + 6);
  const QString nick = host_.desk.user().nick;
  ShowProfile(host_.desk.ReadProfile(nick).value_or(Profile{}));
  ShowPhoto(host_.desk.LoadPhoto(nick));
}

void TFAcc2::PlaceControls(int top) {
  for (int field = 0; field < kProfileFieldCount; ++field) {
    auto* icon = new QLabel(this);
    icon->setObjectName(QString("ProfileIcon%1").arg(field));
    icon->setPixmap(QPixmap::fromImage(ProfileFieldIcon(*host_.design.sources.builtIn, ProfileField(field))));
    icon->setGeometry(10, top + field * kRow, 24, 24);
    fields_[field]->setGeometry(kFieldLeft, top + field * kRow, kFieldWidth, 24);
  }
  const int right = kFieldLeft + kFieldWidth + 20;
  photo_->setGeometry(right, top, kPhoto.width(), kPhoto.height());
  upload_->setGeometry(right, top + kPhoto.height() + 8, kPhoto.width(), 30);
  update_->setGeometry(right, top + kPhoto.height() + 46, kPhoto.width(), 30);
  auto* note = new QLabel(ui::WordText(MessageId::ProfileVisibleToMembers), this);
  note->setGeometry(10, top + kProfileFieldCount * kRow + 4, kWidth - 20, 24);
  note->setAlignment(Qt::AlignCenter);
  note->setFont(ui::FittedFont(ui::SerifRoleFont(14), note->text(), note->width()));
  findChild<QWidget*>("ProfileClose")->setGeometry((kWidth - 120) / 2, height() - 44, 120, 34);
}

void TFAcc2::ShowPhoto(const std::optional<QImage>& photo) {
  photo_->setPixmap(QPixmap::fromImage(FramedPhoto(*host_.design.sources.builtIn, photo, host_.desk.user().sex, kPhoto)));
}

void TFAcc2::ShowProfile(const Profile& profile) {
  for (int field = 0; field < kProfileFieldCount; ++field) fields_[field]->setText(profile[field]);
}

void TFAcc2::mouseReleaseEvent(QMouseEvent* event) {
  if (photo_->geometry().contains(event->position().toPoint())) return ChoosePhoto();
  QDialog::mouseReleaseEvent(event);
}

void TFAcc2::UpdateInfo() {
  Profile profile;
  for (int field = 0; field < kProfileFieldCount; ++field) profile[field] = WithoutSeparators(fields_[field]->text());
  ShowProfile(profile);
  if (!host_.desk.SaveProfile(profile)) return host_.notify(ui::WordText(MessageId::NoConnectExclaim));
  update_->setEnabled(false);
  if (const auto read = host_.desk.ReadProfile(host_.desk.user().nick)) ShowProfile(*read);
}

void TFAcc2::ChoosePhoto() {
  const QString file = choosePhoto_(this);
  if (file.isEmpty()) return;
  if (!IsProfilePhoto(file)) return host_.notify(ui::WordText(MessageId::PhotoFormatRequirement));
  chosenPhoto_ = file;
  ShowPhoto(QImage(file));
  upload_->setEnabled(true);
}

void TFAcc2::UploadPhoto() {
  if (!host_.desk.UploadPhoto(chosenPhoto_)) return host_.notify(ui::WordText(MessageId::PhotoUploadFailed));
  ShowPhoto(host_.desk.LoadPhoto(host_.desk.user().nick));
  upload_->setEnabled(false);
}

}  // namespace brisknot::online
