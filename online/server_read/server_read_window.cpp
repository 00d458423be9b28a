#include "online/server_read/server_read_window.h"

#include <QLabel>
#include <QTabBar>

#include "online/passport_window/passport_window.h"
#include "online/standings/standings_list.h"
#include "platform/codepage.h"
#include "resources/runtime/resource_sources.h"
#include "ui/click_effect/click_effect.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using words::MessageId;

constexpr int kWidth = 760;
constexpr int kExtraHeight = 90;
constexpr int kListWidth = 470;
constexpr int kSideLeft = 490;
constexpr int kSideWidth = kWidth - kSideLeft - 10;
constexpr int kTopRows = 10;
constexpr int kOwnRows = 8;
const ui::DesignPictures kPictures{"WorldTop", "GFormServerRead", "GFormServerRead", "GIcon48Opt"};

// The plain looks' tabs: the three results tables.
constexpr TopTenView kTabViews[] = {TopTenView::kWindowsScore, TopTenView::kAndroidScore, TopTenView::kAccountScore};

QString ButtonCaption(TopTenView view) {
  switch (view) {
    case TopTenView::kAccountRating: return ui::WordText(MessageId::Rating);
    case TopTenView::kAccountScore: return ui::WordText(MessageId::TypeAccount);
    // Named for where the results come from: this game plays on computers.
    case TopTenView::kWindowsScore: return ui::WordText(MessageId::FromComputers);
    case TopTenView::kAndroidScore: return ui::WordText(MessageId::FromPhones);
    case TopTenView::kTournament: return ui::WordText(MessageId::TypeTourney);
    case TopTenView::kLocalComputer: return ui::WordText(MessageId::TypeLocal);
    case TopTenView::kLocalNetwork: return ui::WordText(MessageId::TypeNet);
  }
  return {};
}

// The picture of the edition whose table a tab shows.
QString TabPicture(TopTenView view) {
  switch (view) {
    case TopTenView::kWindowsScore: return "Windows";
    case TopTenView::kAndroidScore: return "Android";
    default: return "Account48";
  }
}

MessageId KindCaption(char kind) {
  return kind == 's' ? MessageId::Score : kind == 'r' ? MessageId::Rating : MessageId::Games;
}

QString ViewButtonName(TopTenView view) { return QString("TopTenView%1").arg(int(view)); }

QString TourKindName(char kind) { return QString("TopTenKind_") + kind; }

bool IsLocal(TopTenView view) { return view == TopTenView::kLocalComputer || view == TopTenView::kLocalNetwork; }

QLabel* AddLabel(QWidget* parent, const char* name, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(font);
  return label;
}

// The one button of a row that stands for what is shown cannot be pressed.
// The button just clicked gives up its focus first: disabled with it, it
// would hand the focus mark on to its right-hand neighbour.
void MarkChosen(QWidget* row, const QString& chosenName) {
  for (auto* button : row->findChildren<QPushButton*>()) {
    const bool chosen = button->objectName() == chosenName;
    if (chosen && button->hasFocus()) row->window()->setFocus(Qt::OtherFocusReason);
    button->setEnabled(!chosen);
  }
}

}  // namespace

TFormServerRead::TFormServerRead(ServerReadHost host, TopTenView view, QWidget* parent)
    : QDialog(parent), host_(std::move(host)), view_(view) {
  setObjectName("TFormServerRead");
  resize(kWidth, 400);
  title_ = AddLabel(this, "TopTenTitle", ui::SerifRoleFont(20, true));
  title_->setAlignment(Qt::AlignCenter);
  top_ = new StandingsList(this);
  top_->setObjectName("TopTenList");
  games_ = AddLabel(this, "TopTenGames", ui::SerifRoleFont(15));
  ownTitle_ = AddLabel(this, "TopTenOwnTitle", ui::SerifRoleFont(15, true));
  ownTitle_->setText(ui::WordText(MessageId::MyResults));
  own_ = new StandingsList(this);
  own_->setObjectName("TopTenOwnList");
  auto* passport = ui::MakeDialogButton(this, "TopTenPassport", MessageId::MyPassport, QRect(), Qt::white);
  refresh_ = ui::MakeDialogButton(this, "TopTenRefresh", MessageId::Refresh, QRect(), Qt::white);
  auto* ok = ui::MakeDialogButton(this, "TopTenOk", MessageId::Ok, QRect(), Qt::white);
  ui::ClickEffectFirst({passport, refresh_, ok}, host_.design.store, host_.design.sources);
  // Every button is made before the design dresses them; the look shows
  // one of the two view choosers.
  BuildViewButtons();
  BuildTabs();
  BuildTourKinds();
  const ui::WindowLook look =
      ui::WearWindowDesign(*this, ui::WordText(MessageId::WorldTopTen), kPictures, host_.design, kExtraHeight);
  const int top = ui::HeaderHeight(look);
  const bool decorated = look == ui::WindowLook::kPurple;
  viewButtons_->setVisible(decorated);
  viewButtons_->setGeometry(10, top + 6, kWidth - 20, 32);
  tabs_->setVisible(!decorated);
  tabs_->setGeometry(10, top + 6, kWidth - 20, 32);
  const int listsTop = top + 78;
  title_->setGeometry(10, top + 42, kWidth - 20, 30);
  top_->setGeometry(10, listsTop, kListWidth, kTopRows * StandingsList::kRowHeight);
  games_->setGeometry(kSideLeft, listsTop, kSideWidth, StandingsList::kRowHeight);
  ownTitle_->setGeometry(kSideLeft, listsTop + StandingsList::kRowHeight, kSideWidth, StandingsList::kRowHeight);
  own_->setGeometry(kSideLeft, listsTop + 2 * StandingsList::kRowHeight, kSideWidth,
                    kOwnRows * StandingsList::kRowHeight);
  tourKinds_->setGeometry(kSideLeft, listsTop, kSideWidth, 3 * 40);
  const int buttonsY = height() - 46;
  passport->setGeometry(10, buttonsY, 200, 36);
  refresh_->setGeometry((kWidth - 200) / 2, buttonsY, 200, 36);
  ok->setGeometry(kWidth - 210, buttonsY, 200, 36);
  connect(passport, &QPushButton::clicked, this, &TFormServerRead::OpenPassport);
  connect(refresh_, &QPushButton::clicked, this, &TFormServerRead::Load);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  refreshDelay_.setSingleShot(true);
  refreshDelay_.setInterval(host_.refreshDelay);
  connect(&refreshDelay_, &QTimer::timeout, refresh_, &QWidget::show);
  ShowView(view);
}

