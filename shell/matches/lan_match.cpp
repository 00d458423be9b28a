#include "shell/matches/lan_match.h"

#include <QTimer>

#include "net/password_dialog/password_rules.h"

namespace brisknot::shell {
namespace {

constexpr int kChatLength = 15;

}  // namespace

LanMatch::LanMatch(std::unique_ptr<engine::Game> game, SeatedMember seated, MatchClub club,
                   std::unique_ptr<LanSeat> seat, ChatControls chat, table::TableScreen& table,
                   std::function<void(std::string_view)> sound)
    : Match(std::move(game), std::move(seated), std::move(club)),
      seat_(std::move(seat)),
      lan_(*seat_->connection),
      link_(seat_->link),
      chat_(chat),
      table_(table),
      sound_(std::move(sound)) {
  chat_.line->setMaxLength(kChatLength);
  connect(chat_.line, &QLineEdit::returnPressed, this, &LanMatch::Send);
  connect(chat_.send, &QPushButton::clicked, this, &LanMatch::Send);
  connect(&lan_, &net::LanConnection::ChatReceived, this, &LanMatch::ShowReceived);
  connect(&lan_, &net::LanConnection::Disconnected, this, [this] { SetChatEnabled(false); });
  connect(&link_, &net::LanTableLink::MatchInterrupted, this, [this] {
    SetChatEnabled(false);
    Q_EMIT Interrupted();
    // The link has closed the connection already, from inside its own event;
    // a host's listening socket closes once that event is over.
    chat_.line->hide();
    chat_.send->hide();
    LeaveConnection();
    QTimer::singleShot(0, this, [this] { lan_.OnMainLoopTick(); });
  });
  // A client talks once its first deal is on the table.
  connect(&link_, &net::LanTableLink::PeerMoved, this, [this] {
    if (!this->game().state().awaiting_deal && lan_.PeerConnected()) SetChatEnabled(true);
  });
}

void LanMatch::Begin() {
  chat_.line->clear();
  chat_.line->show();
  chat_.send->show();
  // The host deals at once; a client waits for the deal and talks after it.
  SetChatEnabled(lan_.role() == engine::LanRole::Host);
  link_.Attach(game());
  link_.StartMatch();
}

int LanMatch::LongestName() const { return net::kNetworkNameLength; }

void LanMatch::Close() {
  chat_.line->hide();
  chat_.send->hide();
  LeaveConnection();
  // What was written (the match's last message) still reaches the peer. The
  // host does not listen on at the menu, where nobody would answer a newcomer.
  lan_.Close();
}

// A match that has left the table hears nothing more of the connection.
void LanMatch::LeaveConnection() {
  disconnect(&lan_, nullptr, this, nullptr);
  disconnect(&link_, nullptr, this, nullptr);
  disconnect(chat_.line, nullptr, this, nullptr);
  disconnect(chat_.send, nullptr, this, nullptr);
}

void LanMatch::SetChatEnabled(bool enabled) {
  chat_.line->setEnabled(enabled);
  chat_.send->setEnabled(enabled);
}

void LanMatch::Send() {
  const QString text = chat_.line->text().left(kChatLength);
  if (text.isEmpty() || !lan_.SendChat(text)) return;
  // The host's lines are in seat 1's colour and the client's in seat 2's, on
  // both computers.
  table_.AddChatLine(lan_.role() == engine::LanRole::Host ? 1 : 2, text);
  chat_.line->clear();
}

void LanMatch::ShowReceived(const QString& text) {
  sound_("WToMenK");
  table_.AddChatLine(lan_.role() == engine::LanRole::Host ? 2 : 1, text);
}

}  // namespace brisknot::shell
