#include "online/tour_top10/tour_top10_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "online/club/tournament_requests.h"
#include "online/standings/medal_picture.h"
#include "online/standings/standings_list.h"
#include "ui/click_effect/click_effect.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using words::MessageId;

constexpr int kWidth = 520;
constexpr int kExtraHeight = 250;
constexpr int kMedalSide = 96;
const ui::DesignPictures kPictures{"TourTop", "GFormTourTop", "GFormTourTop", "GIcon48Opt"};

struct Kind {
  char letter;
  MessageId caption;
};
constexpr Kind kKinds[] = {{'s', MessageId::Score}, {'r', MessageId::Rating}, {'k', MessageId::Games}};

long long OwnValue(const TourStanding& own, char kind) {
  return kind == 's' ? own.score : kind == 'r' ? own.rating : own.games;
}

}  // namespace

TFormTourTop10::TFormTourTop10(TourTop10Host host, QWidget* parent)
    : QDialog(parent), host_(std::move(host)), list_(new StandingsList(this)), medal_(new QLabel(this)),
      place_(new QLabel(this)) {
  setObjectName("TFormTourTop10");
  resize(kWidth, 400);
  auto* title = new QLabel(ui::WordText(MessageId::OnlineTopTenHeader), this);
  auto* subtitle = new QLabel(ui::WordText(MessageId::OnlineTournamentTitle), this);
  auto* kinds = new QButtonGroup(this);
  std::vector<QRadioButton*> radios;
  for (const Kind& kind : kKinds) {
    auto* radio = new QRadioButton(ui::WordText(kind.caption), this);
    radio->setObjectName(QString("TourTopKind_") + kind.letter);
    radio->setChecked(kind.letter == kind_);
    kinds->addButton(radio);
    connect(radio, &QRadioButton::clicked, this, [this, letter = kind.letter] { ShowKind(letter); });
    radios.push_back(radio);
  }
  auto* ok = ui::MakeDialogButton(this, "TourTopOk", MessageId::Ok, QRect(), Qt::white);
  ui::ClickEffectFirst({ok}, host_.design.store, host_.design.sources);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  const ui::WindowLook look =
      ui::WearWindowDesign(*this, ui::WordText(MessageId::TopTenShort), kPictures, host_.design, kExtraHeight);
  const int top = ui::HeaderHeight(look) + 6;
  title->setObjectName("TourTopTitle");
  title->setGeometry(10, top, kWidth - 20, 30);
  title->setAlignment(Qt::AlignCenter);
  title->setFont(ui::FittedFont(ui::SerifRoleFont(22, true), title->text(), title->width()));
  subtitle->setObjectName("TourTopSubtitle");
  subtitle->setGeometry(10, top + 30, kWidth - 20, 24);
  subtitle->setAlignment(Qt::AlignCenter);
  subtitle->setFont(ui::FittedFont(ui::SerifRoleFont(15, true), subtitle->text(), subtitle->width()));
  const int radioWidth = (kWidth - 20) / 3;
  for (std::size_t index = 0; index < radios.size(); ++index) {
    QRadioButton* radio = radios[index];
    radio->setGeometry(10 + int(index) * radioWidth + 30, top + 58, radioWidth - 30, 26);
    radio->setFont(ui::FittedFont(ui::SerifRoleFont(15), radio->text(), radioWidth - 54));
  }
  list_->setObjectName("TourTopList");
  list_->setGeometry(10, top + 90, kWidth - 20, 10 * StandingsList::kRowHeight);
  const int bottom = top + 90 + 10 * StandingsList::kRowHeight + 6;
  medal_->setObjectName("TourTopMedal");
  medal_->setGeometry((kWidth - kMedalSide) / 2, bottom, kMedalSide, kMedalSide);
  place_->setObjectName("TourTopPlace");
  place_->setGeometry(10, bottom, kWidth - 20, 30);
  place_->setAlignment(Qt::AlignCenter);
  place_->setFont(ui::SerifRoleFont(18, true));
  ok->setGeometry(kWidth - 170, height() - 46, 160, 36);
  ShowKind(kind_);
}

void TFormTourTop10::ShowKind(char kind) {
  kind_ = kind;
  const club::TourTopTenRead read = club::ReadTourTopTen(host_.club, kind);
  if (read.ok) {
    list_->Show(RowsOfResults(read.entries, HomeShown::kCity));
  } else {
    list_->ShowMessage(ui::WordText(MessageId::NoConnect));
  }
  ShowOwnPlace();
}

void TFormTourTop10::ShowOwnPlace() {
  ownPlace_ = club::ReadTourPlace(host_.club, kind_, OwnValue(host_.own, kind_));
  const bool medal = ownPlace_ && *ownPlace_ >= 1 && *ownPlace_ <= 10;
  medal_->setVisible(medal);
  place_->setVisible(ownPlace_ && !medal);
  if (medal) {
    medal_->setPixmap(QPixmap::fromImage(MedalPicture(int(*ownPlace_), kMedalSide)));
  } else if (ownPlace_) {
    place_->setText(ui::WordText(MessageId::YourPlace) + ": " + QString::number(*ownPlace_));
  }
}

}  // namespace brisknot::online
