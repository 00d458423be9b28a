#include "online/account_window/member_pages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "online/account_window/profile_rows.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/plain_text/plain_text.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using account::AccountState;
using words::MessageId;

const QSize kPhoto(128, 160);
constexpr int kRowsLeft = 150;
constexpr int kRowsWidth = 430;

std::vector<std::pair<ProfileField, QString>> RowsOf(const Profile& profile, ProfileField first) {
  std::vector<std::pair<ProfileField, QString>> rows;
  for (int field = int(first); field < kProfileFieldCount; ++field) rows.emplace_back(ProfileField(field), profile[field]);
  return rows;
}

bool IsCopied(ProfileField field) {
  return field == ProfileField::kAbout || field == ProfileField::kTelephone || field == ProfileField::kEMail ||
         field == ProfileField::kSkype || field == ProfileField::kTelegram;
}

}  // namespace

AboutMeTab::AboutMeTab(AccountWindowHost& host, const ClubFaces& faces, std::function<void()> editProfile,
                       QWidget* parent)
    : QWidget(parent),
      host_(host),
      faces_(faces),
      photo_(new QLabel(this)),
      rows_(new ProfileRows(*host.design.sources.builtIn, [](ProfileField) {}, this)),
      edit_(new QPushButton(ui::WordText(MessageId::Refresh), this)) {
  setObjectName("AboutMeTab");
  photo_->setObjectName("OwnPhoto");
  photo_->setGeometry(8, 8, kPhoto.width(), kPhoto.height());
  rows_->setObjectName("OwnProfile");
  rows_->setGeometry(kRowsLeft, 8, kRowsWidth, ProfileRows::kRowHeight * kProfileFieldCount);
  edit_->setObjectName("EditProfile");
  edit_->setGeometry(8, kPhoto.height() + 20, kPhoto.width(), 30);
  connect(edit_, &QPushButton::clicked, this, std::move(editProfile));
  Refresh();
}

void AboutMeTab::Refresh() {
  const bool loggedIn = host_.desk.state() != AccountState::kLoggedOut;
  photo_->setPixmap(QPixmap::fromImage(
      FramedPhoto(*host_.design.sources.builtIn, loggedIn ? faces_.ownPhoto : std::nullopt, host_.desk.user().sex, kPhoto)));
  rows_->Show(loggedIn ? RowsOf(faces_.own, ProfileField::kName1) : std::vector<std::pair<ProfileField, QString>>{});
  edit_->setEnabled(loggedIn);
}

PresidentTab::PresidentTab(AccountWindowHost& host, const ClubFaces& faces, QWidget* parent)
    : QWidget(parent),
      host_(host),
      faces_(faces),
      photo_(new QLabel(this)),
      names_(ui::PlainLabel(this)),
      rows_(new ProfileRows(*host.design.sources.builtIn, [this](ProfileField field) { Use(field); }, this)) {
  setObjectName("PresidentTab");
  auto* title = new QLabel(ui::WordText(MessageId::PresidentOfTheOrder) + " \"" + ui::WordText(MessageId::GameTitle) + "\"", this);
  title->setObjectName("PresidentTitle");
  title->setGeometry(8, 4, kRowsLeft + kRowsWidth - 8, 24);
  title->setAlignment(Qt::AlignCenter);
  title->setFont(ui::FittedFont(ui::DecorativeRoleFont(18), title->text(), title->width()));
  photo_->setObjectName("PresidentPhoto");
  photo_->setGeometry(8, 32, kPhoto.width(), kPhoto.height());
  names_->setObjectName("PresidentNames");
  names_->setGeometry(8, 36 + kPhoto.height(), kPhoto.width(), 80);
  names_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  names_->setWordWrap(true);
  rows_->setObjectName("PresidentProfile");
  rows_->setGeometry(kRowsLeft, 32, kRowsWidth, ProfileRows::kRowHeight * (kProfileFieldCount - 2));
  rows_->setCursor(Qt::PointingHandCursor);
  Refresh();
}

void PresidentTab::Refresh() {
  const President president = faces_.president.value_or(President{});
  photo_->setPixmap(
      QPixmap::fromImage(FramedPhoto(*host_.design.sources.builtIn, faces_.presidentPhoto, president.sex, kPhoto)));
  const Profile& profile = faces_.presidentProfile;
  names_->setText(QStringList{profile[int(ProfileField::kName1)], profile[int(ProfileField::kName2)], president.nick,
                              president.city}
                      .join('\n'));
  rows_->Show(RowsOf(profile, ProfileField::kAbout));
}

void PresidentTab::Use(ProfileField field) {
  const QString text = faces_.presidentProfile[int(field)];
  if (IsCopied(field)) {
    QGuiApplication::clipboard()->setText(text);
    host_.notify(ui::WordText(MessageId::CopiedToClipboard));
  } else if (const std::optional<QUrl> site = ui::WebAddress(text)) {
    host_.openUrl(*site);
  }
}

}  // namespace brisknot::online
