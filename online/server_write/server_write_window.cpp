#include "online/server_write/server_write_window.h"

#include <QLabel>

#include "online/club/games_requests.h"
#include "online/countries/country_flag.h"
#include "online/countries/country_table.h"
#include "online/passport_window/passport_window.h"
#include "online/validation/field_check.h"
#include "platform/codepage.h"
#include "ui/click_effect/click_effect.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/plain_text/plain_text.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using words::MessageId;

const ui::DesignPictures kPictures{"ServerWrite", "GFormServerWrite", "GFormServerWrite", "GIcon48Opt"};
constexpr int kWidth = 460;
constexpr int kExtraHeight = 0;
constexpr int kRow = 34;
constexpr int kLabelWidth = 200;
constexpr QSize kButton(132, 32);

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, int pixels = 16) {
  auto* label = ui::PlainLabel(parent, text);  // the Passport's name and city come from a file
  label->setObjectName(name);
  label->setFont(ui::FittedFont(ui::SerifRoleFont(pixels), text, place.width()));
  label->setGeometry(place);
  return label;
}

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// The Passport as the player typed it: a name and city that pass their
// checks, both Latin when only Latin will do.
bool PassportSendable(const settings::Settings& s, bool latinOnly) {
  const FieldCheck name = ValidateField(FromStd(s.nick), FieldKind::kNick);
  const bool nameOk = latinOnly ? name == FieldCheck::kLatin : IsValid(name);
  return nameOk && IsValid(ValidateField(FromStd(s.city), FieldKind::kCity));
}

}  // namespace

TFormServerWrite::TFormServerWrite(const ui::DesignHost& host, club::ClubLink& club, long long score,
                                   QWidget* parent)
    : QDialog(parent), host_(host), club_(club), score_(score) {
  setObjectName("TFormServerWrite");
  resize(kWidth, 300);
  send_ = ui::MakeDialogButton(this, "ServerWriteSend", MessageId::Send, QRect(), Qt::white);
  auto* passport = ui::MakeDialogButton(this, "ServerWritePassport", MessageId::Passport, QRect(), Qt::white);
  auto* close = ui::MakeDialogButton(this, "ServerWriteClose", MessageId::Close, QRect(), Qt::white);
  ui::ClickEffectFirst({send_, passport, close}, host_.store, host_.sources);
  connect(send_, &QPushButton::clicked, this, &TFormServerWrite::Send);
  connect(passport, &QPushButton::clicked, this, &TFormServerWrite::EditPassport);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  const ui::WindowLook look = ui::WearWindowDesign(*this, ui::WordText(MessageId::WorldTopTen), kPictures, host,
                                                   kExtraHeight);
  const int top = ui::HeaderHeight(look) + 16;
  const int valueLeft = 20 + kLabelWidth + 10;
  const int valueWidth = kWidth - valueLeft - 20;

  face_ = new QLabel(this);
  face_->setObjectName("ServerWriteFace");
  face_->setGeometry(20, top + 8, 16, 16);
  name_ = AddLabel(this, "ServerWriteName", QString(), QRect(44, top, kWidth - 64, 30), 22);
  AddLabel(this, "ServerWriteWhere", ui::WordText(MessageId::Country) + " & " + ui::WordText(MessageId::City),
           QRect(20, top + kRow + 6, kLabelWidth, 24));
  flag_ = new QLabel(this);
  flag_->setObjectName("ServerWriteFlag");
  flag_->setGeometry(valueLeft, top + kRow + 11, 20, 14);
  city_ = AddLabel(this, "ServerWriteCity", QString(), QRect(valueLeft + 26, top + kRow + 6, valueWidth - 26, 24));
  AddLabel(this, "ServerWriteScoreLabel", ui::WordText(MessageId::YourScoreLabel) + ":",
           QRect(20, top + 2 * kRow + 6, kLabelWidth, 24));
  AddLabel(this, "ServerWriteScore", QString::number(score_), QRect(valueLeft, top + 2 * kRow + 2, valueWidth, 30), 22);
  placeLabel_ = AddLabel(this, "ServerWritePlaceLabel", ui::WordText(MessageId::YourPlace) + ":",
                         QRect(20, top + 3 * kRow + 6, kLabelWidth, 24));
  placeValue_ = AddLabel(this, "ServerWritePlace", QString(), QRect(valueLeft, top + 3 * kRow + 2, valueWidth, 30), 22);
  placeLabel_->hide();
  placeValue_->hide();

  const int buttonsTop = height() - kButton.height() - 14;
  const int gap = (kWidth - 3 * kButton.width()) / 4;
  send_->setGeometry(QRect(QPoint(gap, buttonsTop), kButton));
  passport->setGeometry(QRect(QPoint(2 * gap + kButton.width(), buttonsTop), kButton));
  close->setGeometry(QRect(QPoint(3 * gap + 2 * kButton.width(), buttonsTop), kButton));
  ShowPassport();
  send_->setEnabled(PassportSendable(host_.store.Get(), false));
}

void TFormServerWrite::ShowPassport() {
  const settings::Settings& s = host_.store.Get();
  name_->setText(FromStd(s.nick));
  face_->setPixmap(QPixmap::fromImage(
      resources::DecodePicture(*host_.sources.builtIn, s.sex == 'M' ? "FaceMan16" : "FaceWoman16")));
  city_->setText(FromStd(s.city));
  const auto country = ParseCountryCode(FromStd(s.country));
  flag_->setPixmap(country ? QPixmap::fromImage(CountryFlag(*country)) : QPixmap());
}

void TFormServerWrite::EditPassport() {
  TFormServerInfo(host_, this).exec();
  ShowPassport();
  // Once edited here, the name goes out only in Latin letters, and only once.
  send_->setEnabled(!place_ && PassportSendable(host_.store.Get(), true));
}

void TFormServerWrite::Send() {
  const settings::Settings& s = host_.store.Get();
  club::GameResult result;
  result.gid = club::kGidResults;
  result.nick = platform::Utf8ToCp1251(s.nick).value_or(std::string());
  result.city = platform::Utf8ToCp1251(s.city).value_or(std::string());
  result.country = s.country;
  result.score = score_;
  result.r7 = std::string(1, s.sex);
  result.r9 = result.r10 = "#";
  place_ = club::WriteResult(club_, result);
  if (!place_) {
    host_.notify(ui::WordText(MessageId::CannotWriteGameResult));
    return;
  }
  placeValue_->setText(QString::number(*place_));
  placeLabel_->show();
  placeValue_->show();
  send_->setEnabled(false);
}

}  // namespace brisknot::online
