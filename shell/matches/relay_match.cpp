/*
 * Runs a tournament match over a relay link. The constructor wires the chat controls and the
 * link's signals to the table, Begin opens the chat and starts the match on the link, and Close
 * hides the chat, cuts every connection and leaves the relay. Chat text crosses the link in
 * Windows-1251 and is shown in UTF-8. When the link reports an early end, the match stops
 * listening before it passes the ending on.
 */
#include "shell/matches/relay_match.h"

#include "platform/codepage.h"

namespace brisknot::shell {
namespace {

constexpr int kChatLength = 15;
constexpr int kNickLength = 20;

// The chat lines this side writes go to seat 1 or 2 according to the tournament seat order.
int OwnSeat(const engine::Game& game) { return game.state().mode.tournament_first_seat ? 1 : 2; }

}  // namespace

RelayMatch::RelayMatch(std::unique_ptr<engine::Game> game, SeatedMember seated, MatchClub club,
                       std::shared_ptr<RelaySeat> seat, ChatControls chat, table::TableScreen& table,
                       std::function<void(std::string_view)> sound, club::TQelClient standing)
    : Match(std::move(game), std::move(seated), std::move(club)),
      seat_(std::move(seat)),
      link_(seat_->link),
      chat_(chat),
      table_(table),
      sound_(std::move(sound)),
      standing_(std::move(standing)) {
  // The line accepts at most kChatLength characters, and Send cuts to the same length.
  chat_.line->setMaxLength(kChatLength);
  connect(chat_.line, &QLineEdit::returnPressed, this, &RelayMatch::Send);
  connect(chat_.send, &QPushButton::clicked, this, &RelayMatch::Send);
  connect(&link_, &relay::RelayTableLink::ChatReceived, this, [this](int seat, const std::string& text) {
    sound_("WToMenK");
    table_.AddChatLine(seat, QString::fromStdString(platform::Cp1251ToUtf8(text)));
  });
  connect(&link_, &relay::RelayTableLink::ClockShown, this,
          [this](engine::Seat side, int seconds) { table_.DrawTurnClock(side, seconds); });
  connect(&link_, &relay::RelayTableLink::ClockSound, this,
          [this](const QString& name) { sound_(name.toStdString()); });
  connect(&link_, &relay::RelayTableLink::MatchSummedUp, this, [this] { SetChatEnabled(false); });
  connect(&link_, &relay::RelayTableLink::MoveRefused, this, [this] { sound_("WWrongs"); });
  connect(&link_, &relay::RelayTableLink::Ended, this, [this](relay::Ending ending) {
    SetChatEnabled(false);
    // Connections are cut before Ended is emitted, so nothing more from the relay reaches the
    // match while the receivers of Ended handle it.
    LeaveLink();
    Q_EMIT Ended(ending);
  });
}

void RelayMatch::Begin() {
  chat_.line->clear();
  chat_.line->show();
  chat_.send->show();
  SetChatEnabled(true);
  link_.StartMatch(game());
}

int RelayMatch::LongestName() const { return kNickLength; }

void RelayMatch::ShowPlayerPictures(const std::filesystem::path& historyFolder) {
  const auto nick = [](const std::string& cp1251) { return QString::fromStdString(platform::Cp1251ToUtf8(cp1251)); };
  // The opponent's nick comes first and the own nick second, the seat order PlayerPictureHints
  // takes.
  pictures_ = std::make_unique<PlayerPictureHints>(table_, historyFolder,
                                                   std::array{nick(game().state().opponent_name), nick(seated().name)});
}

void RelayMatch::Close() {
  chat_.line->hide();
  chat_.send->hide();
  LeaveLink();
  link_.Leave();
  // Destroying the hints object ends its picture tooltips over the banners.
  pictures_.reset();
  table_.DrawTurnClock(engine::Seat::Opponent, -1);
  table_.DrawTurnClock(engine::Seat::Local, -1);
}

// A match that has left the table hears nothing more of the relay.
void RelayMatch::LeaveLink() {
  disconnect(&link_, nullptr, this, nullptr);
  disconnect(chat_.line, nullptr, this, nullptr);
  disconnect(chat_.send, nullptr, this, nullptr);
}

void RelayMatch::SetChatEnabled(bool enabled) {
  chat_.line->setEnabled(enabled);
  chat_.send->setEnabled(enabled);
}

void RelayMatch::Send() {
  // A "#" would end the line early on the other side.
  const QString text = chat_.line->text().left(kChatLength).remove(QLatin1Char('#'));
  const auto bytes = platform::Utf8ToCp1251(text.toStdString());
  // An empty line, or one that does not convert to Windows-1251, is neither sent nor cleared.
  if (text.isEmpty() || !bytes) return;
  link_.SendChat(*bytes);
  table_.AddChatLine(OwnSeat(game()), text);
  chat_.line->clear();
}

}  // namespace brisknot::shell
