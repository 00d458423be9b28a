#include "online/passport_window/passport_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "online/countries/country_chooser.h"
#include "online/validation/field_filter.h"
#include "online/validation/field_lamp.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using words::MessageId;

constexpr int kWidth = 380;
constexpr int kLabelWidth = 100;
constexpr int kFieldLeft = 120;
constexpr int kFieldWidth = 200;
constexpr int kRow = 32;
constexpr int kExtraHeight = -100;  // five rows and Ok below the header
constexpr int kOkGap = 6;           // between the last row and Ok
constexpr int kBottomMargin = 13;   // below Ok
const ui::DesignPictures kPictures{"Passport", "GFormPassport", "GFormPassport", "GIcon48Opt"};

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TFormServerInfo::TFormServerInfo(const ui::DesignHost& host, QWidget* parent)
    : QDialog(parent), store_(host.store) {
  setObjectName("TFormServerInfo");
  resize(kWidth, 300);
  const settings::Settings& passport = store_.Get();
  nick_ = AddField("PassportNick", FieldKind::kNick, 12, passport.nick);
  city_ = AddField("PassportCity", FieldKind::kCity, 15, passport.city);
  nickLamp_ = new FieldLamp(*host.sources.builtIn, this);
  cityLamp_ = new FieldLamp(*host.sources.builtIn, this);
  country_ = new CountryChooser(this, [this](CountryCode) { Store(); });
  country_->Show(ParseCountryCode(FromStd(passport.country)).value_or(kDefaultCountry));
  sex_ = new QComboBox(this);
  sex_->setObjectName("PassportSex");
  sex_->addItems({ui::WordText(MessageId::Male), ui::WordText(MessageId::Female)});
  sex_->setCurrentIndex(passport.sex == 'W' ? 1 : 0);
  connect(sex_, &QComboBox::currentIndexChanged, this, &TFormServerInfo::Store);
  ok_ = ui::MakeDialogButton(this, "PassportOk", MessageId::Ok, QRect(), Qt::white);
  connect(static_cast<QPushButton*>(ok_), &QPushButton::clicked, this, &QDialog::accept);
  const ui::WindowLook look =
      ui::WearWindowDesign(*this, ui::WordText(MessageId::Passport), kPictures, host, kExtraHeight);
  PlaceControls(ui::HeaderHeight(look) + 10);
  Check();
}

QLineEdit* TFormServerInfo::AddField(const char* name, FieldKind kind, int maxLength, const std::string& text) {
  auto* field = new QLineEdit(FromStd(text), this);
  field->setObjectName(name);
  field->setMaxLength(maxLength);
  field->setValidator(new FieldFilter(kind, field));
  connect(field, &QLineEdit::textEdited, this, [this] {
    Check();
    Store();
  });
  return field;
}

void TFormServerInfo::PlaceControls(int top) {
  const MessageId labels[] = {MessageId::Nick, MessageId::Country, MessageId::Country, MessageId::City, MessageId::Sex};
  QWidget* fields[] = {nick_, &country_->continents(), &country_->countries(), city_, sex_};
  for (int row = 0; row < 5; ++row) {
    const int y = top + row * kRow;
    if (row != 2) {
      auto* label = new QLabel(ui::WordText(labels[row]), this);
      label->setGeometry(10, y, kLabelWidth, 24);
      label->setFont(ui::FittedFont(ui::SerifRoleFont(14, true), label->text(), kLabelWidth));
    }
    fields[row]->setGeometry(kFieldLeft, y, kFieldWidth, 24);
  }
  nickLamp_->move(kFieldLeft + kFieldWidth + 8, top);
  cityLamp_->move(kFieldLeft + kFieldWidth + 8, top + 3 * kRow);
  // Ok follows the rows, however tall the look's header is.
  const int okTop = top + 4 * kRow + 24 + kOkGap;
  ok_->setGeometry((kWidth - 100) / 2, okTop, 100, 32);
  setFixedHeight(okTop + 32 + kBottomMargin);
}

void TFormServerInfo::Check() {
  nickLamp_->Show(ValidateField(nick_->text(), FieldKind::kNick));
  cityLamp_->Show(ValidateField(city_->text(), FieldKind::kCity));
  ok_->setEnabled(IsValid(nickLamp_->shown()) && IsValid(cityLamp_->shown()));
}

void TFormServerInfo::Store() {
  if (!ok_->isEnabled()) return;
  const std::string nick = nick_->text().toStdString();
  const std::string city = city_->text().toStdString();
  const std::string country = CountryCodeText(country_->chosen()).toStdString();
  const char sex = sex_->currentIndex() == 1 ? 'W' : 'M';
  store_.Change([&](settings::Settings& s) {
    s.nick = nick;
    s.city = city;
    s.country = country;
    s.sex = sex;
  });
}

void TFormServerInfo::done(int result) {
  if (!IsValid(nickLamp_->shown())) return nick_->setFocus();
  if (!IsValid(cityLamp_->shown())) return city_->setFocus();
  QDialog::done(result);
}

}  // namespace brisknot::online
