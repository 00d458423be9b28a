#include "net/lan_texts.h"
#include "ui/button/font_substitution.h"
#include "ui/button/qel_cards_button.h"
#include "table/layout/window_scale.h"
#include "table/main_window/main_window.h"
#include "ui/text/word_text.h"
#include "resources/runtime/resource_sources.h"

// The LAN game in the main window: the welcome dialog's connection, the match
// on the link, the chat line and the end of a connection.
namespace brisknot::main_window {

namespace {

using words::MessageId;

constexpr int kChatLength = 15;

}  // namespace

void TForm1::BuildLanControls() {
  chatLine_ = new QLineEdit(table_);
  chatLine_->setObjectName(QStringLiteral("Edit1"));
  chatLine_->setMaxLength(kChatLength);
  auto* send = new button::TQelCardsButton(ui::WordText(MessageId::Ok), table_);
  send->setObjectName(QStringLiteral("BitBtn1"));
  send->SetColorSB(button::TColorSB::DRed);
  send->SetFontColor(Qt::white);
  send->SetGrayDis(true);
  send->SetSmooth(true);
  chatSend_ = send;
  // The hidden reveal code is typed while the send button has the focus.
  chatSend_->installEventFilter(this);
  HideChatLine();
  connect(chatLine_, &QLineEdit::returnPressed, this, &TForm1::SendChatLine);
  connect(chatSend_, &QPushButton::clicked, this, &TForm1::SendChatLine);

  connect(&lan_, &net::LanConnection::ChatReceived, this, &TForm1::ShowReceivedChat);
  connect(&lan_, &net::LanConnection::Disconnected, this, [this] { SetChatEnabled(false); });
  connect(&link_, &net::LanTableLink::MatchInterrupted, this, &TForm1::OnMatchInterrupted);
  // A client talks once its first deal is on the table.
  connect(&link_, &net::LanTableLink::PeerMoved, this, [this] {
    if (game_ && !game_->state().awaiting_deal && lan_.PeerConnected()) SetChatEnabled(true);
  });
}

std::optional<PlayerEntry> TForm1::AskNetworkPlayer(int slot, const std::string& memberLine) {
  net::LanSetUp setUp{&lan_, settings_.networkAddress, settings_.networkPort, {}};
  if (settings_.decoratedWindowDesign) {
    setUp.waitBackground =
        resources::LoadLibraryPicture("GFormWait", resources::AddOnLibrary::kCGraph1, sources_).value_or(QImage());
  }
  auto entry =
      dialogs_.AskNetworkPlayer(this, slot, memberLine, QString::fromStdString(settings_.playerName), setUp);
  settings_.networkAddress = setUp.address;
  settings_.networkPort = setUp.port;
  // Only a made connection starts a match; whatever else was left running stops.
  if (!entry || lan_.state() != net::LanConnection::State::NamesExchanged) {
    lan_.Close();
    return std::nullopt;
  }
  return entry;
}

bool TForm1::NetworkMatch() const { return game_ && game_->state().mode.lan != engine::LanRole::Alone; }

QString TForm1::PeerName() const {
  QString name = lan_.opponent_name();
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);  // a new player's name comes padded
  return name;
}

void TForm1::StartLanMatch() {
  chatLine_->clear();
  chatLine_->show();
  chatSend_->show();
  // The host deals at once; a client waits for the deal and talks after it.
  SetChatEnabled(lan_.role() == engine::LanRole::Host);
  link_.Attach(*game_);
  link_.StartMatch();
}

void TForm1::HideChatLine() {
  chatLine_->hide();
  chatSend_->hide();
}

void TForm1::CloseLan() {
  HideChatLine();
  // What was written (the match's last message) still reaches the peer. The
  // host does not listen on at the menu, where nobody would answer a newcomer.
  lan_.Close();
}

void TForm1::OnMatchInterrupted() {
  if (screen_ != Screen::kTable || !game_) return;
  SetChatEnabled(false);
  sounds_.PlayEffect("WWrongs");
  dialogs_.ShowError(this, QString::fromStdString(net::InterruptedGameText(game_->state().mode.lan)));
  // No club file changes: nobody is to blame for a lost line.
  game_->LeaveTable();
  HideTable();
  HideChatLine();
  EnterMenu();
  timer1_.start(kMenuInterval);
}

void TForm1::PlaceChatLine() {
  const QRect memo = table_->Layout().memo;
  const int bottom = memo.y() + memo.height();
  const int button = scale_.ScaleK(35);
  const int lineHeight = scale_.ScaleK(20);
  chatLine_->setGeometry(memo.x(), bottom + scale_.ScaleK(1) + layout::RoundHalfEven((button - lineHeight) / 2.0),
                         memo.width() - scale_.ScaleK(36), lineHeight);
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(scale_.ScaleK(14));
  chatLine_->setFont(fonts::DrawingFont(font));
  chatSend_->setGeometry(memo.x() + memo.width() - button, bottom + scale_.ScaleK(1), button, button);
  QFont captionFont(QStringLiteral("Comic Sans MS"));
  captionFont.setPixelSize(scale_.ScaleK(13));
  captionFont.setBold(true);
  chatSend_->setFont(fonts::DrawingFont(captionFont));
  chatLine_->raise();
  chatSend_->raise();
}

void TForm1::SetChatEnabled(bool enabled) {
  chatLine_->setEnabled(enabled);
  chatSend_->setEnabled(enabled);
}

void TForm1::SendChatLine() {
  const QString text = chatLine_->text().left(kChatLength);
  if (text.isEmpty() || !lan_.SendChat(text)) return;
  // The host's lines are in seat 1's colour and the client's in seat 2's, on
  // both computers.
  table_->AddChatLine(lan_.role() == engine::LanRole::Host ? 1 : 2, text);
  chatLine_->clear();
}

void TForm1::ShowReceivedChat(const QString& text) {
  if (screen_ != Screen::kTable) return;
  table_->AddChatLine(lan_.role() == engine::LanRole::Host ? 2 : 1, text);
}

}  // namespace brisknot::main_window
