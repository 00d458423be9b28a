#include "online/tour_lobby/tour_lobby.h"

#include <QLabel>
#include <QLineEdit>

#include "online/club/club_pages.h"
#include "online/club/request_runner.h"
#include "online/club/tournament_requests.h"
#include "online/tour_top10/tour_top10_window.h"
#include "platform/codepage.h"
#include "resources/runtime/resource_sources.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/plain_text/plain_text.h"
#include "ui/text/word_text.h"
#include "ui/window_design/look.h"

namespace brisknot::online {
namespace {

using words::MessageId;

constexpr int kWidth = 760;
constexpr int kExtraHeight = 140;  // the tables and buttons below the header, in every look
constexpr int kRowHeight = 34;
constexpr const char* kLoopback = "127.0.0.1";
const ui::DesignPictures kPictures{"Tournament", "GFormTour", "GFormTour", "GIcon48Opt"};

QString FromCp1251(const std::string& text) { return QString::fromStdString(platform::Cp1251ToUtf8(text)); }

const club::TQelTable& TableNumbered(const club::TablesRead& read, int table) {
  return read.tables[read.tables.size() - table];
}

club::TQelClient EmptySeat(char sex) { return club::TQelClient{"X", 0, 0, 0, "X", "X", sex, "X"}; }

// "№ 5 · Oklahoma"
QString TableCaption(int table) {
  return QString("\u2116 %1 \u00b7 ").arg(table) + ui::WordText(RulesOfTable(table));
}

QString CaptionOf(const SeatLook& look) {
  switch (look.caption) {
    case SeatCaption::kLogOff:
      return ui::WordText(MessageId::LogOff);
    case SeatCaption::kOccupant:
      return FromCp1251(look.occupant);
    case SeatCaption::kTakeThePlace:
      return ui::WordText(MessageId::TakeThePlaceOf);
    case SeatCaption::kFree:
      return ui::WordText(MessageId::Free);
    case SeatCaption::kServerOff:
      return ui::WordText(MessageId::ServerOff);
  }
  return {};
}

}  // namespace

TFTour::TFTour(TourLobbyHost host, QWidget* parent)
    : QDialog(parent),
      host_(std::move(host)),
      server_icon_(new QLabel(this)),
      welcome_(ui::PlainLabel(this)),
      own_panel_(ui::PlainLabel(this)),
      waiting_(ui::PlainLabel(this)) {
  setObjectName("TFTour");
  resize(kWidth, 400);
  const ui::WindowLook look =
      ui::WearWindowDesign(*this, ui::WordText(MessageId::OnlineTournament), kPictures, host_.design, kExtraHeight);
  const int top = ui::HeaderHeight(look);
  server_icon_->setObjectName("TourServerIcon");
  server_icon_->setGeometry(10, top + 6, 32, 32);
  welcome_->setObjectName("TourWelcome");
  welcome_->setGeometry(50, top + 2, kWidth - 60, 40);
  const int rows_top = top + 48;
  for (int table = 1; table <= kTourTables; ++table) {
    const int y = rows_top + (table - 1) * kRowHeight;
    // Each table plays its own rules: they stand beside its number.
    auto* label = new button::TQelCardsButton(TableCaption(table), this);
    label->setObjectName(QString("TourTable%1").arg(table));
    label->setEnabled(false);
    label->SetFontColor(Qt::white);
    label->setToolTip(ui::WordText(MessageId::Rules) + ": " + ui::WordText(RulesOfTable(table)));
    label->setGeometry(10, y, 130, kRowHeight - 4);
    label->setFont(ui::FittedFont(label->font(), label->text(), 130 - 20));
    labels_[table - 1] = label;
    for (int seat = 1; seat <= 2; ++seat) {
      auto* button = new button::TQelCardsButton(QString(), this);
      button->setObjectName(QString("TourSeat%1_%2").arg(table).arg(seat));
      button->setGeometry(146 + (seat - 1) * 200, y, 194, kRowHeight - 4);
      button->setFont(ui::SerifRoleFont(13));
      button->SetFontColor(Qt::white);
      button->SetGrayDis(true);  // a seat that cannot be taken looks it
      connect(button, &QPushButton::clicked, this, [this, table, seat] { ClickSeat(table, seat); });
      seats_[table - 1][seat - 1] = button;
    }
  }
  own_panel_->setObjectName("TourOwnPanel");
  own_panel_->setGeometry(556, rows_top, kWidth - 566, 6 * kRowHeight);
  own_panel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  own_panel_->setWordWrap(true);  // a long place text takes a second line
  own_panel_->setFont(ui::SerifRoleFont(13));
  waiting_->setObjectName("TourWaiting");
  waiting_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  waiting_->setFont(ui::SerifRoleFont(13));
  const int operator_room = host_.user.Nick == kOperatorNick ? 32 : 0;
  waiting_->setGeometry(556, rows_top + 6 * kRowHeight + 8 + operator_room, kWidth - 566,
                        4 * kRowHeight - 8 - operator_room);
  if (host_.user.Nick == kOperatorNick) {
    operator_address_ = new QLineEdit(kLoopback, this);
    operator_address_->setObjectName("TourOperatorAddress");
    operator_address_->setToolTip(ui::WordText(MessageId::OperatorAddressHint));
    operator_address_->setGeometry(556, rows_top + 6 * kRowHeight + 8, kWidth - 566, 24);
  }
  const int buttons_y = rows_top + kTourTables * kRowHeight + 8;
  refresh_ = ui::MakeDialogButton(this, "TourRefresh", MessageId::Refresh, QRect(10, buttons_y, 150, 34), Qt::white);
  top_ten_ = ui::MakeDialogButton(this, "TourTopTen", MessageId::TopTenShort, QRect(170, buttons_y, 150, 34),
                                  Qt::white);
  close_ = ui::MakeDialogButton(this, "TourClose", MessageId::Close, QRect(kWidth - 160, buttons_y, 150, 34),
                                Qt::white);
  connect(refresh_, &QPushButton::clicked, this, [this] {
    Refresh();
    DrawOwnPanel();
  });
  connect(top_ten_, &QPushButton::clicked, this, &TFTour::OpenTopTen);
  connect(close_, &QPushButton::clicked, this, &TFTour::reject);

  connect(&host_.table_link, &relay::RelayTableLink::FirstDealArrived, this, &TFTour::OnFirstDeal);
  connect(&host_.table_link, &relay::RelayTableLink::Ended, this, &TFTour::OnTableEnded);
  refresh_timer_.setInterval(host_.refresh_interval);
  connect(&refresh_timer_, &QTimer::timeout, this, [this] {
    if (!club::RequestRunning()) Refresh();
  });
  error_timer_.setInterval(std::chrono::seconds(1));
  connect(&error_timer_, &QTimer::timeout, this, &TFTour::CheckConnectionError);

  Refresh();
  refresh_timer_.start();
  error_timer_.start();
  BuildOwnIdentity();
  DrawOwnPanel();
}

TFTour::~TFTour() = default;

void TFTour::BuildOwnIdentity() {
  own_.Nick = host_.user.Nick;
  const club::TourRating rating = club::ReadTourRating(host_.club, own_.Nick);
  own_.Score = static_cast<std::int32_t>(rating.score);  // a lost game's score is below zero
  own_.Kon = rating.kon;
  own_.Rating = rating.rating;
  own_.Country = host_.user.Country1;
  own_.City = host_.user.City;
  own_.Sex = host_.user.Sex;
  own_.IP = club::FetchOwnAddress(host_.club);
}

void TFTour::DrawOwnPanel() {
  const auto place = club::ReadTourPlace(host_.club, 's', own_.Score);
  const QString place_text = place ? QString::number(*place) : ui::WordText(MessageId::NoConnect);
  own_panel_->setText(QString("%1\n\n%2: %3\n%4: %5\n%6: %7\n%8: %9\n%10: %11\n%12: %13")
                          .arg(ui::WordText(MessageId::MyResults), ui::WordText(MessageId::Nick), FromCp1251(own_.Nick),
                               ui::WordText(MessageId::YourScoreLabel), QString::number(own_.Score),
                               ui::WordText(MessageId::YourPlace), place_text, ui::WordText(MessageId::Rating))
                          .arg(own_.Rating)
                          .arg(ui::WordText(MessageId::Game))
                          .arg(own_.Kon)
                          .arg(ui::WordText(MessageId::City), FromCp1251(own_.City)));
}

void TFTour::Refresh() {
  tables_ = club::ReadTables(host_.club);
  const club::ServerState state = club::ReadServerState(host_.club);
  server_on_ = tables_.ok && state.ok && state.state == 'Y';
  if (tables_.ok) {
    relay_address_ = TableNumbered(tables_, 1).IP;
    first_port_ = TableNumbered(tables_, 1).Port;
  }
  if (!server_on_ && held_.Any()) {
    // The seat cannot be played: it goes, on the server too if it answers.
    ReleaseOnServer(held_.table, held_.seat, club::SeatAction::kFreeAfterError, 'X');
    host_.relay.Close();
    held_ = {};
  }
  DrawTables();
  server_icon_->setPixmap(
      QPixmap::fromImage(resources::DecodePicture(*host_.design.sources.builtIn, server_on_ ? "GTourOn" : "GTourOff")));
  server_icon_->setToolTip(ui::WordText(server_on_ ? MessageId::ServerOn : MessageId::ServerOff));
  const QString welcome =
      state.ok ? FromCp1251(ShownServerText(state.text)) : ui::WordText(MessageId::NoConnect);
  QFont font = ui::DecorativeRoleFont(WelcomeFontPoints(static_cast<std::size_t>(welcome.size())));
  welcome_->setFont(ui::FittedFont(font, welcome, welcome_->width()));
  welcome_->setText(welcome);
  const bool locked = HoldingWhileServerOn();
  refresh_->setEnabled(!locked);
  top_ten_->setEnabled(!locked);
  close_->setEnabled(!locked);
}

void TFTour::DrawTables() {
  QStringList waiting;
  for (int table = 1; table <= kTourTables; ++table) {
    const club::TQelTable record = tables_.ok ? TableNumbered(tables_, table) : club::TQelTable{};
    if (server_on_ && WaitsForOpponent(record)) waiting << TableCaption(table);
    for (int seat = 1; seat <= 2; ++seat) {
      const SeatLook look = LookOfSeat(record, table, seat, held_, server_on_);
      QPushButton* button = seats_[table - 1][seat - 1];
      button->setText(CaptionOf(look));
      button->setEnabled(look.enabled);
    }
  }
  waiting_->setText(waiting.isEmpty() ? QString() : ui::WordText(MessageId::WaitingForOpponent) + ":\n" + waiting.join("\n"));
}

void TFTour::OpenTopTen() {
  if (host_.world_top_ten && ui::LookOf(host_.design.store.Get()) == ui::WindowLook::kPurple) {
    host_.world_top_ten(this);
    return;
  }
  TFormTourTop10 window({host_.design, host_.club, {own_.Score, own_.Rating, own_.Kon}}, this);
  window.exec();
}

bool TFTour::HoldingWhileServerOn() const { return held_.Any() && server_on_; }

void TFTour::reject() {
  if (HoldingWhileServerOn()) return;
  QDialog::reject();
}

void TFTour::ClickSeat(int table, int seat) {
  if (held_.table == table && held_.seat == seat) return FreeHeldSeat();
  TakeSeat(table, seat);
}

void TFTour::TakeSeat(int table, int seat) {
  const bool operator_account = operator_address_ != nullptr;
  if (seat == 2) {
    const club::SeatRead first = club::ReadSeat(host_.club, table, 1);
    if (first.ok && first.client.IP == own_.IP && relay_address_ != kLoopback && !operator_account) {
      host_.notify(ui::WordText(MessageId::TableTakenBySameIp));
      return;
    }
  }
  if (club::TakeSeat(host_.club, table, seat, club::SeatAction::kTake, own_, host_.user.Pw) !=
      club::SeatTaken::kTaken) {
    host_.sound("WWrongs");
    return Refresh();
  }
  held_ = {table, seat};
  std::string address = relay_address_;
  if (operator_account && !operator_address_->text().trimmed().isEmpty()) {
    address = operator_address_->text().trimmed().toStdString();
  }
  host_.table_link.Reset();
  host_.relay.Open(QString::fromStdString(address), first_port_, table, seat);
  Refresh();
}

void TFTour::FreeHeldSeat() {
  if (club::TakeSeat(host_.club, held_.table, held_.seat, club::SeatAction::kFree, EmptySeat('X'),
                     host_.user.Pw) != club::SeatTaken::kTaken) {
    host_.sound("WWrongs");
    return;
  }
  held_ = {};
  host_.relay.Leave();
  Refresh();
}

void TFTour::ReleaseOnServer(int table, int seat, club::SeatAction action, char sex) {
  club::TakeSeat(host_.club, table, seat, action, EmptySeat(sex), host_.user.Pw);
}

void TFTour::OnTableEnded(relay::Ending ending) {
  if (!held_.Any()) return;
  if (ending == relay::Ending::PartnerLeft) {
    // Nobody played: the own seat goes and the player stays here.
    ReleaseOnServer(held_.table, held_.seat, club::SeatAction::kFree, 'X');
    held_ = {};
    return Refresh();
  }
  connection_error_ = true;
}

// Only the own seat is released: the other one is its player's, and the
// server frees both when a game ends.
void TFTour::CheckConnectionError() {
  if (!connection_error_) return;
  connection_error_ = false;
  host_.notify(ui::WordText(MessageId::ServerConnectionError));
  if (held_.Any()) ReleaseOnServer(held_.table, held_.seat, club::SeatAction::kFreeAfterError, 'M');
  held_ = {};
  Refresh();
}

void TFTour::OnFirstDeal() {
  if (!held_.Any()) return;
  // The partner may have sat down since the tables were last read: his
  // seat is read afresh.
  const club::SeatRead partner = club::ReadSeat(host_.club, held_.table, 3 - held_.seat);
  const club::TQelClient* seated = partner.ok ? &partner.client
                                   : tables_.ok ? &TableNumbered(tables_, held_.table).Seats[2 - held_.seat]
                                                : nullptr;
  if (seated) {
    opponent_ = seated->Nick;
    opponent_sex_ = seated->Sex;
  }
  held_ = {};
  refresh_timer_.stop();
  error_timer_.stop();
  accept();
}

}  // namespace brisknot::online
