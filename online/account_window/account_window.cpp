#include "online/account_window/account_window.h"

#include <QLabel>
#include <QTabWidget>

#include "online/account_window/account_star.h"
#include "online/account_window/my_account_tab.h"
#include "online/account_window/qels_tab.h"
#include "online/account_window/rating_tabs.h"
#include "resources/runtime/resource_sources.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using account::AccountState;
using words::MessageId;

constexpr int kWidth = 600;
constexpr int kExtraHeight = 270;  // the tallest tab holds fourteen profile rows
const ui::DesignPictures kPictures{"Account", "GFormAcc", "GFormAcc", "GIcon48Opt"};

}  // namespace

TFAcc1::TFAcc1(AccountWindowHost& host, QWidget* parent)
    : QDialog(parent), host_(host), tabs_(new QTabWidget(this)), icon_(new QLabel(this)), lamp_(new QLabel(this)) {
  setObjectName("TFAcc1");
  resize(kWidth, 400);
  account_ = new MyAccountTab(host_, [this] {
    if (host_.desk.state() != AccountState::kLoggedOut) ReadOwnFace();
    results_->Reload();
    Refresh();
  }, tabs_);
  results_ = new MyResultsTab(host_, tabs_);
  topTen_ = new RatingTopTab(host_, tabs_);
  star_ = new AccountStar(*host_.design.sources.builtIn, account_);
  qels_ = new QelsTab(host_, tabs_);
  aboutMe_ = new AboutMeTab(host_, faces_, [this] { EditProfile(); }, tabs_);
  president_ = new PresidentTab(host_, faces_, tabs_);
  tabs_->setObjectName("AccountTabs");
  tabs_->addTab(account_, ui::WordText(MessageId::MyAccount));
  tabs_->addTab(results_, ui::WordText(MessageId::MyResults));
  tabs_->addTab(topTen_, ui::WordText(MessageId::TopTenShort));
  tabs_->addTab(qels_, ui::WordText(MessageId::Qels));
  tabs_->addTab(aboutMe_, ui::WordText(MessageId::AboutMe));
  tabs_->addTab(president_, ui::WordText(MessageId::President));
  icon_->setObjectName("AccountIcon");
  icon_->setPixmap(QPixmap::fromImage(resources::DecodePicture(*host_.design.sources.builtIn, "Account48")));
  lamp_->setObjectName("AccountLamp");
  auto* close = ui::MakeDialogButton(this, "AccountClose", MessageId::Close, QRect(), Qt::white);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  const ui::WindowLook look =
      ui::WearWindowDesign(*this, ui::WordText(MessageId::ClubTitle), kPictures, host_.design, kExtraHeight);
  const int top = ui::HeaderHeight(look);
  icon_->setGeometry(kWidth - 86, top - 50, 48, 48);
  lamp_->setGeometry(kWidth - 34, top - 30, 24, 24);
  tabs_->setGeometry(8, top + 4, kWidth - 16, height() - top - 56);
  close->setGeometry((kWidth - 120) / 2, height() - 44, 120, 34);
  ReadOnOpening();
}

void TFAcc1::ReadOnOpening() {
  ReadRatingList();
  ReadPresident();
  results_->Reload();
  account_->ShowMemberCount(host_.desk.MemberCount());
  if (host_.desk.state() != AccountState::kLoggedOut) {
    ReadOwnFace();
  } else {
    Member& user = host_.desk.user();
    user.city.clear();
    user.email.clear();
    user.country1 = "Russia";
    user.country2 = "1-001";
    user.sex = 'M';
    user.dateR = "00.00.0000";
  }
  Refresh();
}

void TFAcc1::ReadOwnFace() {
  const QString nick = host_.desk.user().nick;
  faces_.ownPhoto = host_.desk.LoadPhoto(nick);
  faces_.own = host_.desk.ReadProfile(nick).value_or(Profile{});
}

// The president is the first of the rating list.
void TFAcc1::ReadRatingList() {
  const std::optional<std::vector<RatedPlayer>> list = host_.desk.ReadRatingTop();
  topTen_->Show(list);
  faces_.president.reset();
  if (list && !list->empty()) faces_.president = list->front();
}

void TFAcc1::ReadPresident() {
  if (!faces_.president) return;
  faces_.presidentProfile = host_.desk.ReadProfile(faces_.president->nick).value_or(Profile{});
  faces_.presidentPhoto = host_.desk.LoadPhoto(faces_.president->nick);
}

void TFAcc1::EditProfile() {
  host_.editProfile(this);
  ReadOwnFace();
  ReadPresident();
  Refresh();
}

void TFAcc1::Refresh() {
  const char* lamp = account::AccountLampPicture(host_.desk.state());
  lamp_->setPixmap(QPixmap::fromImage(resources::DecodePicture(*host_.design.sources.builtIn, lamp)));
  star_->Show(host_.desk.state());
  account_->Refresh();
  results_->Refresh();
  qels_->Refresh();
  aboutMe_->Refresh();
  president_->Refresh();
}

}  // namespace brisknot::online