TFormServerRead::~TFormServerRead() = default;

void TFormServerRead::BuildViewButtons() {
  viewButtons_ = new QWidget(this);
  viewButtons_->setObjectName("TopTenViewButtons");
  constexpr int kButtonWidth = (kWidth - 20) / 7;
  int x = 0;
  for (const TopTenView view : kAllTopTenViews) {
    auto* button = new button::TQelCardsButton(ButtonCaption(view), viewButtons_);
    button->setObjectName(ViewButtonName(view));
    button->setGeometry(x, 0, kButtonWidth - 4, 32);
    button->setFont(ui::FittedFont(ui::SerifRoleFont(14, true), button->text(), kButtonWidth - 16));
    connect(button, &QPushButton::clicked, this, [this, view] { ShowView(view); });
    x += kButtonWidth;
  }
}

void TFormServerRead::BuildTabs() {
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("TopTenTabs");
  tabs_->setFont(ui::SerifRoleFont(15, true));
  tabs_->setExpanding(true);
  for (const TopTenView view : kTabViews) {
    const int index = tabs_->addTab(ButtonCaption(view));
    tabs_->setTabIcon(index, QPixmap::fromImage(resources::DecodePicture(*host_.design.sources.builtIn, TabPicture(view))));
  }
  tabs_->setIconSize(QSize(24, 24));
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index >= 0) ShowView(kTabViews[index]);
  });
}

void TFormServerRead::BuildTourKinds() {
  tourKinds_ = new QWidget(this);
  tourKinds_->setObjectName("TopTenTourKinds");
  int y = 0;
  for (const char kind : kTourKinds) {
    auto* button = new button::TQelCardsButton(ui::WordText(KindCaption(kind)), tourKinds_);
    button->setObjectName(TourKindName(kind));
    button->setGeometry(0, y, kSideWidth, 34);
    button->setFont(ui::FittedFont(ui::SerifRoleFont(15, true), button->text(), kSideWidth - 20));
    connect(button, &QPushButton::clicked, this, [this, kind] {
      tourKind_ = kind;
      MarkChosen(tourKinds_, TourKindName(kind));
      Load();
    });
    y += 40;
  }
  MarkChosen(tourKinds_, TourKindName(tourKind_));
}

void TFormServerRead::ShowView(TopTenView view) {
  view_ = view;
  for (int index = 0; index < tabs_->count(); ++index) {
    if (kTabViews[index] == view) tabs_->setCurrentIndex(index);
  }
  MarkChosen(viewButtons_, ViewButtonName(view));
  title_->setText(ui::WordText(TitleOf(view)));
  title_->setFont(ui::FittedFont(ui::SerifRoleFont(20, true), title_->text(), title_->width()));
  const bool scores = GidOf(view).has_value();
  games_->setVisible(scores);
  ownTitle_->setVisible(scores);
  own_->setVisible(scores);
  tourKinds_->setVisible(view == TopTenView::kTournament);
  Load();
}

std::optional<TableName> TFormServerRead::OwnName() const {
  if (view_ == TopTenView::kAccountScore) return host_.account;
  const settings::Settings& passport = host_.design.store.Get();
  const auto nick = platform::Utf8ToCp1251(passport.nick);
  const auto city = platform::Utf8ToCp1251(passport.city);
  if (!nick || !city) return std::nullopt;
  return TableName{*nick, *city};
}

void TFormServerRead::Load() {
  const ViewContent content = ReadView(host_.club, host_.localClubs, view_, tourKind_, OwnName());
  const QString failure = ui::WordText(IsLocal(view_) ? MessageId::IncorrectFile : MessageId::NoConnect);
  if (content.top) {
    top_->Show(*content.top);
  } else {
    top_->ShowMessage(failure);
  }
  games_->setText(ui::WordText(MessageId::NumberOfGames) + ": " +
                  (content.games ? QString::number(*content.games) : ui::WordText(MessageId::NoConnect)));
  games_->setFont(ui::FittedFont(ui::SerifRoleFont(15), games_->text(), games_->width()));
  if (content.own) {
    std::vector<StandingRow> own = *content.own;
    if (own.size() > kOwnRows) own.resize(kOwnRows);
    // Every own result bears the own nick and city: the narrow list keeps
    // to places and scores.
    for (StandingRow& row : own) row.nick = row.home = QString();
    own_->Show(std::move(own));
  } else {
    own_->ShowMessage(OwnName() ? failure : QString());
  }
  refresh_->hide();
  refreshDelay_.start();
}

void TFormServerRead::OpenPassport() {
  TFormServerInfo passport(host_.design, this);
  passport.exec();
  Load();
}

}  // namespace brisknot::online
